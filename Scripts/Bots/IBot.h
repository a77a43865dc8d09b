#pragma once

#include <memory>

#include "Bots/IBotMemory.h"
#include "Bots/Personalities/IBotPersonality.h"
#include "Game/Session/RemotePlayerSetup.h"

namespace Quorvel::Superpowers {
class ISuperpower;
}
namespace Quorvel::Bots::Strategies {
class IBotStrategy;
}
namespace Quorvel::Bots::Superweapons {
class ISuperweaponActionsProvider;
}

namespace Quorvel::Bots {

// The computer player of one superpower: its memory and perception of the world, its
// character, and its consent to pacts.
class IBot : public IBotMemory, public IBotPerception {
public:
    virtual std::shared_ptr<Superpowers::ISuperpower> Superpower() const = 0;
    // Null while the bot has no strategy.
    virtual std::shared_ptr<Strategies::IBotStrategy> Strategy() const = 0;
    virtual const Personalities::IBotPersonality& Personality() const = 0;
    // Null while the bot uses no superweapons.
    virtual std::shared_ptr<Superweapons::ISuperweaponActionsProvider> SuperweaponActionsProvider() const = 0;
    // Whether the bot consents to a pact with `other`.
    virtual bool WouldAgreeToTreaty(const Superpowers::ISuperpower& other) const = 0;
};

// Makes the bot of a superpower from its set-up.
class IBotFactory {
public:
    virtual ~IBotFactory() = default;
    virtual std::shared_ptr<IBot> Create(int superpowerId, const Game::Session::RemotePlayerSetup& setup) = 0;
};

// Finds the bot of a superpower.
class IBotsStorage {
public:
    virtual ~IBotsStorage() = default;
    // The first bot added for the superpower id; null for none (the local player's superpower).
    virtual std::shared_ptr<IBot> GetBotBySuperpowerId(int superpowerId) const = 0;
};

struct BotExtensions {
    // The first bot of the list, front to back, with the superpower id; null for none or no list.
    template <class List>
    static std::shared_ptr<IBot> PickBotBySuperpowerId(const List* bots, int superpowerId) {
        if (bots == nullptr) {
            return nullptr;
        }
        for (const auto& bot : *bots) {
            if (bot && bot->SuperpowerId() == superpowerId) {
                return bot;
            }
        }
        return nullptr;
    }
};

}  // namespace Quorvel::Bots
