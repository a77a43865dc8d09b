/*
 * Translates a game achievement id into a platform's id by scanning the authored pairs in order.
 */
#include "PlatformUtils/PlatformAchievementsMapping.h"

#include "logging/Platform/EngineConsole.h"

namespace Quorvel::QuorGame::Scripts::Achievements::Platform {

std::string PlatformAchievementsMapping::GetPlatformId(const std::string& gameId) const {
    for (const auto& entry : mapping_) {
        // With duplicate game ids the earlier pair wins and the later one is never reached.
        if (entry.GameId == gameId) {
            return entry.PlatformId;
        }
    }
    Utilities::Logging::Platform::EngineConsole::Write(
        "Platform achievement for id " + gameId + " wasn't found in " + name_,
        Utilities::Logging::Platform::EngineLogType::Error);
    // Callers have to check for an empty result before using it as an id.
    return {};
}

}  // namespace Quorvel::QuorGame::Scripts::Achievements::Platform
