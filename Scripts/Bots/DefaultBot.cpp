/*
 * Implements one computer opponent's memory of the world, and the factory that builds such bots
 * from a player setup. The superpower is looked up once, at construction, and kept; other powers
 * are searched for by id on each request. PerceiveOpponent does the measuring: it values a power's
 * nations one by one, caches each valuation and returns the totals, and PerceiveSelf builds on it
 * for the bot's own side. Missing services or an unknown superpower lead to empty results.
 */
#include "Bots/DefaultBot.h"

#include <cstdint>
#include <string>
#include <utility>

#include "Nations/INation.h"

namespace Quorvel::Bots {

// The lookup of superpower_ reads services_, so services_ has to be declared before superpower_ in
// the class: members are initialised in declaration order, not in the order of this list.
DefaultBot::DefaultBot(int superpowerId, Game::Session::RemotePlayerSetup setup,
                       std::shared_ptr<const Personalities::IBotPersonality> personality,
                       std::shared_ptr<Strategies::IBotStrategy> strategy, Services services)
    : superpowerId_(superpowerId),
      setup_(setup),
      personality_(std::move(personality)),
      services_(std::move(services)),
      superpower_(FindSuperpower(superpowerId)) {
    // Create receives this bot before peakNations_ and strategy_ are assigned, so it must not rely
    // on either.
    if (services_.SuperweaponUse) {
        superweapons_ = services_.SuperweaponUse->Create(*this);
    }
    peakNations_ = superpower_ ? static_cast<int>(superpower_->Nations().Count()) : 0;
    MakeGrudges();
    strategy_ = std::move(strategy);
}

std::string DefaultBot::ToString() const {
    return superpower_ && superpower_->StaticData() ? superpower_->StaticData()->Name()
                                                    : "superpower " + std::to_string(superpowerId_);
}

// Entries that are null or have no static data are skipped, and the first match wins.
std::shared_ptr<Superpowers::ISuperpower> DefaultBot::FindSuperpower(int superpowerId) const {
    if (!services_.Superpowers) {
        return nullptr;
    }
    for (const auto& superpower : services_.Superpowers->Entities()) {
        if (superpower && superpower->StaticData() &&
            superpower->StaticData()->SuperpowerId() == superpowerId) {
            return superpower;
        }
    }
    return nullptr;
}

void DefaultBot::MakeGrudges() {
    if (!superpower_ || !services_.Grudges || !services_.Superpowers) {
        return;
    }
    // A continued match brings its grudges back with the superpower.
    const auto match = services_.Session ? services_.Session->Value() : nullptr;
    // No session or no description counts as a new match, so grudges are then made.
    const auto description = match ? match->Description() : nullptr;
    if (description && description->GameSave().has_value()) {
        return;
    }
    for (const auto& other : services_.Superpowers->Entities()) {
        if (!other || !other->StaticData() || other->StaticData()->SuperpowerId() == superpowerId_) {
            continue;
        }
        superpower_->Grudges().Add(
            services_.Grudges->Create(superpower_, other->StaticData()->SuperpowerId()));
    }
}

// An id without an entry gives Strength::Empty(), so callers need no null check.
IBotMemory::Strength DefaultBot::GetPerceptionOfPower(int superpowerId) const {
    for (const auto& strength : enemiesPerception_) {
        if (strength.SuperpowerId() == superpowerId) {
            return strength;
        }
    }
    return Strength::Empty();
}

// Also accepts the bot's own id. With three valued nations, one of them having an activity, the
// result carries 3 nations and 2 idle.
IBotMemory::Strength DefaultBot::PerceiveOpponent(int superpowerId) {
    const auto superpower = superpowerId == superpowerId_ ? superpower_ : FindSuperpower(superpowerId);
    if (!superpower || !services_.Perceptions) {
        return Strength::Empty();
    }
    float production = 0.0f;
    float offense = 0.0f;
    float defense = 0.0f;
    int nations = 0;
    int idle = 0;
    for (const auto& nation : superpower->Nations()) {
        if (!nation || !nation->Country()) {
            continue;
        }
        const int graphId = nation->Country()->GraphId();
        auto perception = services_.Perceptions->Create(superpowerId_, graphId, *personality_);
        offense += perception->Offense();
        defense += perception->Defense();
        production += perception->Production();
        // The move empties the local pointer, so the sums above have to be taken first.
        nationsPerception_.Set(graphId, std::move(perception));
        ++nations;
        if (!nation->Activity()) {
            ++idle;
        }
    }
    return {
        superpowerId, production, offense, defense, static_cast<float>(nations), static_cast<float>(idle)};
}

IBotMemory::Strength DefaultBot::PerceiveSelf() {
    if (superpower_) {
        const int count = static_cast<int>(superpower_->Nations().Count());
        // A high-water mark: with a peak of 5, a count of 3 leaves it at 5 and a count of 7 raises
        // it to 7.
        if (count > peakNations_) {
            peakNations_ = count;
        }
    }
    const Strength own = PerceiveOpponent(superpowerId_);
    if (superpower_ && services_.Perceptions && services_.Globe) {
        for (const auto& nation : superpower_->Nations()) {
            if (!nation || !nation->Country()) {
                continue;
            }
            for (const int neighbour : services_.Globe->Graph()[nation->Country()->GraphId()]) {
                // Neighbours already present keep their entry, so a country bordering two own
                // nations is valued once.
                if (!countriesPerception_.Contains(neighbour)) {
                    countriesPerception_.TryAdd(
                        neighbour, services_.Perceptions->Create(superpowerId_, neighbour, *personality_));
                }
            }
        }
    }
    return own;
}

// Refuses only the owner of the last remembered best target; a power without static data is
// accepted.
bool DefaultBot::WouldAgreeToTreaty(const Superpowers::ISuperpower& other) const {
    const auto& data = other.StaticData();
    return !data || data->SuperpowerId() != lastRememberedBestTargetOwner_;
}

DefaultBot::Factory::Factory(std::vector<std::shared_ptr<const Personalities::IBotPersonality>> personalities,
                             std::vector<std::shared_ptr<Strategies::IBotStrategyFactory>> strategies,
                             Services services)
    : personalities_(std::move(personalities)),
      strategies_(std::move(strategies)),
      services_(std::move(services)) {}

namespace {

// Rolls are never negative; a negative one read from a damaged description still picks.
std::size_t RollIndex(int roll, std::size_t count) {
    const auto size = static_cast<std::int64_t>(count);
    // Adding size lifts a negative remainder into range: roll -1 with 4 entries gives -1, then 3,
    // and roll 7 also gives 3. A count of 0 would divide by zero, so callers check for an empty
    // list first.
    return static_cast<std::size_t>(((static_cast<std::int64_t>(roll) % size) + size) % size);
}

}  // namespace

// The picks depend only on the two rolls and the order of the lists, so reordering either list
// changes which bot a given setup yields.
std::shared_ptr<IBot> DefaultBot::Factory::Create(int superpowerId,
                                                  const Game::Session::RemotePlayerSetup& setup) {
    std::shared_ptr<const Personalities::IBotPersonality> personality;
    if (!personalities_.empty()) {
        personality = personalities_[RollIndex(setup.PersonalityRoll, personalities_.size())];
    }
    std::shared_ptr<Strategies::IBotStrategy> strategy;
    if (!strategies_.empty()) {
        // A null entry in the list leaves the bot without a strategy.
        if (const auto& factory = strategies_[RollIndex(setup.StrategyRoll, strategies_.size())]) {
            strategy = factory->Create();
        }
    }
    auto bot = std::make_shared<DefaultBot>(superpowerId, setup, std::move(personality), std::move(strategy),
                                            services_);
    // Raised after construction has finished, so listeners get a bot whose strategy and grudges
    // are already in place.
    BotCreated.Raise(bot);
    return bot;
}

}  // namespace Quorvel::Bots
