#pragma once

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

    struct Construction {
        struct Instances {
            static constexpr std::string_view CONSTRUCTION = " Construction";
        };
        struct Headers {
            static constexpr std::string_view DECONSTRUCTION_TIME = "Deconstruction Time";
        };
    };

    struct Superpowers {
        struct Instances {
            static constexpr std::string_view SUPERPOWERS = " Superpowers";
        };
        struct Headers {
            static constexpr std::string_view EXPANSION_TIME = "Expansion Time";
            static constexpr std::string_view DEFAULT_ENEMY_SUPERPOWERS = "Default Enemy Superpowers";
            static constexpr std::string_view MIN_ENEMIES_COUNT = "Min Enemies Count";
            static constexpr std::string_view MAX_ENEMIES_COUNT = "Max Enemies Count";
            static constexpr std::string_view DRAVEL_MIN_ROCKETS = "DravelMinRockets";
            static constexpr std::string_view MIN_ENEMIES_HARDCORE = "Min Enemies Hardcore";
        };
    };

    struct Nations {
        struct Instances {
            static constexpr std::string_view NATIONS = " Nations";
        };
        struct Headers {
            static constexpr std::string_view MAX_SILO_CAPACITY = "Max Silo Capacity";
            static constexpr std::string_view CAPITAL_HITPOINTS_MULTIPLIER = "Capital Hitpoints Multiplier";
            static constexpr std::string_view DESTROYED_HITPOINTS_PENALTY = "Destroyed Hitpoints Penalty";
            static constexpr std::string_view RESEARCH_DURATION = "ResearchDuration";
        };
    };

    struct Bots {
        struct Instances {
            static constexpr std::string_view BOTS = " Bots";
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
        };
    };

    struct Input {
        struct Instances {
            static constexpr std::string_view INPUT = " Input";
        };
        struct Headers {
            static constexpr std::string_view ATTACK_CONFIRM_TIME = "Attack Confirm Time";
            static constexpr std::string_view DRAVEL_CONFIRM_TIME = "Dravel Confirm Time";
            static constexpr std::string_view ATTACK_CONFIRM_DISTANCE = "Attack Confirm Distance";
        };
    };

    struct Abilities {
        struct Instances {
            static constexpr std::string_view ABILITIES = " Abilities";
        };
        struct Headers {
            static constexpr std::string_view SCAN_TIME = "Scan Time";
            static constexpr std::string_view SCAN_COOLDOWN = "Scan Cooldown";
            static constexpr std::string_view DRAVEL_SPREAD_DEGREES = "Dravel Spread Degrees";
            static constexpr std::string_view DRAVEL_COOLDOWN = "Dravel Cooldown";
        };
    };

    struct GameSettings {
        struct Instances {
            static constexpr std::string_view GAME_SETTINGS = " Game Settings";
        };
        struct Headers {
            static constexpr std::string_view BASE_FAST_FORWARD = "Base Fast Forward";
        };
    };

    struct Diplomacy {
        struct Instances {
            static constexpr std::string_view DIPLOMACY = " Diplomacy";
        };
        struct Headers {
            static constexpr std::string_view MAX_TREATY_MEMBERS = "MaxTreatyMembers";
            static constexpr std::string_view TALKS_DURATION = "TalksDuration";
            static constexpr std::string_view MAX_NATION_DIFFERENCE = "MaxNationDifference";
        };
    };

    struct InitialValues {
        struct Instances {
            static constexpr std::string_view INITIAL_VALUES = "InitialValues";
        };
        struct Headers {
            static constexpr std::string_view INITIAL_SUPERPOWERS = "InitialSuperpowers";
            static constexpr std::string_view INITIAL_SUPERWEAPONS = "InitialSuperweapons";
            static constexpr std::string_view MAIL_SUPERPOWERS = "MailSuperpowers";
            static constexpr std::string_view MAIL_SUPERWEAPONS = "MailSuperweapons";
        };
    };

    struct MigrationOthers {
        struct Instances {
            static constexpr std::string_view MIGRATION_OTHERS = "MigrationOthers";
        };
        struct Headers {
            static constexpr std::string_view WORLD_PEACE_KEY = "WorldPeaceKey";
            static constexpr std::string_view WIN8_KEY = "Win8Key";
            static constexpr std::string_view WIN9_KEY = "Win9Key";
            static constexpr std::string_view WIN10_KEY = "Win10Key";
            static constexpr std::string_view MAIL_SUBMISSION_KEY = "MailSubmissionKey";
        };
    };

    struct Ads {
        struct Instances {
            static constexpr std::string_view ADS = "Ads";
        };
        struct Headers {
            static constexpr std::string_view BONUS_RESEARCH_COUNT = "BonusResearchCount";
        };
    };

    struct WorldPopulation {
        struct Instances {
            static constexpr std::string_view WORLD_POPULATION = "WorldPopulation";
        };
        struct Headers {
            static constexpr std::string_view WORLD_POPULATION = "WorldPopulation";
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
        };
        struct Headers {
            static constexpr std::string_view LOC_KEY = "LocKey";
            static constexpr std::string_view COOLDOWN = "Cooldown";
            static constexpr std::string_view BUILD_TIME = "BuildTime";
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
        };
    };

    struct Defenders {
        struct Instances {
            static constexpr std::string_view CRUISE = "Cruise";
            static constexpr std::string_view IRON_DOME_CHILD = "IronDome_CHILD";
        };
        struct Headers {
            static constexpr std::string_view DEFENSE_RANGE = "DefenseRange";
            static constexpr std::string_view REACTION_TIME = "ReactionTime";
            static constexpr std::string_view ROCKET_DAMAGE = "RocketDamage";
            static constexpr std::string_view TRAJECTORY = "Trajectory";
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
        };
        struct Headers {
            static constexpr std::string_view KEY = "Key";
            static constexpr std::string_view TYPE = "Type";
            static constexpr std::string_view VALUE = "Value";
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
        };
        struct Headers {
            static constexpr std::string_view TYPE = "Type";
            static constexpr std::string_view VALUE = "Value";
        };
    };

    struct Irbmchildren {
        struct Instances {
            static constexpr std::string_view IRBMCHILDREN = " IRBMChildren";
        };
        struct Headers {
            static constexpr std::string_view COUNT = "Count";
            static constexpr std::string_view TRIGGER_POINT = "Trigger Point";
            static constexpr std::string_view SPREAD_DEGREES = "Spread Degrees";
        };
    };

    struct CobaltBomb {
        struct Instances {
            static constexpr std::string_view COBALT_BOMB = " CobaltBomb";
        };
        struct Headers {
            static constexpr std::string_view COBALT_DURATION = "Cobalt Duration";
            static constexpr std::string_view BUILD_TIME = "Build Time";
        };
    };

    struct SemeyLauncher {
        struct Instances {
            static constexpr std::string_view SEMEY_LAUNCHER = " SemeyLauncher";
        };
        struct Headers {
            static constexpr std::string_view ROCKET_AMOUNT = "Rocket Amount";
            static constexpr std::string_view PREPARE_TIME = "Prepare Time";
            static constexpr std::string_view SHOOT_TIME = "Shoot Time";
            static constexpr std::string_view SPREAD_DEGREES = "Spread Degrees";
            static constexpr std::string_view BUILD_TIME = "Build Time";
        };
    };

    struct Infiltrators {
        struct Instances {
            static constexpr std::string_view INFILTRATORS = " Infiltrators";
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::string_view PODS_CONQUER_DELAY = "Pods Conquer Delay";
        };
    };

    struct StealthBomber {
        struct Instances {
            static constexpr std::string_view STEALTH_BOMBER = " StealthBomber";
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
        };
    };

    struct Tsar {
        struct Instances {
            static constexpr std::string_view TSAR = " Tsar";
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
        };
    };

    struct DirtyBomb {
        struct Instances {
            static constexpr std::string_view DIRTY_BOMB = " DirtyBomb";
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
        };
    };

    struct Hypersonic {
        struct Instances {
            static constexpr std::string_view HYPERSONIC = " Hypersonic";
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
        };
    };

    struct IronDome {
        struct Instances {
            static constexpr std::string_view IRON_DOME = " IronDome";
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "Build Time";
            static constexpr std::string_view DURATION = "Duration";
            static constexpr std::string_view RADIUS = "Radius";
            static constexpr std::string_view SHOT_COOLDOWN = "ShotCooldown";
        };
    };

    struct KaliStorm {
        struct Instances {
            static constexpr std::string_view KALI_STORM = " KaliStorm";
        };
        struct Headers {
            static constexpr std::string_view BUILD_TIME = "BuildTime";
            static constexpr std::string_view RADIUS = "Radius";
            static constexpr std::string_view DURATION = "Duration";
        };
    };

    struct DamascusBurner {
        struct Instances {
            static constexpr std::string_view DAMASCUS_BURNER = " DamascusBurner";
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
        };
    };

    struct Trident {
        struct Instances {
            static constexpr std::string_view TRIDENT = " Trident";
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
        };
    };

    struct SolarLaser {
        struct Instances {
            static constexpr std::string_view SOLAR_LASER = " SolarLaser";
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
        };
        struct Headers {
            static constexpr std::string_view NEXT = "Next";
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
        };
        struct Headers {
            static constexpr std::string_view ATTACK = "Attack";
            static constexpr std::string_view DEFENSE = "Defense";
            static constexpr std::string_view PRODUCTION = "Production";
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
        };
        struct Headers {
            static constexpr std::string_view PLAY_COUNT_KEY = "PlayCountKey";
            static constexpr std::string_view WIN_COUNT_KEY = "WinCountKey";
            static constexpr std::string_view HARDCORE_MODE_KEY = "HardcoreModeKey";
            static constexpr std::string_view CONQUER_KEY = "ConquerKey";
        };
    };
};

}  // namespace Quor::DataManagement::Generated
