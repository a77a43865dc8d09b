/*
 * Ties the state of war's interface, model, presenter and factory into one kind definition, from
 * which the storage, presenter factory and installer types are derived. The kind names the factory
 * for models and supplies MakePresenter for presenters, which takes its audio parts from the
 * container.
 */
#pragma once

#include <memory>

#include "Audio/GameplayAudioSettings.h"
#include "Audio/IGameplayMusicPlayer.h"
#include "Game/StateOfWar/StateOfWarModel.h"
#include "Game/StateOfWar/StateOfWarReactivePresenter.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quorvel::Game::StateOfWar {

// The state of war's factory: the creation argument is the round-start countdown, and a
// model made without one starts before the countdown (-1).
class StateOfWarFactory final
    : public Quor::MVRP::Serialization::SerializableModelFactory<IStateOfWar, StateOfWarModel, int> {
public:
    using SerializableModelFactory::Create;
    using SerializableModelFactory::SerializableModelFactory;

    // Forwards to the inherited one-argument Create; without the using declaration above, this
    // overload would hide it.
    std::shared_ptr<IStateOfWar> Create() { return Create(-1); }
};

struct StateOfWarKind : Quor::MVRP::Installer::ModelKindDefinition<IStateOfWar, StateOfWarModel,
                                                                   StateOfWarReactivePresenter, int> {
    using Factory = StateOfWarFactory;

    static std::shared_ptr<StateOfWarReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<StateOfWarModel>& model) {
        // Both audio parts are optional: missing settings become default ones, and a missing music
        // player is passed on as null, which makes the presenter bind nothing.
        auto settings = c.TryResolve<Audio::GameplayAudioSettings>();
        return std::make_shared<StateOfWarReactivePresenter>(
            model, c.TryResolve<Audio::IGameplayMusicPlayer>(),
            settings ? *settings : Audio::GameplayAudioSettings{});
    }
};

namespace Generated {
using StateOfWarStorage = Quor::MVRP::Installer::ModelKind<StateOfWarKind>::Storage;
using StateOfWarReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<StateOfWarKind>::PresenterFactory;
using StateOfWarInstallerBase = Quor::MVRP::Installer::ModelKind<StateOfWarKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Game::StateOfWar

// Instantiated once, in StateOfWarKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Game::StateOfWar::StateOfWarKind);
