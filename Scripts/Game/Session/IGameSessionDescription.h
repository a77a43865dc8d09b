#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Game/Session/RemotePlayerSetup.h"
#include "Rockets/WeaponType.h"

namespace Quorvel::Game::Session {

// What the menu hands to a match: who plays what, and the saved match to continue.
class IGameSessionDescription {
public:
    virtual ~IGameSessionDescription() = default;

    virtual int SelectedSuperpower() const = 0;
    virtual void SetSelectedSuperpower(int value) = 0;
    virtual bool HardcoreMode() const = 0;
    virtual void SetHardcoreMode(bool value) = 0;
    // One entry per opponent, in player order.
    virtual const std::vector<RemotePlayerSetup>& BotsSetup() const = 0;
    virtual void SetBotsSetup(std::vector<RemotePlayerSetup> value) = 0;
    // The saved-match text to continue, if any.
    virtual const std::optional<std::string>& GameSave() const = 0;
    virtual const std::vector<int>& BonusResearch() const = 0;
    virtual const std::vector<Rockets::WeaponType>& SelectedSuperweapons() const = 0;
    virtual void SetSelectedSuperweapons(std::vector<Rockets::WeaponType> value) = 0;
    virtual glm::vec3 CameraPosition() const = 0;
    virtual void SetCameraPosition(glm::vec3 value) = 0;
    virtual void ClearGameSave() = 0;
};

}  // namespace Quorvel::Game::Session
