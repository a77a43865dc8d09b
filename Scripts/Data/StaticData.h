/*
 * Holds tuning numbers as plain members, filled by the constructor and handed out by value through
 * getters. Nothing changes them after construction and the reader is not kept, so a later change
 * in the store is not seen here. Adding a value takes a field, a getter and an entry in the
 * constructor's initialiser list.
 */
#pragma once

#include <cstdint>

#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Data {

// The global tuning values, read once from the single-instance tables. A missing or malformed value
// is 0 (and the reader has logged why).
class StaticData {
public:
    // Takes row 0 of one column for each member, so further rows in those columns have no effect.
    explicit StaticData(const Quor::DataManagement::IDataRepositoryReader& reader);

    float DeconstructionTime() const { return deconstructionTime_; }
    float ExpansionTime() const { return expansionTime_; }
    std::int32_t DefaultEnemiesCount() const { return defaultEnemiesCount_; }
    std::int32_t MinEnemiesCount() const { return minEnemiesCount_; }
    std::int32_t MaxEnemiesCount() const { return maxEnemiesCount_; }
    // Comes from the DRAVEL_MIN_ROCKETS column of the superpowers table, not from the abilities
    // table that holds the cooldown.
    std::int32_t DravelThreshold() const { return dravelThreshold_; }
    float DravelCooldown() const { return dravelCooldown_; }
    float ScanTime() const { return scanTime_; }
    float ScanCooldown() const { return scanCooldown_; }
    std::int32_t MaxSiloCapacity() const { return maxSiloCapacity_; }
    float CapitalHealthMultiplier() const { return capitalHealthMultiplier_; }
    float DestroyedHealthPenalty() const { return destroyedHealthPenalty_; }
    // Actions per minute, as the column name in the constructor spells out; the hardcore figure
    // has a column of its own.
    std::int32_t BotsAPM() const { return botsAPM_; }
    std::int32_t BotsHardcoreAPM() const { return botsHardcoreAPM_; }
    // Perceptions per minute, read separately from the action rate.
    std::int32_t BotsPPM() const { return botsPPM_; }
    float RatioOfDestructionCausingBotToSurrender() const { return ratioOfDestructionCausingBotToSurrender_; }
    float RatioOfSizeReductionCausingBotToSurrender() const {
        return ratioOfSizeReductionCausingBotToSurrender_;
    }
    // Filled from a column that speaks of the leader's strength rather than size.
    float RatioOfLeaderSizeCausingBotToSurrender() const { return ratioOfLeaderSizeCausingBotToSurrender_; }
    float EarlyGameLength() const { return earlyGameLength_; }
    std::int32_t MinDefensiveDravelRockets() const { return minDefensiveDravelRockets_; }
    std::int32_t MinAggressiveDravelRockets() const { return minAggressiveDravelRockets_; }
    // A float although it counts nations.
    float CommonSenseMinNations() const { return commonSenseMinNations_; }

private:
    // None of these fields has a default, so one left out of the constructor's list would hold an
    // indeterminate value.
    float deconstructionTime_;
    float expansionTime_;
    std::int32_t defaultEnemiesCount_;
    std::int32_t minEnemiesCount_;
    std::int32_t maxEnemiesCount_;
    std::int32_t dravelThreshold_;
    float dravelCooldown_;
    float scanTime_;
    float scanCooldown_;
    std::int32_t maxSiloCapacity_;
    float capitalHealthMultiplier_;
    float destroyedHealthPenalty_;
    std::int32_t botsAPM_;
    std::int32_t botsHardcoreAPM_;
    std::int32_t botsPPM_;
    float ratioOfDestructionCausingBotToSurrender_;
    float ratioOfSizeReductionCausingBotToSurrender_;
    float ratioOfLeaderSizeCausingBotToSurrender_;
    float earlyGameLength_;
    std::int32_t minDefensiveDravelRockets_;
    std::int32_t minAggressiveDravelRockets_;
    float commonSenseMinNations_;
};

}  // namespace Quorvel::Data
