/*
 * Keeps the settings of a match while they are being chosen in the menu. Most live in reactive
 * properties that the constructor registers as data streams, so a presenter can follow them; the
 * save and the camera position are plain values outside those streams. The setters store what they
 * are given without checks or side effects on other settings, and SetRandomOpponents reads the
 * current choices when it is called.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Achievements/IUnlocksMonitor.h"
#include "Game/Config/IGameSessionConfig.h"
#include "Superpowers/ISuperpowersReader.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Model/CollectionProperty.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Model/SingleProperty.h"

namespace Quorvel::Game::Config {

class GameSessionConfigModel final
    : public Quor::MVRP::Model::Model<GameSessionConfigModel, IGameSessionConfig> {
public:
    // What drawing the opponents reads.
    struct Services {
        // Null is allowed: the selected superpower then starts at 0 and no opponents are drawn.
        std::shared_ptr<const Superpowers::ISuperpowersReader> Superpowers;
        // When null, no superpower counts as unlocked, and second superweapons come from all
        // bindings.
        std::shared_ptr<const Achievements::IUnlocksMonitor> Unlocks;
        // When null, opponents get None in both superweapon slots.
        std::shared_ptr<const Superweapons::SuperweaponsBindingsRepository> Bindings;
        // Not const, unlike the others, since drawing advances it. The constructor replaces null
        // with a new source.
        std::shared_ptr<Engine::IRandomSource> Random;
    };

    // The selected superpower starts as the catalogue's first (0 for an empty catalogue).
    GameSessionConfigModel(int id, int enemiesCount, std::vector<Rockets::WeaponType> superweapons,
                           std::vector<int> bonusResearch, Services services);

    int SelectedSuperpower() const override { return _selectedSuperpower.Value(); }
    // Does not redraw the opponents. Call SetRandomOpponents after a change, or the bots setup may
    // still hold the superpower just selected.
    void SetSelectedSuperpower(int value) override { _selectedSuperpower.SetValue(value); }
    int EnemiesCount() const override { return _enemiesCount.Value(); }
    // Stores any number; the limit to the available superpowers is applied during the draw and not
    // written back, so the count can exceed the size of BotsSetup.
    void SetEnemiesCount(int value) override { _enemiesCount.SetValue(value); }
    bool HardcoreMode() const override { return _hardcoreMode.Value(); }
    void SetHardcoreMode(bool value) override { _hardcoreMode.SetValue(value); }
    Quor::Reactive::ReactiveCollection<Rockets::WeaponType>& SelectedSuperweapons() override {
        return _selectedSuperweapons.Collection();
    }
    const Quor::Reactive::ReactiveCollection<Rockets::WeaponType>& SelectedSuperweapons() const override {
        return _selectedSuperweapons.Collection();
    }
    void SetSelectedSuperweapons(std::vector<Rockets::WeaponType> value) override {
        _selectedSuperweapons.Assign(std::move(value));
    }
    Quor::Reactive::ReactiveCollection<int>& BonusResearch() override { return _bonusResearch.Collection(); }
    const Quor::Reactive::ReactiveCollection<int>& BonusResearch() const override {
        return _bonusResearch.Collection();
    }
    void SetBonusResearch(std::vector<int> value) override { _bonusResearch.Assign(std::move(value)); }
    // Has no mutable overload, unlike the superweapons and the bonus research: the interface
    // replaces the opponents as a whole through SetBotsSetup.
    const Quor::Reactive::ReactiveCollection<Session::RemotePlayerSetup>& BotsSetup() const override {
        return _botsSetup.Collection();
    }
    void SetBotsSetup(std::vector<Session::RemotePlayerSetup> value) override {
        _botsSetup.Assign(std::move(value));
    }
    // Empty until SetGameSave gives it a value. A change here reaches no data stream, so readers
    // have to ask for it.
    const std::optional<std::string>& GameSave() const override { return gameSave_; }
    void SetGameSave(std::optional<std::string> value) override { gameSave_ = std::move(value); }
    glm::vec3 CameraPosition() const override { return cameraPosition_; }
    void SetCameraPosition(glm::vec3 value) override { cameraPosition_ = value; }

    // Each call draws afresh and replaces the earlier opponents, also when the new list is empty.
    void SetRandomOpponents() override;

    // The constructor registers the addresses of these six properties, so the model must not be
    // moved while its streams are in use.
    Quor::MVRP::Model::SingleProperty<int> _selectedSuperpower;
    Quor::MVRP::Model::SingleProperty<int> _enemiesCount;
    Quor::MVRP::Model::SingleProperty<bool> _hardcoreMode;
    Quor::MVRP::Model::CollectionProperty<Rockets::WeaponType> _selectedSuperweapons;
    Quor::MVRP::Model::CollectionProperty<int> _bonusResearch;
    // Starts empty; constructing a configuration draws no opponents.
    Quor::MVRP::Model::CollectionProperty<Session::RemotePlayerSetup> _botsSetup;

private:
    // The opponent's own superweapon, then one of the pool that is not its own where the pool
    // holds another.
    Session::RemotePlayerSetup MakeOpponent(const Superpowers::ISuperpowerData& opponent,
                                            const std::vector<Superweapons::SuperweaponBinding>& pool);

    // The model's own copy of the pointers, which shares the services with other configurations
    // from the same factory and keeps them alive.
    Services services_;
    std::optional<std::string> gameSave_;
    glm::vec3 cameraPosition_{0.0f};
};

}  // namespace Quorvel::Game::Config
