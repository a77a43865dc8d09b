#include "Data/StaticData.h"

#include "data-management/Generated/Tables.h"

namespace Quorvel::Data {

using Quor::DataManagement::Generated::Tables;

// Members are initialised in declaration order, which is also the order of reading (and so of any
// logged errors).
StaticData::StaticData(const Quor::DataManagement::IDataRepositoryReader& reader)
    : deconstructionTime_(
          reader.Read(Tables::CONSTRUCTION, Tables::Construction::Headers::DECONSTRUCTION_TIME).GetFloat(0)),
      expansionTime_(
          reader.Read(Tables::SUPERPOWERS, Tables::Superpowers::Headers::EXPANSION_TIME).GetFloat(0)),
      defaultEnemiesCount_(
          reader.Read(Tables::SUPERPOWERS, Tables::Superpowers::Headers::DEFAULT_ENEMY_SUPERPOWERS)
              .GetInt(0)),
      minEnemiesCount_(
          reader.Read(Tables::SUPERPOWERS, Tables::Superpowers::Headers::MIN_ENEMIES_COUNT).GetInt(0)),
      maxEnemiesCount_(
          reader.Read(Tables::SUPERPOWERS, Tables::Superpowers::Headers::MAX_ENEMIES_COUNT).GetInt(0)),
      dravelThreshold_(
          reader.Read(Tables::SUPERPOWERS, Tables::Superpowers::Headers::DRAVEL_MIN_ROCKETS).GetInt(0)),
      dravelCooldown_(
          reader.Read(Tables::ABILITIES, Tables::Abilities::Headers::DRAVEL_COOLDOWN).GetFloat(0)),
      scanTime_(reader.Read(Tables::ABILITIES, Tables::Abilities::Headers::SCAN_TIME).GetFloat(0)),
      scanCooldown_(reader.Read(Tables::ABILITIES, Tables::Abilities::Headers::SCAN_COOLDOWN).GetFloat(0)),
      maxSiloCapacity_(reader.Read(Tables::NATIONS, Tables::Nations::Headers::MAX_SILO_CAPACITY).GetInt(0)),
      capitalHealthMultiplier_(
          reader.Read(Tables::NATIONS, Tables::Nations::Headers::CAPITAL_HITPOINTS_MULTIPLIER).GetFloat(0)),
      destroyedHealthPenalty_(
          reader.Read(Tables::NATIONS, Tables::Nations::Headers::DESTROYED_HITPOINTS_PENALTY).GetFloat(0)),
      botsAPM_(reader.Read(Tables::BOTS, Tables::Bots::Headers::ACTIONS_PER_MINUTE).GetInt(0)),
      botsHardcoreAPM_(
          reader.Read(Tables::BOTS, Tables::Bots::Headers::HARDCORE_ACTIONS_PER_MINUTE).GetInt(0)),
      botsPPM_(reader.Read(Tables::BOTS, Tables::Bots::Headers::PERCEPTIONS_PER_MINUTE).GetInt(0)),
      ratioOfDestructionCausingBotToSurrender_(
          reader.Read(Tables::BOTS, Tables::Bots::Headers::RATIO_DESTRUCTION_CAUSING_SURRENDER).GetFloat(0)),
      ratioOfSizeReductionCausingBotToSurrender_(
          reader.Read(Tables::BOTS, Tables::Bots::Headers::RATIO_SIZE_REDUCTION_CAUSING_SURRENDER)
              .GetFloat(0)),
      ratioOfLeaderSizeCausingBotToSurrender_(
          reader.Read(Tables::BOTS, Tables::Bots::Headers::RATIO_STRENGTH_OF_LEADER_CAUSING_SURRENDER)
              .GetFloat(0)),
      earlyGameLength_(reader.Read(Tables::BOTS, Tables::Bots::Headers::EARLY_GAME_LENGTH).GetFloat(0)),
      minDefensiveDravelRockets_(
          reader.Read(Tables::BOTS, Tables::Bots::Headers::MIN_DEFENSIVE_DRAVEL_ROCKETS).GetInt(0)),
      minAggressiveDravelRockets_(
          reader.Read(Tables::BOTS, Tables::Bots::Headers::MIN_AGGRESSIVE_DRAVEL_ROCKETS).GetInt(0)),
      commonSenseMinNations_(
          reader.Read(Tables::BOTS, Tables::Bots::Headers::COMMON_SENSE_MIN_NATIONS).GetFloat(0)) {}

}  // namespace Quorvel::Data
