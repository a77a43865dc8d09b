/*
 * Turns the bot settings and the match's play time into thresholds. The constructor reads the
 * columns once; the rocket and nation methods then ask Progress() on every call, so their answers
 * move with play time and no result is cached.
 */
#include "Bots/Perception/CommonSense.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Game/PlayTime/PlayTimeController.h"
#include "data-management/Generated/Tables.h"
#include "utilities/Math/FloatToInt.h"

namespace Quorvel::Bots::Perception {

namespace {
using Tables = Quor::DataManagement::Generated::Tables;
using Headers = Tables::Bots::Headers;
}  // namespace

CommonSense::CommonSense(std::shared_ptr<PlayTimeStorage> playTime,
                         const Quor::DataManagement::IDataRepositoryReader& data)
    : playTimeStorage_(std::move(playTime)) {
    const auto read = [&data](Quor::DataManagement::DataName column) {
        return data.Read(Tables::BOTS, column);
    };
    earlyGameMinRocketsRatio_ = read(Headers::COMMON_SENSE_MIN_ROCKETS_RATIO).GetFloat(0.0f);
    lateGameMinRocketsRatio_ = read(Headers::LATE_GAME_MIN_ROCKETS_RATIO).GetFloat(0.0f);
    minResearchRatio_ = read(Headers::COMMON_SENSE_MIN_RESEARCH_RATIO).GetFloat(0.0f);
    earlyGameHealthyAmountOfNations_ = read(Headers::COMMON_SENSE_MIN_NATIONS).GetInt(0);
    lateGameHealthyAmountOfNations_ = read(Headers::LATE_GAME_MIN_NATIONS).GetInt(0);
    lateGameBeginning_ = read(Headers::EARLY_AND_MID_GAME_LENGTH).GetFloat(0.0f);
    pactAttackIncentive_ = read(Headers::PACT_ATTACK_INCENTIVE).GetFloat(0.0f);
    pactAttackTimeout_ = read(Headers::PACT_ATTACK_TIMEOUT).GetFloat(0.0f);
}

float CommonSense::Progress() const {
    const auto playTime = playTimeStorage_ ? playTimeStorage_->Value() : nullptr;
    if (!playTime) {
        // Without play time the length alone decides: 600 gives 0, while zero or a negative length
        // lies below the smallest positive float and gives 1.
        return lateGameBeginning_ < std::numeric_limits<float>::denorm_min() ? 1.0f : 0.0f;
    }
    return Game::PlayTime::PlayTimeExtensions::GetProgressTowardGameTime(*playTime, lateGameBeginning_);
}

float CommonSense::MinRocketsRatio() const {
    // Linear blend: early 2 and late 4 at progress 0.25 give 2.5. A late value below the early one
    // makes the threshold fall instead.
    return earlyGameMinRocketsRatio_ + (lateGameMinRocketsRatio_ - earlyGameMinRocketsRatio_) * Progress();
}

int CommonSense::HealthyAmountOfNations() const {
    const float early = static_cast<float>(earlyGameHealthyAmountOfNations_);
    const float late = static_cast<float>(lateGameHealthyAmountOfNations_);
    // Early 2 and late 3 at half progress give 2.5, which rounds to 2; early 3 and late 8 give
    // 5.5, which rounds to 6.
    return Quor::QuorUtilities::Science::RoundHalfToEvenInt(early + (late - early) * Progress());
}

int CommonSense::CriticalAmountOfNations() const {
    return Progress() < 1.0f ? 1 : 0;
}

}  // namespace Quorvel::Bots::Perception
