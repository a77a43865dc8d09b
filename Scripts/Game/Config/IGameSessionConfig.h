#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Game/Session/RemotePlayerSetup.h"
#include "Rockets/WeaponType.h"
#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Model/IModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Game::Config {

// The menu's editable choices for the next match. Disposing it ends its streams but keeps
// its values readable: the match description is built from it after it is handed over.
class IGameSessionConfig : public Quor::MVRP::Model::IModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;

    virtual int SelectedSuperpower() const = 0;
    virtual void SetSelectedSuperpower(int value) = 0;
    virtual int EnemiesCount() const = 0;
    virtual void SetEnemiesCount(int value) = 0;
    virtual bool HardcoreMode() const = 0;
    virtual void SetHardcoreMode(bool value) = 0;
    // Always two slots; None marks an empty one.
    virtual Quor::Reactive::ReactiveCollection<Rockets::WeaponType>& SelectedSuperweapons() = 0;
    virtual const Quor::Reactive::ReactiveCollection<Rockets::WeaponType>& SelectedSuperweapons() const = 0;
    // Replaces the contents; observers of the list keep observing the same list.
    virtual void SetSelectedSuperweapons(std::vector<Rockets::WeaponType> value) = 0;
    // One bonus level per research path of the catalogue, in its order.
    virtual Quor::Reactive::ReactiveCollection<int>& BonusResearch() = 0;
    virtual const Quor::Reactive::ReactiveCollection<int>& BonusResearch() const = 0;
    virtual void SetBonusResearch(std::vector<int> value) = 0;
    // Empty until SetRandomOpponents runs.
    virtual const Quor::Reactive::ReactiveCollection<Session::RemotePlayerSetup>& BotsSetup() const = 0;
    virtual void SetBotsSetup(std::vector<Session::RemotePlayerSetup> value) = 0;
    // The saved-match text to continue, if any.
    virtual const std::optional<std::string>& GameSave() const = 0;
    virtual void SetGameSave(std::optional<std::string> value) = 0;
    virtual glm::vec3 CameraPosition() const = 0;
    virtual void SetCameraPosition(glm::vec3 value) = 0;

    // Draws EnemiesCount opponents among the other superpowers of the catalogue, each with its
    // own superweapon and one of an unlocked superpower, into BotsSetup.
    virtual void SetRandomOpponents() = 0;
};

}  // namespace Quorvel::Game::Config
