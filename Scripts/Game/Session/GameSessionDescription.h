/*
 * Keeps a match's setup in memory, filled either at once by the long constructor or step by step
 * through setters. The getters for lists and for the saved text return references into the object,
 * so a caller that needs a value past the next change must copy it. Values are stored as given,
 * with no range or length checks.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Session/IGameSessionDescription.h"

namespace Quorvel::Game::Session {

// The plain description: ordinary fields, no events.
class GameSessionDescription final : public IGameSessionDescription {
public:
    // Starts with two empty weapon slots, so indexes 0 and 1 exist until the list is replaced. The
    // long constructor gives no such promise, as it takes a list of whatever length.
    GameSessionDescription() : selectedSuperweapons_{Rockets::WeaponType::None, Rockets::WeaponType::None} {}
    GameSessionDescription(int selectedSuperpower, bool hardcoreMode,
                           std::vector<RemotePlayerSetup> botsSetup, std::optional<std::string> gameSave,
                           std::vector<int> bonusResearch,
                           std::vector<Rockets::WeaponType> selectedSuperweapons, glm::vec3 cameraPosition)
        : selectedSuperpower_(selectedSuperpower),
          hardcoreMode_(hardcoreMode),
          botsSetup_(std::move(botsSetup)),
          gameSave_(std::move(gameSave)),
          bonusResearch_(std::move(bonusResearch)),
          selectedSuperweapons_(std::move(selectedSuperweapons)),
          cameraPosition_(cameraPosition) {}

    int SelectedSuperpower() const override { return selectedSuperpower_; }
    void SetSelectedSuperpower(int value) override { selectedSuperpower_ = value; }
    bool HardcoreMode() const override { return hardcoreMode_; }
    void SetHardcoreMode(bool value) override { hardcoreMode_ = value; }
    const std::vector<RemotePlayerSetup>& BotsSetup() const override { return botsSetup_; }
    // Replaces the whole list, which invalidates references and iterators obtained from
    // BotsSetup() earlier.
    void SetBotsSetup(std::vector<RemotePlayerSetup> value) override { botsSetup_ = std::move(value); }
    const std::optional<std::string>& GameSave() const override { return gameSave_; }
    const std::vector<int>& BonusResearch() const override { return bonusResearch_; }
    const std::vector<Rockets::WeaponType>& SelectedSuperweapons() const override {
        return selectedSuperweapons_;
    }
    // The length is not checked here. GetDescriptionBytes tests the size before it reads each slot
    // for that reason.
    void SetSelectedSuperweapons(std::vector<Rockets::WeaponType> value) override {
        selectedSuperweapons_ = std::move(value);
    }
    glm::vec3 CameraPosition() const override { return cameraPosition_; }
    void SetCameraPosition(glm::vec3 value) override { cameraPosition_ = value; }
    // Leaves the optional without a value, not with an empty string. MatchSeed then derives the
    // seed from the description's bytes instead of the saved text.
    void ClearGameSave() override { gameSave_.reset(); }

private:
    int selectedSuperpower_ = 0;
    bool hardcoreMode_ = false;
    std::vector<RemotePlayerSetup> botsSetup_;
    std::optional<std::string> gameSave_;
    std::vector<int> bonusResearch_;
    std::vector<Rockets::WeaponType> selectedSuperweapons_;
    glm::vec3 cameraPosition_{0.0f};
};

}  // namespace Quorvel::Game::Session
