#pragma once

#include <array>
#include <string_view>

// The name of every data table, instance and value the game reads. Several table names begin
// with a blank (" Nations"): the blank is part of the name.
namespace Quor::DataManagement::Generated {

struct Tables {
    static constexpr std::string_view CONSTRUCTION = " Construction";
    static constexpr std::string_view SUPERPOWERS = " Superpowers";
    static constexpr std::string_view NATIONS = " Nations";
    static constexpr std::string_view BOTS = " Bots";
    static constexpr std::string_view INPUT = " Input";
    static constexpr std::string_view ABILITIES = " Abilities";
    static constexpr std::string_view GAME_SETTINGS = " Game Settings";
    static constexpr std::string_view DIPLOMACY = " Diplomacy";
    static constexpr std::string_view INITIAL_VALUES = "InitialValues";
    static constexpr std::string_view MIGRATION_OTHERS = "MigrationOthers";
    static constexpr std::string_view ADS = "Ads";
    static constexpr std::string_view WORLD_POPULATION = "WorldPopulation";
    static constexpr std::string_view ROCKETS = "Rockets";
    static constexpr std::string_view RESEARCH = "Research";
    static constexpr std::string_view OFFENDERS = "Offenders";
    static constexpr std::string_view DEFENDERS = "Defenders";
    static constexpr std::string_view EFFECTS = "Effects";
    static constexpr std::string_view VARIABLES = "Variables";
    static constexpr std::string_view IRBMCHILDREN = " IRBMChildren";
    static constexpr std::string_view COBALT_BOMB = " CobaltBomb";
    static constexpr std::string_view SEMEY_LAUNCHER = " SemeyLauncher";
    static constexpr std::string_view INFILTRATORS = " Infiltrators";
    static constexpr std::string_view STEALTH_BOMBER = " StealthBomber";
    static constexpr std::string_view TSAR = " Tsar";
    static constexpr std::string_view DIRTY_BOMB = " DirtyBomb";
    static constexpr std::string_view HYPERSONIC = " Hypersonic";
    static constexpr std::string_view IRON_DOME = " IronDome";
    static constexpr std::string_view KALI_STORM = " KaliStorm";
    static constexpr std::string_view DAMASCUS_BURNER = " DamascusBurner";
    static constexpr std::string_view TRIDENT = " Trident";
    static constexpr std::string_view SOLAR_LASER = " SolarLaser";
    static constexpr std::string_view TUTORIAL = "Tutorial";
    static constexpr std::string_view SUPERWEAPONS = "Superweapons";
    static constexpr std::string_view MIGRATIONS = "Migrations";
    static constexpr std::array<std::string_view, 34> All{CONSTRUCTION, SUPERPOWERS, NATIONS, BOTS, INPUT, ABILITIES, GAME_SETTINGS, DIPLOMACY, INITIAL_VALUES, MIGRATION_OTHERS, ADS, WORLD_POPULATION, ROCKETS, RESEARCH, OFFENDERS, DEFENDERS, EFFECTS, VARIABLES, IRBMCHILDREN, COBALT_BOMB, SEMEY_LAUNCHER, INFILTRATORS, STEALTH_BOMBER, TSAR, DIRTY_BOMB, HYPERSONIC, IRON_DOME, KALI_STORM, DAMASCUS_BURNER, TRIDENT, SOLAR_LASER, TUTORIAL, SUPERWEAPONS, MIGRATIONS};

    struct Construction {
        struct Instances {
            static constexpr std::string_view CONSTRUCTION = " Construction";
            static constexpr std::array<std::string_view, 1> All{CONSTRUCTION};
        };
        struct Headers {
            static constexpr std::string_view DECONSTRUCTION_TIME = "Deconstruction Time";
            static constexpr std::array<std::string_view, 1> All{DECONSTRUCTION_TIME};
        };
    };

    struct Superpowers {
        struct Instances {
            static constexpr std::string_view SUPERPOWERS = " Superpowers";
            static constexpr std::array<std::string_view, 1> All{SUPERPOWERS};
        };
        struct Headers {
            static constexpr std::string_view EXPANSION_TIME = "Expansion Time";
            static constexpr std::string_view DEFAULT_ENEMY_SUPERPOWERS = "Default Enemy Superpowers";
            static constexpr std::string_view MIN_ENEMIES_COUNT = "Min Enemies Count";
            static constexpr std::string_view MAX_ENEMIES_COUNT = "Max Enemies Count";
            static constexpr std::string_view DRAVEL_MIN_ROCKETS = "DravelMinRockets";
            static constexpr std::string_view MIN_ENEMIES_HARDCORE = "Min Enemies Hardcore";
            static constexpr std::array<std::string_view, 6> All{EXPANSION_TIME, DEFAULT_ENEMY_SUPERPOWERS, MIN_ENEMIES_COUNT, MAX_ENEMIES_COUNT, DRAVEL_MIN_ROCKETS, MIN_ENEMIES_HARDCORE};
        };
    };

    struct Nations {
        struct Instances {
            static constexpr std::string_view NATIONS = " Nations";
            static constexpr std::array<std::string_view, 1> All{NATIONS};
        };
        struct Headers {
            static constexpr std::string_view MAX_SILO_CAPACITY = "Max Silo Capacity";
            static constexpr std::string_view CAPITAL_HITPOINTS_MULTIPLIER = "Capital Hitpoints Multiplier";
            static constexpr std::string_view DESTROYED_HITPOINTS_PENALTY = "Destroyed Hitpoints Penalty";
            static constexpr std::string_view RESEARCH_DURATION = "ResearchDuration";
            static constexpr std::array<std::string_view, 4> All{MAX_SILO_CAPACITY, CAPITAL_HITPOINTS_MULTIPLIER, DESTROYED_HITPOINTS_PENALTY, RESEARCH_DURATION};
        };
    };

    struct Bots {
        struct Instances {
            static constexpr std::string_view BOTS = " Bots";
            static constexpr std::array<std::string_view, 1> All{BOTS};
        };
        struct Headers {
            static constexpr std::string_view ACTIONS_PER_MINUTE = "Actions Per Minute";
            static constexpr std::string_view HARDCORE_ACTIONS_PER_MINUTE = "Hardcore Actions Per Minute";
            static constexpr std::string_view PERCEPTIONS_PER_MINUTE = "Perceptions Per Minute";
            static constexpr std::string_view RATIO_DESTRUCTION_CAUSING_SURRENDER = "Ratio Destruction Causing Surrender";
            static constexpr std::string_view RATIO_STRENGTH_OF_LEADER_CAUSING_SURRENDER = "Ratio Strength Of Leader Causing Surrender";
            static constexpr std::string_view RATIO_SIZE_REDUCTION_CAUSING_SURRENDER = "Ratio Size Reduction Causing Surrender";
            static constexpr std::string_view EARLY_GAME_LENGTH = "Early Game Length";
            static constexpr std::string_view EARLY_AND_MID_GAME_LENGTH = "Early And Mid Game Length";
            static constexpr std::string_view MIN_AGGRESSIVE_DRAVEL_ROCKETS = "Min Aggressive Dravel Rockets";
            static constexpr std::string_view MIN_DEFENSIVE_DRAVEL_ROCKETS = "Min Defensive Dravel Rockets";
            static constexpr std::string_view COMMON_SENSE_MIN_NATIONS = "Common Sense Min Nations";
            static constexpr std::string_view LATE_GAME_MIN_NATIONS = "Late Game Min Nations";
            static constexpr std::string_view COMMON_SENSE_MIN_RESEARCH_RATIO = "Common Sense Min Research Ratio";
            static constexpr std::string_view COMMON_SENSE_MIN_ROCKETS_RATIO = "Common Sense Min Rockets Ratio";
            static constexpr std::string_view LATE_GAME_MIN_ROCKETS_RATIO = "Late Game Min Rockets Ratio";
            static constexpr std::string_view PACT_ATTACK_INCENTIVE = "Pact Attack Incentive";
            static constexpr std::string_view PACT_ATTACK_TIMEOUT = "Pact Attack Timeout";
            static constexpr std::array<std::string_view, 17> All{ACTIONS_PER_MINUTE, HARDCORE_ACTIONS_PER_MINUTE, PERCEPTIONS_PER_MINUTE, RATIO_DESTRUCTION_CAUSING_SURRENDER, RATIO_STRENGTH_OF_LEADER_CAUSING_SURRENDER, RATIO_SIZE_REDUCTION_CAUSING_SURRENDER, EARLY_GAME_LENGTH, EARLY_AND_MID_GAME_LENGTH, MIN_AGGRESSIVE_DRAVEL_ROCKETS, MIN_DEFENSIVE_DRAVEL_ROCKETS, COMMON_SENSE_MIN_NATIONS, LATE_GAME_MIN_NATIONS, COMMON_SENSE_MIN_RESEARCH_RATIO, COMMON_SENSE_MIN_ROCKETS_RATIO, LATE_GAME_MIN_ROCKETS_RATIO, PACT_ATTACK_INCENTIVE, PACT_ATTACK_TIMEOUT};
        };
    };

    struct Input {
        struct Instances {
            static constexpr std::string_view INPUT = " Input";
            static constexpr std::array<std::string_view, 1> All{INPUT};
        };
        struct Headers {
            static constexpr std::string_view ATTACK_CONFIRM_TIME = "Attack Confirm Time";
            static constexpr std::string_view DRAVEL_CONFIRM_TIME = "Dravel Confirm Time";
            static constexpr std::string_view ATTACK_CONFIRM_DISTANCE = "Attack Confirm Distance";
            static constexpr std::array<std::string_view, 3> All{ATTACK_CONFIRM_TIME, DRAVEL_CONFIRM_TIME, ATTACK_CONFIRM_DISTANCE};
        };
    };

    struct Abilities {
        struct Instances {
            static constexpr std::string_view ABILITIES = " Abilities";
            static constexpr std::array<std::string_view, 1> All{ABILITIES};
        };
        struct Headers {
            static constexpr std::string_view SCAN_TIME = "Scan Time";
            static constexpr std::string_view SCAN_COOLDOWN = "Scan Cooldown";
            static constexpr std::string_view DRAVEL_SPREAD_DEGREES = "Dravel Spread Degrees";
            static constexpr std::string_view DRAVEL_COOLDOWN = "Dravel Cooldown";
            static constexpr std::array<std::string_view, 4> All{SCAN_TIME, SCAN_COOLDOWN, DRAVEL_SPREAD_DEGREES, DRAVEL_COOLDOWN};
        };
    };

    struct GameSettings {
        struct Instances {
            static constexpr std::string_view GAME_SETTINGS = " Game Settings";
            static constexpr std::array<std::string_view, 1> All{GAME_SETTINGS};
        };
        struct Headers {
            static constexpr std::string_view BASE_FAST_FORWARD = "Base Fast Forward";
            static constexpr std::array<std::string_view, 1> All{BASE_FAST_FORWARD};
        };
    };

    struct Diplomacy {
        struct Instances {
            static constexpr std::string_view DIPLOMACY = " Diplomacy";
            static constexpr std::array<std::string_view, 1> All{DIPLOMACY};
        };
        struct Headers {
            static constexpr std::string_view MAX_TREATY_MEMBERS = "MaxTreatyMembers";
            static constexpr std::string_view TALKS_DURATION = "TalksDuration";
            static constexpr std::string_view MAX_NATION_DIFFERENCE = "MaxNationDifference";
            static constexpr std::array<std::string_view, 3> All{MAX_TREATY_MEMBERS, TALKS_DURATION, MAX_NATION_DIFFERENCE};
        };
    };

    struct InitialValues {
        struct Instances {
            static constexpr std::string_view INITIAL_VALUES = "InitialValues";
            static constexpr std::array<std::string_view, 1> All{INITIAL_VALUES};
        };
        struct Headers {
            static constexpr std::string_view INITIAL_SUPERPOWERS = "InitialSuperpowers";
            static constexpr std::string_view INITIAL_SUPERWEAPONS = "InitialSuperweapons";
            static constexpr std::string_view MAIL_SUPERPOWERS = "MailSuperpowers";
            static constexpr std::string_view MAIL_SUPERWEAPONS = "MailSuperweapons";
            static constexpr std::array<std::string_view, 4> All{INITIAL_SUPERPOWERS, INITIAL_SUPERWEAPONS, MAIL_SUPERPOWERS, MAIL_SUPERWEAPONS};
        };
    };

    struct MigrationOthers {
        struct Instances {
            static constexpr std::string_view MIGRATION_OTHERS = "MigrationOthers";
            static constexpr std::array<std::string_view, 1> All{MIGRATION_OTHERS};
        };
        struct Headers {
            static constexpr std::string_view WORLD_PEACE_KEY = "WorldPeaceKey";
            static constexpr std::string_view WIN8_KEY = "Win8Key";
            static constexpr std::string_view WIN9_KEY = "Win9Key";
            static constexpr std::string_view WIN10_KEY = "Win10Key";
            static constexpr std::string_view MAIL_SUBMISSION_KEY = "MailSubmissionKey";
            static constexpr std::array<std::string_view, 5> All{WORLD_PEACE_KEY, WIN8_KEY, WIN9_KEY, WIN10_KEY, MAIL_SUBMISSION_KEY};
        };
    };

    struct Ads {
        struct Instances {
            static constexpr std::string_view ADS = "Ads";
            static constexpr std::array<std::string_view, 1> All{ADS};
        };
        struct Headers {
            static constexpr std::string_view BONUS_RESEARCH_COUNT = "BonusResearchCount";
            static constexpr std::array<std::string_view, 1> All{BONUS_RESEARCH_COUNT};
        };
    };

    struct WorldPopulation {
        struct Instances {
            static constexpr std::string_view WORLD_POPULATION = "WorldPopulation";
            static constexpr std::array<std::string_view, 1> All{WORLD_POPULATION};
        };
        struct Headers {
            static constexpr std::string_view WORLD_POPULATION = "WorldPopulation";
            static constexpr std::array<std::string_view, 1> All{WORLD_POPULATION};
        };
    };

    struct Rockets {
        struct Instances {
            static constexpr std::string_view CRUISE = "Cruise";
            static constexpr std::string_view IRBM = "IRBM";
            static constexpr std::string_view ICBM = "ICBM";
            static constexpr std::string_view IRBM_CHILD = "IRBM_CHILD";
            static constexpr std::string_view TSAR = "Tsar";
            static constexpr std::string_view DIRTY_BOMB = "DirtyBomb";
            static constexpr std::string_view COBALT_BOMB = "CobaltBomb";
            static constexpr std::string_view STEALTH_BOMBER = "StealthBomber";
            static constexpr std::string_view INFILTRATORS = "Infiltrators";
            static constexpr std::string_view HYPERSONIC_MISSILE = "HypersonicMissile";
            static constexpr std::string_view SEMEY_CHILD = "Semey_CHILD";
            static constexpr std::string_view IRON_DOME_CHILD = "IronDome_CHILD";
            static constexpr std::array<std::string_view, 12> All{CRUISE, IRBM, ICBM, IRBM_CHILD, TSAR, DIRTY_BOMB, COBALT_BOMB, STEALTH_BOMBER, INFILTRATORS, HYPERSONIC_MISSILE, SEMEY_CHILD, IRON_DOME_CHILD};
        };
        struct Headers {
            static constexpr std::string_view LOC_KEY = "LocKey";
            static constexpr std::string_view COOLDOWN = "Cooldown";
            static constexpr std::string_view BUILD_TIME = "BuildTime";
            static constexpr std::array<std::string_view, 3> All{LOC_KEY, COOLDOWN, BUILD_TIME};
        };
    };

    struct Research {
        struct Instances {
            static constexpr std::string_view _09_TN_0 = "09_TN_0";
            static constexpr std::string_view _09_TN_1 = "09_TN_1";
            static constexpr std::string_view _09_TN_2 = "09_TN_2";
            static constexpr std::string_view _09_TN_3 = "09_TN_3";
            static constexpr std::string_view _09_TN_4 = "09_TN_4";
            static constexpr std::string_view _09_TN_5 = "09_TN_5";
            static constexpr std::string_view _09_TN_6 = "09_TN_6";
            static constexpr std::string_view _09_TN_7 = "09_TN_7";
            static constexpr std::string_view _09_TN_8 = "09_TN_8";
            static constexpr std::string_view _09_TN_9 = "09_TN_9";
            static constexpr std::string_view _09_TN_10 = "09_TN_10";
            static constexpr std::string_view _09_TN_11 = "09_TN_11";
            static constexpr std::string_view _09_TN_12 = "09_TN_12";
            static constexpr std::string_view _09_TN_13 = "09_TN_13";
            static constexpr std::string_view _09_TN_14 = "09_TN_14";
            static constexpr std::string_view _09_TN_15 = "09_TN_15";
            static constexpr std::string_view _09_TN_16 = "09_TN_16";
            static constexpr std::string_view _09_TN_17 = "09_TN_17";
            static constexpr std::string_view _09_TN_18 = "09_TN_18";
            static constexpr std::string_view _09_TN_19 = "09_TN_19";
            static constexpr std::string_view SUPERWEAPON_1 = "SUPERWEAPON_1";
            static constexpr std::string_view SUPERWEAPON_2 = "SUPERWEAPON_2";
            static constexpr std::array<std::string_view, 22> All{_09_TN_0, _09_TN_1, _09_TN_2, _09_TN_3, _09_TN_4, _09_TN_5, _09_TN_6, _09_TN_7, _09_TN_8, _09_TN_9, _09_TN_10, _09_TN_11, _09_TN_12, _09_TN_13, _09_TN_14, _09_TN_15, _09_TN_16, _09_TN_17, _09_TN_18, _09_TN_19, SUPERWEAPON_1, SUPERWEAPON_2};
        };
        struct Headers {
            static constexpr std::string_view DESC = "Desc";
            static constexpr std::string_view TREE = "Tree";
            static constexpr std::string_view LEVEL = "Level";
            static constexpr std::string_view BUTTON_ID = "ButtonId";
            static constexpr std::string_view REQUIREMENT = "Requirement";
            static constexpr std::string_view OFFENSE = "Offense";
            static constexpr std::string_view DEFENSE = "Defense";
            static constexpr std::string_view PRODUCTION = "Production";
            static constexpr std::array<std::string_view, 8> All{DESC, TREE, LEVEL, BUTTON_ID, REQUIREMENT, OFFENSE, DEFENSE, PRODUCTION};
        };
    };

    struct Offenders {
        struct Instances {
            static constexpr std::string_view CRUISE = "Cruise";
            static constexpr std::string_view IRBM = "IRBM";
            static constexpr std::string_view IRBM_CHILD = "IRBM_CHILD";
            static constexpr std::string_view ICBM = "ICBM";
            static constexpr std::string_view TSAR = "Tsar";
            static constexpr std::string_view DIRTY_BOMB = "DirtyBomb";
            static constexpr std::string_view COBALT_BOMB = "CobaltBomb";
            static constexpr std::string_view STEALTH_BOMBER = "StealthBomber";
            static constexpr std::string_view INFILTRATORS = "Infiltrators";
            static constexpr std::string_view HYPERSONIC_MISSILE = "HypersonicMissile";
            static constexpr std::string_view SEMEY_CHILD = "Semey_CHILD";
            static constexpr std::string_view KALI_STORM = "KaliStorm";
            static constexpr std::string_view DAMASCUS = "Damascus";
            static constexpr std::string_view DAMASCUS_CHILD = "Damascus_CHILD";
            static constexpr std::string_view TRIDENT = "Trident";
            static constexpr std::string_view TRIDENT_CHILD = "Trident_CHILD";
            static constexpr std::string_view TRIDENT_DECOY = "Trident_DECOY";
            static constexpr std::string_view SOLAR_LASER = "SolarLaser";
            static constexpr std::array<std::string_view, 18> All{CRUISE, IRBM, IRBM_CHILD, ICBM, TSAR, DIRTY_BOMB, COBALT_BOMB, STEALTH_BOMBER, INFILTRATORS, HYPERSONIC_MISSILE, SEMEY_CHILD, KALI_STORM, DAMASCUS, DAMASCUS_CHILD, TRIDENT, TRIDENT_CHILD, TRIDENT_DECOY, SOLAR_LASER};
        };
        struct Headers {
            static constexpr std::string_view HIT_POINTS = "HitPoints";
            static constexpr std::string_view MIN_GLOBE_RANGE = "MinGlobeRange";
            static constexpr std::string_view IMPACT_RATIO = "ImpactRatio";
            static constexpr std::string_view COUNTRY_DAMAGE = "CountryDamage";
            static constexpr std::string_view DELIVERY_TIME = "DeliveryTime";
            static constexpr std::string_view MAX_GLOBE_RANGE = "MaxGlobeRange";
            static constexpr std::string_view EVADE_CHANCE = "EvadeChance";
            static constexpr std::string_view TRAJECTORY = "Trajectory";
            static constexpr std::array<std::string_view, 8> All{HIT_POINTS, MIN_GLOBE_RANGE, IMPACT_RATIO, COUNTRY_DAMAGE, DELIVERY_TIME, MAX_GLOBE_RANGE, EVADE_CHANCE, TRAJECTORY};
        };
    };

    struct Defenders {
        struct Instances {
            static constexpr std::string_view CRUISE = "Cruise";
            static constexpr std::string_view IRON_DOME_CHILD = "IronDome_CHILD";
            static constexpr std::array<std::string_view, 2> All{CRUISE, IRON_DOME_CHILD};
        };
        struct Headers {
            static constexpr std::string_view DEFENSE_RANGE = "DefenseRange";
            static constexpr std::string_view REACTION_TIME = "ReactionTime";
            static constexpr std::string_view ROCKET_DAMAGE = "RocketDamage";
            static constexpr std::string_view TRAJECTORY = "Trajectory";
            static constexpr std::array<std::string_view, 4> All{DEFENSE_RANGE, REACTION_TIME, ROCKET_DAMAGE, TRAJECTORY};
        };
    };

    struct Effects {
        struct Instances {
            static constexpr std::string_view _09_TN_0 = "09_TN_0";
            static constexpr std::string_view _09_TN_1 = "09_TN_1";
            static constexpr std::string_view _09_TN_2 = "09_TN_2";
            static constexpr std::string_view _09_TN_3 = "09_TN_3";
            static constexpr std::string_view _09_TN_4 = "09_TN_4";
            static constexpr std::string_view _09_TN_5 = "09_TN_5";
            static constexpr std::string_view _09_TN_6 = "09_TN_6";
            static constexpr std::string_view _09_TN_7 = "09_TN_7";
            static constexpr std::string_view _09_TN_8 = "09_TN_8";
            static constexpr std::string_view _09_TN_9 = "09_TN_9";
            static constexpr std::string_view _09_TN_10 = "09_TN_10";
            static constexpr std::string_view _09_TN_11 = "09_TN_11";
            static constexpr std::string_view _09_TN_12 = "09_TN_12";
            static constexpr std::string_view _09_TN_13 = "09_TN_13";
            static constexpr std::string_view _09_TN_14 = "09_TN_14";
            static constexpr std::string_view _09_TN_15 = "09_TN_15";
            static constexpr std::string_view _09_TN_16 = "09_TN_16";
            static constexpr std::string_view _09_TN_17 = "09_TN_17";
            static constexpr std::string_view _09_TN_18 = "09_TN_18";
            static constexpr std::string_view _09_TN_19 = "09_TN_19";
            static constexpr std::string_view SUPERWEAPON_1 = "SUPERWEAPON_1";
            static constexpr std::string_view SUPERWEAPON_2 = "SUPERWEAPON_2";
            static constexpr std::array<std::string_view, 22> All{_09_TN_0, _09_TN_1, _09_TN_2, _09_TN_3, _09_TN_4, _09_TN_5, _09_TN_6, _09_TN_7, _09_TN_8, _09_TN_9, _09_TN_10, _09_TN_11, _09_TN_12, _09_TN_13, _09_TN_14, _09_TN_15, _09_TN_16, _09_TN_17, _09_TN_18, _09_TN_19, SUPERWEAPON_1, SUPERWEAPON_2};
        };
        struct Headers {
            static constexpr std::string_view KEY = "Key";
            static constexpr std::string_view TYPE = "Type";
            static constexpr std::string_view VALUE = "Value";
            static constexpr std::array<std::string_view, 3> All{KEY, TYPE, VALUE};
        };
    };

    struct Variables {
        struct Instances {
            static constexpr std::string_view CRUISE = "Cruise";
            static constexpr std::string_view SILO_CAPACITY = "SiloCapacity";
            static constexpr std::string_view FOG_OF_WAR = "FogOfWar";
            static constexpr std::string_view TACTICAL_HIGHLIGHT = "TacticalHighlight";
            static constexpr std::string_view WARNINGS = "Warnings";
            static constexpr std::string_view STATUS_COLORING = "StatusColoring";
            static constexpr std::string_view TRAJECTORIES = "Trajectories";
            static constexpr std::string_view MENU_TIMESCALE = "MenuTimescale";
            static constexpr std::string_view CRUISE_BUILD_INCREMENT = "CruiseBuildIncrement";
            static constexpr std::string_view AUTO_DEFEND = "AutoDefend";
            static constexpr std::string_view IRBM = "IRBM";
            static constexpr std::string_view ICBM = "ICBM";
            static constexpr std::string_view EXPAND_MULTIPLIER = "ExpandMultiplier";
            static constexpr std::string_view HITPOINTS_MULTIPLIER = "HitpointsMultiplier";
            static constexpr std::string_view COOLDOWN_REDUCTION = "CooldownReduction";
            static constexpr std::string_view SUPERWEAPON_1 = "Superweapon_1";
            static constexpr std::string_view SUPERWEAPON_2 = "Superweapon_2";
            static constexpr std::array<std::string_view, 17> All{CRUISE, SILO_CAPACITY, FOG_OF_WAR, TACTICAL_HIGHLIGHT, WARNINGS, STATUS_COLORING, TRAJECTORIES, MENU_TIMESCALE, CRUISE_BUILD_INCREMENT, AUTO_DEFEND, IRBM, ICBM, EXPAND_MULTIPLIER, HITPOINTS_MULTIPLIER, COOLDOWN_REDUCTION, SUPERWEAPON_1, SUPERWEAPON_2};
        };
        struct Headers {
            static constexpr std::string_view TYPE = "Type";
            static constexpr std::string_view VALUE = "Value";
            static constexpr std::array<std::string_view, 2> All{TYPE, VALUE};
        };
    };

    struct Irbmchildren {
        struct Instances {
            static constexpr std::string_view IRBMCHILDREN = " IRBMChildren";
            static constexpr std::array<std::string_view, 1> All{IRBMCHILDREN};
        };
        struct Headers {
            static constexpr std::string_view COUNT = "Count";
            static constexpr std::string_view TRIGGER_POINT = "Trigger Point";
            static constexpr std::string_view SPREAD_DEGREES = "Spread Degrees";
            static constexpr std::array<std::string_view, 3> All{COUNT, TRIGGER_POINT, SPREAD_DEGREES};
        };
    };

    struct CobaltBomb {
        struct Instances {
            static constexpr std::string_view COBALT_BOMB = " CobaltBomb";
            static constexpr std::array<std::string_view, 1> All{COBALT_BOMB};
        };
        struct Headers {
            static constexpr std::string_view COBALT_DURATION = "Cobalt Duration";
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::array<std::string_view, 2> All{COBALT_DURATION, BUILD_TIME};
        };
    };

    struct SemeyLauncher {
        struct Instances {
            static constexpr std::string_view SEMEY_LAUNCHER = " SemeyLauncher";
            static constexpr std::array<std::string_view, 1> All{SEMEY_LAUNCHER};
        };
        struct Headers {
            static constexpr std::string_view ROCKET_AMOUNT = "Rocket Amount";
            static constexpr std::string_view PREPARE_TIME = "Prepare Time";
            static constexpr std::string_view SHOOT_TIME = "Shoot Time";
            static constexpr std::string_view SPREAD_DEGREES = "Spread Degrees";
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::array<std::string_view, 5> All{ROCKET_AMOUNT, PREPARE_TIME, SHOOT_TIME, SPREAD_DEGREES, BUILD_TIME};
        };
    };

    struct Infiltrators {
        struct Instances {
            static constexpr std::string_view INFILTRATORS = " Infiltrators";
            static constexpr std::array<std::string_view, 1> All{INFILTRATORS};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::string_view PODS_CONQUER_DELAY = "Pods Conquer Delay";
            static constexpr std::array<std::string_view, 2> All{BUILD_TIME, PODS_CONQUER_DELAY};
        };
    };

    struct StealthBomber {
        struct Instances {
            static constexpr std::string_view STEALTH_BOMBER = " StealthBomber";
            static constexpr std::array<std::string_view, 1> All{STEALTH_BOMBER};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::array<std::string_view, 1> All{BUILD_TIME};
        };
    };

    struct Tsar {
        struct Instances {
            static constexpr std::string_view TSAR = " Tsar";
            static constexpr std::array<std::string_view, 1> All{TSAR};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::array<std::string_view, 1> All{BUILD_TIME};
        };
    };

    struct DirtyBomb {
        struct Instances {
            static constexpr std::string_view DIRTY_BOMB = " DirtyBomb";
            static constexpr std::array<std::string_view, 1> All{DIRTY_BOMB};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::array<std::string_view, 1> All{BUILD_TIME};
        };
    };

    struct Hypersonic {
        struct Instances {
            static constexpr std::string_view HYPERSONIC = " Hypersonic";
            static constexpr std::array<std::string_view, 1> All{HYPERSONIC};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::array<std::string_view, 1> All{BUILD_TIME};
        };
    };

    struct IronDome {
        struct Instances {
            static constexpr std::string_view IRON_DOME = " IronDome";
            static constexpr std::array<std::string_view, 1> All{IRON_DOME};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::string_view DURATION = "Duration";
            static constexpr std::string_view RADIUS = "Radius";
            static constexpr std::string_view SHOT_COOLDOWN = "ShotCooldown";
            static constexpr std::array<std::string_view, 4> All{BUILD_TIME, DURATION, RADIUS, SHOT_COOLDOWN};
        };
    };

    struct KaliStorm {
        struct Instances {
            static constexpr std::string_view KALI_STORM = " KaliStorm";
            static constexpr std::array<std::string_view, 1> All{KALI_STORM};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "BuildTime";
            static constexpr std::string_view RADIUS = "Radius";
            static constexpr std::string_view DURATION = "Duration";
            static constexpr std::array<std::string_view, 3> All{BUILD_TIME, RADIUS, DURATION};
        };
    };

    struct DamascusBurner {
        struct Instances {
            static constexpr std::string_view DAMASCUS_BURNER = " DamascusBurner";
            static constexpr std::array<std::string_view, 1> All{DAMASCUS_BURNER};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "BuildTime";
            static constexpr std::string_view SPLIT_PROGRESS = "SplitProgress";
            static constexpr std::string_view CHILDREN_COUNT = "ChildrenCount";
            static constexpr std::string_view CHILD_ANGLE_VARIATION = "ChildAngleVariation";
            static constexpr std::string_view INITIAL_BURNING_DURATION = "InitialBurningDuration";
            static constexpr std::string_view CONSEQUENT_BURNING_DURATION = "ConsequentBurningDuration";
            static constexpr std::string_view EXPLOSIONS_TO_DESTROY_NATION = "ExplosionsToDestroyNation";
            static constexpr std::string_view CHILD_TRAVEL_TIME_VARIATION = "ChildTravelTimeVariation";
            static constexpr std::array<std::string_view, 8> All{BUILD_TIME, SPLIT_PROGRESS, CHILDREN_COUNT, CHILD_ANGLE_VARIATION, INITIAL_BURNING_DURATION, CONSEQUENT_BURNING_DURATION, EXPLOSIONS_TO_DESTROY_NATION, CHILD_TRAVEL_TIME_VARIATION};
        };
    };

    struct Trident {
        struct Instances {
            static constexpr std::string_view TRIDENT = " Trident";
            static constexpr std::array<std::string_view, 1> All{TRIDENT};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "BuildTime";
            static constexpr std::string_view FLIGHT_TIME = "FlightTime";
            static constexpr std::string_view SETUP_TIME = "SetupTime";
            static constexpr std::string_view MISSILES_RANGE = "MissilesRange";
            static constexpr std::string_view ATTACKS_COUNT = "AttacksCount";
            static constexpr std::string_view DECOYS_COUNT = "DecoysCount";
            static constexpr std::string_view SHOOT_DELAY = "ShootDelay";
            static constexpr std::string_view INITIAL_ALTITUDE = "InitialAltitude";
            static constexpr std::string_view FINAL_ALTITUDE = "FinalAltitude";
            static constexpr std::array<std::string_view, 9> All{BUILD_TIME, FLIGHT_TIME, SETUP_TIME, MISSILES_RANGE, ATTACKS_COUNT, DECOYS_COUNT, SHOOT_DELAY, INITIAL_ALTITUDE, FINAL_ALTITUDE};
        };
    };

    struct SolarLaser {
        struct Instances {
            static constexpr std::string_view SOLAR_LASER = " SolarLaser";
            static constexpr std::array<std::string_view, 1> All{SOLAR_LASER};
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "BuildTime";
            static constexpr std::string_view SETUP_TIME = "SetupTime";
            static constexpr std::string_view TICK_INTERVAL = "TickInterval";
            static constexpr std::string_view ATTACK_LENGTH_DEGREES = "AttackLengthDegrees";
            static constexpr std::string_view TARGET_ALTITUDE = "TargetAltitude";
            static constexpr std::string_view DAMAGE = "Damage";
            static constexpr std::string_view DAMAGE_RADIUS = "DamageRadius";
            static constexpr std::string_view MOVE_SPEED = "MoveSpeed";
            static constexpr std::array<std::string_view, 8> All{BUILD_TIME, SETUP_TIME, TICK_INTERVAL, ATTACK_LENGTH_DEGREES, TARGET_ALTITUDE, DAMAGE, DAMAGE_RADIUS, MOVE_SPEED};
        };
    };

    struct Tutorial {
        struct Instances {
            static constexpr std::string_view WELCOME = "Welcome";
            static constexpr std::string_view CONTROLS1 = "Controls1";
            static constexpr std::string_view CONTROLS2 = "Controls2";
            static constexpr std::string_view BUILD = "Build";
            static constexpr std::string_view ATTACK1 = "Attack1";
            static constexpr std::string_view ATTACK2 = "Attack2";
            static constexpr std::string_view TIME = "Time";
            static constexpr std::string_view DEFEND1 = "Defend1";
            static constexpr std::string_view DEFEND2 = "Defend2";
            static constexpr std::string_view EXPAND1 = "Expand1";
            static constexpr std::string_view EXPAND2 = "Expand2";
            static constexpr std::string_view RESEARCH1 = "Research1";
            static constexpr std::string_view RESEARCH2 = "Research2";
            static constexpr std::string_view SUPERWEAPONS = "Superweapons";
            static constexpr std::string_view CAPITAL_NATIONS = "CapitalNations";
            static constexpr std::string_view DEBUILD = "Debuild";
            static constexpr std::string_view DRAVEL1 = "Dravel1";
            static constexpr std::string_view DRAVEL2 = "Dravel2";
            static constexpr std::string_view ALLIANCES = "Alliances";
            static constexpr std::string_view LOAD = "Load";
            static constexpr std::string_view UNLOCKABLES = "Unlockables";
            static constexpr std::string_view THANK_YOU = "ThankYou";
            static constexpr std::array<std::string_view, 22> All{WELCOME, CONTROLS1, CONTROLS2, BUILD, ATTACK1, ATTACK2, TIME, DEFEND1, DEFEND2, EXPAND1, EXPAND2, RESEARCH1, RESEARCH2, SUPERWEAPONS, CAPITAL_NATIONS, DEBUILD, DRAVEL1, DRAVEL2, ALLIANCES, LOAD, UNLOCKABLES, THANK_YOU};
        };
        struct Headers {
            static constexpr std::string_view NEXT = "Next";
            static constexpr std::array<std::string_view, 1> All{NEXT};
        };
    };

    struct Superweapons {
        struct Instances {
            static constexpr std::string_view COBALT_BOMB = "CobaltBomb";
            static constexpr std::string_view SEMEY_LAUNCHER = "SemeyLauncher";
            static constexpr std::string_view DIRTY_BOMB = "DirtyBomb";
            static constexpr std::string_view STEALTH_BOMBER = "StealthBomber";
            static constexpr std::string_view TSAR = "Tsar";
            static constexpr std::string_view HYPERSONIC_MISSILE = "HypersonicMissile";
            static constexpr std::string_view DAMASCUS = "Damascus";
            static constexpr std::string_view KALI_STORM = "KaliStorm";
            static constexpr std::string_view IRON_DOME = "IronDome";
            static constexpr std::string_view TRIDENT = "Trident";
            static constexpr std::string_view SOLAR_LASER = "SolarLaser";
            static constexpr std::string_view INFILTRATORS = "Infiltrators";
            static constexpr std::array<std::string_view, 12> All{COBALT_BOMB, SEMEY_LAUNCHER, DIRTY_BOMB, STEALTH_BOMBER, TSAR, HYPERSONIC_MISSILE, DAMASCUS, KALI_STORM, IRON_DOME, TRIDENT, SOLAR_LASER, INFILTRATORS};
        };
        struct Headers {
            static constexpr std::string_view ATTACK = "Attack";
            static constexpr std::string_view DEFENSE = "Defense";
            static constexpr std::string_view PRODUCTION = "Production";
            static constexpr std::array<std::string_view, 3> All{ATTACK, DEFENSE, PRODUCTION};
        };
    };

    struct Migrations {
        struct Instances {
            static constexpr std::string_view USA = "usa";
            static constexpr std::string_view BRASIL = "brasil";
            static constexpr std::string_view WESTERNEUROPE = "westerneurope";
            static constexpr std::string_view SOUTHAFRICA = "southafrica";
            static constexpr std::string_view RUSSIA = "russia";
            static constexpr std::string_view ISRAEL = "israel";
            static constexpr std::string_view IRAN = "iran";
            static constexpr std::string_view KAZAKHSTAN = "kazakhstan";
            static constexpr std::string_view INDIAPAKISTAN = "indiapakistan";
            static constexpr std::string_view CHINA = "china";
            static constexpr std::string_view NORTHKOREA = "northkorea";
            static constexpr std::string_view AUSTRALIA = "australia";
            static constexpr std::array<std::string_view, 12> All{USA, BRASIL, WESTERNEUROPE, SOUTHAFRICA, RUSSIA, ISRAEL, IRAN, KAZAKHSTAN, INDIAPAKISTAN, CHINA, NORTHKOREA, AUSTRALIA};
        };
        struct Headers {
            static constexpr std::string_view PLAY_COUNT_KEY = "PlayCountKey";
            static constexpr std::string_view WIN_COUNT_KEY = "WinCountKey";
            static constexpr std::string_view HARDCORE_MODE_KEY = "HardcoreModeKey";
            static constexpr std::string_view CONQUER_KEY = "ConquerKey";
            static constexpr std::array<std::string_view, 4> All{PLAY_COUNT_KEY, WIN_COUNT_KEY, HARDCORE_MODE_KEY, CONQUER_KEY};
        };
    };
};

}  // namespace Quor::DataManagement::Generated
