#pragma once

#include <memory>
#include <string_view>

#include "Constructions/IConstructionController.h"
#include "Nations/IBuildCommand.h"
#include "Nations/INation.h"
#include "Superpowers/ISuperpower.h"
#include "di/IFactory.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::Constructions {

// Starts building rockets of one type on an idle nation with free silo space, once the
// rocket type has been researched.
class ConstructCommand final : public Quor::MVRP::Command::CommandOf<Rockets::WeaponType, IBuildCommand> {
public:
    using Factory = Quor::DI::IFactory<ConstructCommand, std::shared_ptr<Nations::INation>>;

    ConstructCommand(std::shared_ptr<IConstructionController> controller,
                     const std::shared_ptr<Nations::INation>& nation,
                     const Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>& superpowers);
    ~ConstructCommand() override { Dispose(); }

    // The blackboard key that unlocks a rocket type; throws std::out_of_range for others.
    static std::string_view RocketTypeToKey(Rockets::WeaponType type);

    bool IsAvailable() override;
    using CommandOf::CanExecute;
    bool CanExecute() override;
    void Dispose() override { subscriptions_.Dispose(); }

protected:
    void ExecuteImpl() override;

private:
    std::shared_ptr<IConstructionController> controller_;
    std::weak_ptr<Nations::INation> nation_;
    // Read while nation_ has not expired: the checks run every frame and need no lock.
    Nations::INation* nationRead_;
    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    Quor::Reactive::CompositeDisposable subscriptions_;
};

// Starts dismantling one ready rocket of an idle nation.
class DeconstructCommand final : public Quor::MVRP::Command::Command {
public:
    using Factory = Quor::DI::IFactory<DeconstructCommand, std::shared_ptr<Nations::INation>>;

    DeconstructCommand(std::shared_ptr<IConstructionController> controller,
                       const std::shared_ptr<Nations::INation>& nation)
        : controller_(std::move(controller)), nation_(nation) {}

    bool CanExecute() override;

protected:
    void ExecuteImpl() override;

private:
    std::shared_ptr<IConstructionController> controller_;
    std::weak_ptr<Nations::INation> nation_;
};

}  // namespace Quorvel::Constructions
