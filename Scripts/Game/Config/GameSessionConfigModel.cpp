/*
 * Holds the choices for the next match and draws its opponents. SetRandomOpponents gathers the
 * other superpowers and a pool of superweapon bindings, then draws superpowers without repetition
 * and lets MakeOpponent arm each of them. The draws share one random source, so their order
 * decides the outcome for a given random sequence. The result replaces the bots setup in a single
 * call at the end.
 */
#include "Game/Config/GameSessionConfigModel.h"

#include <algorithm>
#include <cstddef>

#include "logging/QuorLog.h"

namespace Quorvel::Game::Config {

using Quor::MVRP::Model::Collection;
using Quor::MVRP::Model::Single;
using Superweapons::SuperweaponBinding;
using Utilities::Logging::QuorLog;

GameSessionConfigModel::GameSessionConfigModel(int id, int enemiesCount,
                                               std::vector<Rockets::WeaponType> superweapons,
                                               std::vector<int> bonusResearch, Services services)
    : Model(id),
      _enemiesCount(enemiesCount),
      _hardcoreMode(false),
      _selectedSuperweapons(std::move(superweapons)),
      _bonusResearch(std::move(bonusResearch)),
      services_(std::move(services)) {
    // The installer already supplies a source; this covers models built directly, so that the
    // drawing code can use Random without a null check.
    if (!services_.Random) {
        services_.Random = std::make_shared<Engine::RandomSource>();
    }
    int first = 0;
    // The catalogue has to be checked for entries first, since front() on an empty one is
    // undefined.
    if (services_.Superpowers && !services_.Superpowers->AvailableSuperpowers().empty()) {
        first = services_.Superpowers->AvailableSuperpowers().front()->SuperpowerId();
    }
    _selectedSuperpower.SetValue(first);
    RegisterDataStreams(
        {Single("_selectedSuperpower", &_selectedSuperpower), Single("_enemiesCount", &_enemiesCount),
         Single("_hardcoreMode", &_hardcoreMode), Collection("_selectedSuperweapons", &_selectedSuperweapons),
         Collection("_bonusResearch", &_bonusResearch), Collection("_botsSetup", &_botsSetup)});
}

void GameSessionConfigModel::SetRandomOpponents() {
    std::vector<std::shared_ptr<const Superpowers::ISuperpowerData>> candidates;
    // Without a catalogue there are no candidates, and the draw ends with an empty list of
    // opponents.
    if (services_.Superpowers) {
        for (const auto& entry : services_.Superpowers->AvailableSuperpowers()) {
            if (entry && entry->SuperpowerId() != SelectedSuperpower()) {
                candidates.push_back(entry);
            }
        }
    }
    std::vector<SuperweaponBinding> pool;
    static const std::vector<SuperweaponBinding> noBindings;
    const auto& bindings = services_.Bindings ? services_.Bindings->Bindings() : noBindings;
    for (const auto& binding : bindings) {
        // Without an unlocks monitor nothing passes here, and the pool falls back to all bindings
        // below.
        if (services_.Unlocks && services_.Unlocks->IsSuperpowerUnlocked(binding.Superpower)) {
            pool.push_back(binding);
        }
    }
    // With no unlocked superpower among the bindings the second superweapon is drawn from
    // them all rather than from nothing.
    if (pool.empty()) {
        pool = bindings;
    }

    // A negative count is taken as 0.
    int count = std::max(EnemiesCount(), 0);
    if (static_cast<std::size_t>(count) > candidates.size()) {
        QuorLog::Warning("The match asks for " + std::to_string(count) + " opponents but only " +
                         std::to_string(candidates.size()) + " other superpowers exist; drawing " +
                         std::to_string(candidates.size()));
        // Five opponents asked for with three candidates become three, so the loop below never
        // draws from an empty list. EnemiesCount itself keeps its value.
        count = static_cast<int>(candidates.size());
    }

    std::vector<Session::RemotePlayerSetup> opponents;
    opponents.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The result is used as an index, so the range's upper end has to be exclusive.
        const int k = services_.Random->Range(0, static_cast<int>(candidates.size()));
        // Copies the pointer, because the erase below removes the list's own; erasing keeps the
        // same entry from being drawn twice.
        const auto chosen = candidates[static_cast<std::size_t>(k)];
        candidates.erase(candidates.begin() + k);
        opponents.push_back(MakeOpponent(*chosen, pool));
    }
    SetBotsSetup(std::move(opponents));
}

// The pool is read but not used up, so two opponents may get the same second superweapon.
Session::RemotePlayerSetup GameSessionConfigModel::MakeOpponent(const Superpowers::ISuperpowerData& opponent,
                                                                const std::vector<SuperweaponBinding>& pool) {
    // The opponent's name is the key into the bindings; without a repository the first slot stays
    // None.
    const Rockets::WeaponType first = services_.Bindings
                                          ? services_.Bindings->GetSuperweaponForSuperpower(opponent.Name())
                                          : Rockets::WeaponType::None;
    Rockets::WeaponType second = Rockets::WeaponType::None;
    if (!pool.empty()) {
        const int size = static_cast<int>(pool.size());
        int k = services_.Random->Range(0, size);
        if (pool[static_cast<std::size_t>(k)].Superpower == opponent.Name()) {
            // Steps to the next entry instead of drawing again, wrapping at the end: in a pool of
            // 3, index 2 becomes 0. In a pool of 1 the index stays 0, and the opponent gets its
            // own superweapon twice.
            k = (k + 1) % size;
        }
        second = pool[static_cast<std::size_t>(k)].Superweapon;
    }
    return Session::RemotePlayerSetup(opponent.SuperpowerId(), first, second, *services_.Random);
}

}  // namespace Quorvel::Game::Config
