#pragma once

#include <string>
#include <vector>

namespace Quorvel::QuorGame::Scripts::Achievements::Platform {

// One authored pair: the game's achievement id and a platform's.
struct IdsMapping {
    std::string GameId;
    std::string PlatformId;
};

// The authored table from the game's achievement ids to a platform's.
class PlatformAchievementsMapping {
public:
    PlatformAchievementsMapping(std::string name, std::vector<IdsMapping> mapping)
        : name_(std::move(name)), mapping_(std::move(mapping)) {}

    // The first entry's platform id (exact comparison); the empty text, with an error on
    // the engine console, when none has the game id.
    std::string GetPlatformId(const std::string& gameId) const;

private:
    std::string name_;
    std::vector<IdsMapping> mapping_;
};

}  // namespace Quorvel::QuorGame::Scripts::Achievements::Platform
