/*
 * Builds the laser's state and wires the models and presenters the installer makes. The model's
 * constructor derives the flight target and registers what is saved and streamed; MakeModel hands
 * it the geometry read from the table and, for a laser with an owner, sets the start position
 * afterwards. MakePresenter gathers a presenter's optional services from the container. The
 * orbit's radius has to be known before the model is constructed, because the flight target is
 * computed from it there.
 */
#include "Superweapons/SolarLaser/SolarLaserModel.h"

#include <utility>

#include <fmt/format.h>

#include "Nations/INation.h"
#include "Serialization/SavedReference.h"
#include "Superweapons/SolarLaser/SolarLaserKind.h"
#include "Superweapons/SolarLaser/SolarLaserValues.h"
#include "Superweapons/SolarLaser/SolarLaserViews.h"
#include "di/Container.h"
#include "logging/QuorLog.h"

// Code that includes SolarLaserKind.h relies on this one definition to link.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Superweapons::SolarLaser::SolarLaserKind>::Installer;

namespace Quorvel::Superweapons::SolarLaser {

using ::Quorvel::Utilities::Logging::QuorLog;

SolarLaserModel::SolarLaserModel(int id, std::shared_ptr<Superpowers::ISuperpower> owner, glm::vec3 target,
                                 SolarLaserGeometry geometry,
                                 const std::shared_ptr<SuperpowerReferences>& superpowers,
                                 const std::shared_ptr<ActionReferences>& actions)
    : SerializableModel(id), geometry_(geometry), target_(target) {
    _owner.SetValue(std::move(owner));
    // A first value from the target and the orbit: target (0, 1, 0) at altitude 1.5 gives (0, 1.5,
    // 0). It can still be replaced through SetFlightTarget, so it is saved in its own right.
    flightTarget_ = SolarLaserValues::FlightTargetOf(target_, geometry_.TargetAltitude);
    // These calls follow the saved order given at the class; keep the two in step. The owner is a
    // required reference, while the current action is saved without that demand.
    Save(Serialization::SavedReference<Superpowers::ISuperpower>("Owner", superpowers, _owner,
                                                                 Serialization::Presence::Required));
    Save("Target", target_);
    Save("StartPosition", startPosition_);
    Save("FlightTarget", flightTarget_);
    Save("Stage", _stage);
    Save(Serialization::SavedReference<GameActions::IGameAction>("CurrentAction", actions, _currentAction));
    RegisterDataStreams({Quor::MVRP::Model::Single("_owner", &_owner),
                         Quor::MVRP::Model::Single("_stage", &_stage),
                         Quor::MVRP::Model::Single("_currentAction", &_currentAction)});
}

std::shared_ptr<SolarLaserReactivePresenter> SolarLaserKind::MakePresenter(
    Quor::DI::Container& c, const std::shared_ptr<SolarLaserModel>& model) {
    SolarLaserReactivePresenter::Services s;
    s.Views = c.TryResolve<ISolarLaserViewFactory>();
    // A factory bound under the interface wins; the concrete one is the fallback. With neither,
    // the rest is skipped and the presenter returns from its binding at once.
    if (!s.Views) {
        s.Views = c.TryResolve<SolarLaserViewFactory>();
    }
    if (s.Views) {
        s.Loop = c.TryResolve<Quor::QuorTime::Update::ILoopManager>();
        s.Impacts = c.TryResolve<VisualEffects::IImpactPainter>();
        if (const auto globe = c.TryResolve<Globe::IGlobeInfo>()) {
            s.GlobeRadius = globe->Radius();
        }
        if (const auto reader = c.TryResolve<Quor::DataManagement::IDataRepositoryReader>()) {
            const auto values = SolarLaserValues::Read(SuperweaponValues(reader));
            s.DamageRadius = values.DamageRadius;
            s.TickInterval = values.TickInterval;
        }
    }
    return std::make_shared<SolarLaserReactivePresenter>(model, std::move(s));
}

std::shared_ptr<SolarLaserModel> SolarLaserKind::MakeModel(Quor::DI::Container& c, int id,
                                                           std::shared_ptr<Superpowers::ISuperpower> owner,
                                                           glm::vec3 target) {
    SolarLaserGeometry geometry;
    // Without a reader the geometry stays zero, which puts the flight target at the globe's centre
    // too.
    if (const auto reader = c.TryResolve<Quor::DataManagement::IDataRepositoryReader>()) {
        const auto values = SolarLaserValues::Read(SuperweaponValues(reader));
        geometry.TargetAltitude = values.OrbitRadius(c.TryResolve<Globe::IGlobeInfo>());
        geometry.AttackLength = values.AttackLengthDegrees;
    }
    const bool created = owner != nullptr;
    // The owner is passed on as a copy, because the branch below still reads its capital.
    auto model = std::make_shared<SolarLaserModel>(id, owner, target, geometry,
                                                   c.TryResolve<SolarLaserModel::SuperpowerReferences>(),
                                                   c.TryResolve<SolarLaserModel::ActionReferences>());
    if (created) {
        const auto capital = owner->Capital();
        if (capital && capital->Country()) {
            model->SetStartPosition(capital->Country()->Position());
        } else {
            // Use refuses a power without a capital; a laser made for one anyway starts above its target.
            QuorLog::Error(
                fmt::format("{} is made for a superpower without a capital: it starts above its target",
                            model->ToString()));
            model->SetStartPosition(target);
        }
    }
    return model;
}

}  // namespace Quorvel::Superweapons::SolarLaser
