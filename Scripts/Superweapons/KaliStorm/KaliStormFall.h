/*
 * Keeps the pairing of a falling offender with the flight it was taken off, in a form that can be
 * saved. When a fall is created, the kind's MakeModel joins the creation arguments with reference
 * factories from the container and hands both to the model. The model's constructor then sets up
 * saving and lifetime. Readers go through the interface, which offers no setters.
 */
#pragma once

#include <memory>

#include "GameActions/GameActionState.h"
#include "GameActions/IGameAction.h"
#include "Rockets/Offenders/IOffender.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superweapons::KaliStorm {

// An offender falling in a storm and the flight its fall ends, so a continued match ends it too.
class IKaliStormFall : public Quor::MVRP::Serialization::ISerializableModel {
public:
    // Read from the property at the time of the call, so a caller sees its present value, which is
    // null for a model built with the default arguments.
    virtual std::shared_ptr<Rockets::Offenders::IOffender> Offender() const = 0;
    virtual std::shared_ptr<GameActions::IGameAction> Flight() const = 0;
    // The offender's crash state, which the offender itself does not save.
    virtual GameActions::GameActionState CrashState() const = 0;
};

// Disposed with its offender. Saved, in this order: "Offender" and "Flight" (ids, required),
// "CrashState".
class KaliStormFallModel final
    : public Quor::MVRP::Serialization::SerializableModel<KaliStormFallModel, IKaliStormFall> {
public:
    using OffenderReferences = Serialization::IPropertySerializationFactory<Rockets::Offenders::IOffender>;
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // Every parameter has a default, so a model can be built with nothing or with an id alone; its
    // offender and flight are then null and its crash state is Completed.
    explicit KaliStormFallModel(int id = 0, std::shared_ptr<Rockets::Offenders::IOffender> offender = nullptr,
                                std::shared_ptr<GameActions::IGameAction> flight = nullptr,
                                GameActions::GameActionState crash = GameActions::GameActionState::Completed,
                                const std::shared_ptr<OffenderReferences>& offenders = nullptr,
                                const std::shared_ptr<ActionReferences>& actions = nullptr);

    std::shared_ptr<Rockets::Offenders::IOffender> Offender() const override { return _offender.Value(); }
    std::shared_ptr<GameActions::IGameAction> Flight() const override { return _flight.Value(); }
    GameActions::GameActionState CrashState() const override { return crash_; }

    // Declared in the class because the constructor registers its address as a data stream under
    // this same name; rename both together.
    Quor::MVRP::Model::SingleModelProperty<Rockets::Offenders::IOffender> _offender;
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _flight;

private:
    // A plain value, saved but not registered as a data stream, so a change to it would not be
    // announced the way the two properties' changes can be.
    GameActions::GameActionState crash_;
};

// The types after the presenter are the creation arguments. They must match, in order, what
// MakeModel takes after the container and the id. The empty presenter means a fall draws nothing
// of its own.
struct KaliStormFallKind : Quor::MVRP::Installer::ModelKindDefinition<
                               IKaliStormFall, KaliStormFallModel,
                               Quor::MVRP::Presenter::EmptyReactivePresenter<KaliStormFallModel>,
                               std::shared_ptr<Rockets::Offenders::IOffender>,
                               std::shared_ptr<GameActions::IGameAction>, GameActions::GameActionState> {
    // The arguments come from whoever creates the fall, the reference factories from the
    // container. TryResolve lets a container without those factories still build the model, which
    // then receives null for them.
    static std::shared_ptr<KaliStormFallModel> MakeModel(
        Quor::DI::Container& c, int id, std::shared_ptr<Rockets::Offenders::IOffender> offender,
        std::shared_ptr<GameActions::IGameAction> flight, GameActions::GameActionState crash) {
        return std::make_shared<KaliStormFallModel>(id, std::move(offender), std::move(flight), crash,
                                                    c.TryResolve<KaliStormFallModel::OffenderReferences>(),
                                                    c.TryResolve<KaliStormFallModel::ActionReferences>());
    }
};

namespace Generated {
// Binds the falls' factory, presenter factory and saved storage.
using KaliStormFallInstallerBase = Quor::MVRP::Installer::ModelKind<KaliStormFallKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superweapons::KaliStorm

// Instantiated once, in KaliStormFall.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superweapons::KaliStorm::KaliStormFallKind);
