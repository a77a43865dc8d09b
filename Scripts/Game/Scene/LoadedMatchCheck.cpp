/*
 * Checks a loaded match in a fixed order: the superpowers its description names, its five
 * singleton models, then the owners of its nations. The first and last steps are skipped when what
 * they compare is absent, such as the description, the catalogue or a storage of entities. The
 * singletons get no such leniency.
 */
#include "Game/Scene/LoadedMatchCheck.h"

#include <string>

#include "Superpowers/SuperpowerExtensions.h"
#include "mvrp/Serialization/SerializationException.h"

namespace Quorvel::Game {

namespace {

[[noreturn]] void Refuse(const std::string& reason) {
    throw Quor::MVRP::Serialization::SerializationException("The saved match " + reason, nullptr, nullptr);
}

// Treats a null storage and an empty one alike. `what` finishes the message, as in "The saved
// match holds no play time".
template <class T>
void RequireOne(const LoadedMatchCheck::Singleton<T>& storage, const char* what) {
    if (!storage || !storage->Value()) {
        Refuse(std::string("holds no ") + what);
    }
}

}  // namespace

void LoadedMatchCheck::operator()() const {
    const auto session = Sessions ? Sessions->Value() : nullptr;
    const auto description = session ? session->GameSessionDescription() : nullptr;
    if (description && Catalogue) {
        if (!Catalogue->GetById(description->SelectedSuperpower())) {
            Refuse("names the superpower " + std::to_string(description->SelectedSuperpower()) +
                   " for its player, which the catalogue does not have");
        }
        for (const auto& bot : description->BotsSetup()) {
            if (!Catalogue->GetById(bot.SuperpowerId)) {
                Refuse("names the superpower " + std::to_string(bot.SuperpowerId) +
                       " for an opponent, which the catalogue does not have");
            }
        }
    }
    RequireOne(Matches, "match model");
    RequireOne(StatesOfWar, "state of war");
    RequireOne(PlayTimes, "play time");
    RequireOne(HitHistories, "hit history");
    RequireOne(Diplomacies, "world diplomacy");
    if (NationStorage && Powers) {
        // Owners are looked up among the powers of this match, not in the catalogue, so a
        // superpower the catalogue knows is still refused when it has no part here.
        for (const auto& nation : NationStorage->Entities()) {
            if (!Superpowers::SuperpowerExtensions::Find(*Powers, nation->Owner())) {
                Refuse("holds a nation of the superpower " + std::to_string(nation->Owner()) +
                       ", which does not play in it");
            }
        }
    }
}

}  // namespace Quorvel::Game
