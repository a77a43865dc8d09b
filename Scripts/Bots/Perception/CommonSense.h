#pragma once

#include <memory>

#include "Game/PlayTime/IPlayTime.h"
#include "data-management/IDataRepositoryReader.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Bots::Perception {

// The thresholds every strategy keeps whatever its character: rockets and research per nation,
// healthy and critical nation counts, and what pacts give to joint attacks. The rockets and
// nation thresholds move from their early to their late value as play time nears the end of
// the early and mid game.
class CommonSense {
public:
    using PlayTimeStorage = Quor::MVRP::Storage::ISingletonStorage<Game::PlayTime::IPlayTime>;

    // Reads the " Bots" table; a value that is missing or does not parse is 0 (logged by the reader).
    CommonSense(std::shared_ptr<PlayTimeStorage> playTime,
                const Quor::DataManagement::IDataRepositoryReader& data);

    float MinRocketsRatio() const;
    // Halves go to the even neighbour.
    int HealthyAmountOfNations() const;
    // 1 until play time reaches the late game, 0 from then on.
    int CriticalAmountOfNations() const;
    float MinResearchRatio() const { return minResearchRatio_; }
    float PactAttackIncentive() const { return pactAttackIncentive_; }
    float PactAttackTimeout() const { return pactAttackTimeout_; }

private:
    // Play time toward the late game, 0..1; 1 when the early and mid game last no time. A match
    // without its play time yet counts as just begun.
    float Progress() const;

    std::shared_ptr<PlayTimeStorage> playTimeStorage_;
    float earlyGameMinRocketsRatio_;
    float lateGameMinRocketsRatio_;
    int earlyGameHealthyAmountOfNations_;
    int lateGameHealthyAmountOfNations_;
    float lateGameBeginning_;
    float minResearchRatio_;
    float pactAttackIncentive_;
    float pactAttackTimeout_;
};

}  // namespace Quorvel::Bots::Perception
