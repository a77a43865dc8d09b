#pragma once

#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "Globe/IGlobeInfo.h"
#include "Nations/INation.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Superpowers/ISuperpower.h"
#include "di/IFactory.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Subscription.h"

namespace Quorvel::Rockets {

// A nation's attack on a point of the globe. Of the ready rocket types whose range band holds
// the target (both ends included, at the owner's level index), it picks the one with the smallest
// maximum range, the earliest of Cruise, IRBM and ICBM winning a tie, and launches it.
class AttackCommand final : public Quor::MVRP::Command::CommandOf<glm::vec3, IAttackCommand> {
public:
    // The contract the nations look up: one command per nation.
    using Factory = Quor::DI::IFactory<IAttackCommand, std::shared_ptr<Nations::INation>>;

    // `superpower` may be null (no superpower of the match has the nation's owner id): the
    // command is then never executable.
    AttackCommand(const std::shared_ptr<Nations::INation>& nation,
                  const std::shared_ptr<Superpowers::ISuperpower>& superpower,
                  std::shared_ptr<Offenders::IOffensiveRocketsController> controller,
                  std::shared_ptr<const IOffendersRepository> offenders,
                  std::shared_ptr<const Globe::IGlobeInfo> globe);
    ~AttackCommand() override { Dispose(); }
    AttackCommand(const AttackCommand&) = delete;
    AttackCommand& operator=(const AttackCommand&) = delete;

    // The command of `nation`, owned by the first superpower whose catalogue id is its owner.
    static std::shared_ptr<AttackCommand> Create(
        const std::shared_ptr<Nations::INation>& nation,
        const Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>& superpowers,
        std::shared_ptr<Offenders::IOffensiveRocketsController> controller,
        std::shared_ptr<const IOffendersRepository> offenders,
        std::shared_ptr<const Globe::IGlobeInfo> globe);

    // Idle, and holding any rocket (also one being built or dismantled).
    bool IsAvailable() override;
    using CommandOf::CanExecute;
    // An unavailable nation keeps the previous choice; otherwise the choice for the target is
    // kept, null when no ready rocket reaches it.
    bool CanExecute() override;
    const OffenderData* SelectedOffenderData() const override { return selected_; }
    void Dispose() override;

protected:
    void ExecuteImpl() override;

private:
    const OffenderData* ChooseRocket(float angleDegrees, const Superpowers::ISuperpower& power);

    std::weak_ptr<Nations::INation> nation_;
    // Read while nation_ has not expired: the checks run every frame and need no lock.
    Nations::INation* nationRead_;
    std::weak_ptr<Superpowers::ISuperpower> superpower_;
    std::shared_ptr<Offenders::IOffensiveRocketsController> controller_;
    std::shared_ptr<const IOffendersRepository> offenders_;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
    std::vector<WeaponType> available_;
    const OffenderData* selected_ = nullptr;
    // Every count of the three silos: the availability follows them.
    std::array<Quor::Reactive::Subscription, 9> silos_;
};

}  // namespace Quorvel::Rockets
