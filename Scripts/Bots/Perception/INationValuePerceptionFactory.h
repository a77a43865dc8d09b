#pragma once

#include <memory>

#include "Bots/Perception/INationValuePerception.h"
#include "Bots/Personalities/IBotPersonality.h"
#include "Countries/ICountry.h"
#include "Nations/INation.h"

namespace Quorvel::Bots::Perception {

// Values one tile as a beholder (a superpower id) sees it, weighted by a personality. Reads the
// given country or nation through its interface only, so an imagined one is valued like a real one.
class INationValuePerceptionFactory {
public:
    using Result = std::shared_ptr<INationValuePerception>;

    virtual ~INationValuePerceptionFactory() = default;
    // The nation standing on the tile, else the country; throws std::invalid_argument for a graph
    // id that is neither.
    virtual Result Create(int beholder, int countryId, const Personalities::IBotPersonality& personality) = 0;
    // The tile as a country that is not a nation, whatever it really is.
    virtual Result Create(int beholder, const Countries::ICountry& country,
                          const Personalities::IBotPersonality& personality) = 0;
    virtual Result Create(int beholder, const Nations::INation& nation,
                          const Personalities::IBotPersonality& personality) = 0;
};

}  // namespace Quorvel::Bots::Perception
