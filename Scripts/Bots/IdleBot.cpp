/*
 * Gives one superpower a bot that picks its temperament, seeds its grudges and measures strengths.
 * The factory chooses a personality from the set-up and constructs the bot, which looks up its
 * superpower once and then makes the grudges. Later perception calls walk a superpower's nations,
 * have each tile valued with this bot as the beholder, return the sums and leave the tile values
 * in the bot's maps. Where a service or the superpower is absent, lookups give null and
 * perceptions give Empty().
 */
#include "Bots/IdleBot.h"

#include <utility>

#include "Nations/INation.h"

namespace Quorvel::Bots {

// FindSuperpower reads services_, so services_ must be initialised before superpower_; the order
// of declaration in the class decides that, not the order of this list. The lookup is not
// repeated, so a superpower stored after construction leaves superpower_ null.
IdleBot::IdleBot(int superpowerId, Game::Session::RemotePlayerSetup setup,
                 std::shared_ptr<const Personalities::IBotPersonality> personality, Services services)
    : superpowerId_(superpowerId),
      setup_(setup),
      personality_(std::move(personality)),
      services_(std::move(services)),
      superpower_(FindSuperpower(superpowerId)) {
    // Later counts only raise this: starting at 5, a fall to 3 keeps 5 and a rise to 6 makes it 6.
    peakNations_ = superpower_ ? static_cast<int>(superpower_->Nations().Count()) : 0;
    MakeGrudges();
}

// Entries without static data are passed over because their id cannot be read; the first match
// wins.
std::shared_ptr<Superpowers::ISuperpower> IdleBot::FindSuperpower(int superpowerId) const {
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

// Adds one grudge for each other superpower in the storage. It needs superpower_ to be set, so it
// runs last in the constructor, and opponents stored afterwards get no grudge from here.
void IdleBot::MakeGrudges() {
    if (!superpower_ || !services_.Grudges || !services_.Superpowers) {
        return;
    }
    // A continued match brings its grudges back with the superpower.
    const auto match = services_.Session ? services_.Session->Value() : nullptr;
    const auto description = match ? match->Description() : nullptr;
    // Making them again would give each opponent a second grudge. With no session, match or
    // description there is no save to find, and the grudges are made as for a new match.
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

IBotMemory::Strength IdleBot::GetPerceptionOfPower(int superpowerId) const {
    for (const auto& strength : enemiesPerception_) {
        if (strength.SuperpowerId() == superpowerId) {
            return strength;
        }
    }
    return Strength::Empty();
}

// Besides returning the sums, this stores each nation's perception under its graph id. Three
// nations of which one has an activity give 3 nations and 2 idle. A known superpower without
// nations yields zeros under its own id, not Empty().
IBotMemory::Strength IdleBot::PerceiveOpponent(int superpowerId) {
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
        // The figures are read above because this move gives the perception away.
        nationsPerception_.Set(graphId, std::move(perception));
        ++nations;
        if (!nation->Activity()) {
            ++idle;
        }
    }
    // Production goes first here, ahead of offense and defense; the figures are all floats, so a
    // swapped pair would still compile.
    return {
        superpowerId, production, offense, defense, static_cast<float>(nations), static_cast<float>(idle)};
}

// Raises the peak, measures the bot's own nations, then values the tiles around them. Neighbours
// are not filtered by owner, so a bot's nation bordering another of its nations is included.
IBotMemory::Strength IdleBot::PerceiveSelf() {
    if (superpower_) {
        const int count = static_cast<int>(superpower_->Nations().Count());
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
                // A tile bordering two nations is valued once. A tile already in the map keeps the
                // value it has, so a fresh one needs the entry removed beforehand.
                if (!countriesPerception_.Contains(neighbour)) {
                    countriesPerception_.TryAdd(
                        neighbour, services_.Perceptions->Create(superpowerId_, neighbour, *personality_));
                }
            }
        }
    }
    return own;
}

// Refuses only the owner of the last best target: with 4 remembered, superpower 4 is refused and 2
// is accepted. With -1 remembered, every id from 0 up is accepted, as is a superpower without
// static data.
bool IdleBot::WouldAgreeToTreaty(const Superpowers::ISuperpower& other) const {
    const auto& data = other.StaticData();
    return !data || data->SuperpowerId() != lastRememberedBestTargetOwner_;
}

IdleBot::Factory::Factory(std::vector<std::shared_ptr<const Personalities::IBotPersonality>> personalities,
                          Services services)
    : personalities_(std::move(personalities)), services_(std::move(services)) {}

std::shared_ptr<IBot> IdleBot::Factory::Create(int superpowerId,
                                               const Game::Session::RemotePlayerSetup& setup) {
    std::shared_ptr<const Personalities::IBotPersonality> personality;
    // The modulo below would divide by zero on an empty list.
    if (!personalities_.empty()) {
        // Rolls are never negative; a negative one read from a damaged description still picks.
        const auto count = static_cast<std::int64_t>(personalities_.size());
        // C++ remainders take the sign of the roll, hence the added count and second modulo. With
        // 4 personalities, roll 6 gives 2, and roll -1 gives -1, then 3.
        const auto index = ((static_cast<std::int64_t>(setup.PersonalityRoll) % count) + count) % count;
        personality = personalities_[static_cast<std::size_t>(index)];
    }
    return std::make_shared<IdleBot>(superpowerId, setup, std::move(personality), services_);
}

}  // namespace Quorvel::Bots
