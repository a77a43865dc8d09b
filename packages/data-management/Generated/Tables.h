/*
 * Gives compile-time names for data lookups on three levels: a table constant in Tables, then the
 * instance and header constants in that table's nested struct. A caller passes one of each to
 * DataRepository::Read, for example Tables::ROCKETS, Tables::Rockets::Instances::ICBM and
 * Tables::Rockets::Headers::COOLDOWN, and the three together make the key. No values are held here
 * and nothing checks that the data has them: a name the store lacks shows up at run time, as a
 * logged error and an empty record. Each level also has an All array that lists its own constants
 * for loops.
 */
#pragma once

#include <array>
#include <string_view>

#include "data-management/DataName.h"

// The name of every data table, instance and value the game reads. Several table names begin
// with a blank (" Nations"): the blank is part of the name.
namespace Quor::DataManagement::Generated {

// Holds static members and nested types only, so it serves as a scope and needs no object. A table
// appears in it twice: NATIONS is the name to pass to a read, Nations is the type that groups its
// instances and headers. Static constexpr members are implicitly inline, so several source files
// can include this header without clashing definitions.
struct Tables {
    // The constant's own name drops the blank that its text keeps. FindTable compares the whole
    // text, so a request for "Construction" does not match a table registered as " Construction";
    // passing the constant avoids that slip.
    static constexpr DataName CONSTRUCTION{" Construction"};
    static constexpr DataName SUPERPOWERS{" Superpowers"};
    static constexpr DataName NATIONS{" Nations"};
    static constexpr DataName BOTS{" Bots"};
    static constexpr DataName INPUT{" Input"};
    static constexpr DataName ABILITIES{" Abilities"};
    static constexpr DataName GAME_SETTINGS{" Game Settings"};
    static constexpr DataName DIPLOMACY{" Diplomacy"};
    // From here to VARIABLES the texts have no leading blank. Whether a table has one follows no
    // rule that can be read off the constant, so take the text from here rather than rebuild it
    // from the name.
    static constexpr DataName INITIAL_VALUES{"InitialValues"};
    static constexpr DataName MIGRATION_OTHERS{"MigrationOthers"};
    static constexpr DataName ADS{"Ads"};
    static constexpr DataName WORLD_POPULATION{"WorldPopulation"};
    static constexpr DataName ROCKETS{"Rockets"};
    static constexpr DataName RESEARCH{"Research"};
    static constexpr DataName OFFENDERS{"Offenders"};
    static constexpr DataName DEFENDERS{"Defenders"};
    static constexpr DataName EFFECTS{"Effects"};
    static constexpr DataName VARIABLES{"Variables"};
    // The leading blank returns from here to SOLAR_LASER. A run of capitals is not split into
    // words, so " IRBMChildren" becomes IRBMCHILDREN, and Irbmchildren as the type, whereas the
    // instance "IRBM_CHILD" keeps its own underscore and becomes IRBM_CHILD.
    static constexpr DataName IRBMCHILDREN{" IRBMChildren"};
    // This text and the instance "CobaltBomb" in Rockets, Offenders and Superweapons differ by the
    // blank alone, although their constants are all called COBALT_BOMB. The qualifier in front of
    // the constant decides which text is meant.
    static constexpr DataName COBALT_BOMB{" CobaltBomb"};
    static constexpr DataName SEMEY_LAUNCHER{" SemeyLauncher"};
    static constexpr DataName INFILTRATORS{" Infiltrators"};
    static constexpr DataName STEALTH_BOMBER{" StealthBomber"};
    static constexpr DataName TSAR{" Tsar"};
    static constexpr DataName DIRTY_BOMB{" DirtyBomb"};
    static constexpr DataName HYPERSONIC{" Hypersonic"};
    static constexpr DataName IRON_DOME{" IronDome"};
    static constexpr DataName KALI_STORM{" KaliStorm"};
    static constexpr DataName DAMASCUS_BURNER{" DamascusBurner"};
    static constexpr DataName TRIDENT{" Trident"};
    static constexpr DataName SOLAR_LASER{" SolarLaser"};
    static constexpr DataName TUTORIAL{"Tutorial"};
    static constexpr DataName SUPERWEAPONS{"Superweapons"};
    static constexpr DataName MIGRATIONS{"Migrations"};
    // In declaration order: All[0] is CONSTRUCTION and All[33] is MIGRATIONS. The size is spelled
    // out, so a 35th entry does not compile until 34 is raised. A constant declared above but not
    // added to the list still compiles and is simply missed by loops over All.
    static constexpr std::array<DataName, 34> All{CONSTRUCTION,
                                                  SUPERPOWERS,
                                                  NATIONS,
                                                  BOTS,
                                                  INPUT,
                                                  ABILITIES,
                                                  GAME_SETTINGS,
                                                  DIPLOMACY,
                                                  INITIAL_VALUES,
                                                  MIGRATION_OTHERS,
                                                  ADS,
                                                  WORLD_POPULATION,
                                                  ROCKETS,
                                                  RESEARCH,
                                                  OFFENDERS,
                                                  DEFENDERS,
                                                  EFFECTS,
                                                  VARIABLES,
                                                  IRBMCHILDREN,
                                                  COBALT_BOMB,
                                                  SEMEY_LAUNCHER,
                                                  INFILTRATORS,
                                                  STEALTH_BOMBER,
                                                  TSAR,
                                                  DIRTY_BOMB,
                                                  HYPERSONIC,
                                                  IRON_DOME,
                                                  KALI_STORM,
                                                  DAMASCUS_BURNER,
                                                  TRIDENT,
                                                  SOLAR_LASER,
                                                  TUTORIAL,
                                                  SUPERWEAPONS,
                                                  MIGRATIONS};

    // The pattern for a table with a single instance: the instance has the same text as the table.
    // That lets the two-name Read serve it, since Read(CONSTRUCTION, DECONSTRUCTION_TIME) passes
    // the table name on as the instance id and so asks for " Construction", " Construction",
    // "Deconstruction Time".
    struct Construction {
        struct Instances {
            // Hides Tables::CONSTRUCTION inside this struct. Both hold the same text, blank
            // included, and must go on doing so, or the two-name Read would ask for an instance
            // that is not listed.
            static constexpr DataName CONSTRUCTION{" Construction"};
            static constexpr std::array<DataName, 1> All{CONSTRUCTION};
        };
        // Headers are the value names, the last part of the key. They have the same type as table
        // and instance names, so the compiler does not notice swapped arguments or a header taken
        // from another table's struct; such a mistake ends as a failed lookup.
        struct Headers {
            static constexpr DataName DECONSTRUCTION_TIME{"Deconstruction Time"};
            static constexpr std::array<DataName, 1> All{DECONSTRUCTION_TIME};
        };
    };

    // The instance count, not the number of headers, decides whether the short Read works: six
    // values hang on the one instance " Superpowers", and each is reached with the table name and
    // its header.
    struct Superpowers {
        struct Instances {
            static constexpr DataName SUPERPOWERS{" Superpowers"};
            static constexpr std::array<DataName, 1> All{SUPERPOWERS};
        };
        struct Headers {
            static constexpr DataName EXPANSION_TIME{"Expansion Time"};
            static constexpr DataName DEFAULT_ENEMY_SUPERPOWERS{"Default Enemy Superpowers"};
            static constexpr DataName MIN_ENEMIES_COUNT{"Min Enemies Count"};
            static constexpr DataName MAX_ENEMIES_COUNT{"Max Enemies Count"};
            // Written as one word, while the other five headers of this table have blanks between
            // their words. The constant looks the same in either case, because both spellings turn
            // into words joined by underscores.
            static constexpr DataName DRAVEL_MIN_ROCKETS{"DravelMinRockets"};
            static constexpr DataName MIN_ENEMIES_HARDCORE{"Min Enemies Hardcore"};
            static constexpr std::array<DataName, 6> All{EXPANSION_TIME,     DEFAULT_ENEMY_SUPERPOWERS,
                                                         MIN_ENEMIES_COUNT,  MAX_ENEMIES_COUNT,
                                                         DRAVEL_MIN_ROCKETS, MIN_ENEMIES_HARDCORE};
        };
    };

    // A single-instance table, read by table and header name alone. Three of its four headers are
    // spaced and one is not, so the spelling cannot be inferred from the neighbours.
    struct Nations {
        struct Instances {
            static constexpr DataName NATIONS{" Nations"};
            static constexpr std::array<DataName, 1> All{NATIONS};
        };
        struct Headers {
            static constexpr DataName MAX_SILO_CAPACITY{"Max Silo Capacity"};
            static constexpr DataName CAPITAL_HITPOINTS_MULTIPLIER{"Capital Hitpoints Multiplier"};
            static constexpr DataName DESTROYED_HITPOINTS_PENALTY{"Destroyed Hitpoints Penalty"};
            // Keeps the run-together text "ResearchDuration"; "Research Duration" would be a
            // different text and so a different key.
            static constexpr DataName RESEARCH_DURATION{"ResearchDuration"};
            static constexpr std::array<DataName, 4> All{MAX_SILO_CAPACITY, CAPITAL_HITPOINTS_MULTIPLIER,
                                                         DESTROYED_HITPOINTS_PENALTY, RESEARCH_DURATION};
        };
    };

    // All seventeen values belong to one instance, so they are settings shared by whatever reads
    // this table and not values per bot. Variants such as the hardcore one are separate headers,
    // which leaves the choice between them to the reader.
    struct Bots {
        struct Instances {
            static constexpr DataName BOTS{" Bots"};
            static constexpr std::array<DataName, 1> All{BOTS};
        };
        struct Headers {
            static constexpr DataName ACTIONS_PER_MINUTE{"Actions Per Minute"};
            // A full header of its own and not a modifier of ACTIONS_PER_MINUTE: the two are
            // looked up under different keys, and a missing hardcore value does not fall back to
            // the plain one in DataRepository::Read.
            static constexpr DataName HARDCORE_ACTIONS_PER_MINUTE{"Hardcore Actions Per Minute"};
            static constexpr DataName PERCEPTIONS_PER_MINUTE{"Perceptions Per Minute"};
            static constexpr DataName RATIO_DESTRUCTION_CAUSING_SURRENDER{
                "Ratio Destruction Causing Surrender"};
            static constexpr DataName RATIO_STRENGTH_OF_LEADER_CAUSING_SURRENDER{
                "Ratio Strength Of Leader Causing Surrender"};
            static constexpr DataName RATIO_SIZE_REDUCTION_CAUSING_SURRENDER{
                "Ratio Size Reduction Causing Surrender"};
            static constexpr DataName EARLY_GAME_LENGTH{"Early Game Length"};
            // Independent of EARLY_GAME_LENGTH as far as the store goes. Nothing here adds the two
            // or checks their order, so code that uses both must decide how they relate.
            static constexpr DataName EARLY_AND_MID_GAME_LENGTH{"Early And Mid Game Length"};
            static constexpr DataName MIN_AGGRESSIVE_DRAVEL_ROCKETS{"Min Aggressive Dravel Rockets"};
            static constexpr DataName MIN_DEFENSIVE_DRAVEL_ROCKETS{"Min Defensive Dravel Rockets"};
            static constexpr DataName COMMON_SENSE_MIN_NATIONS{"Common Sense Min Nations"};
            static constexpr DataName LATE_GAME_MIN_NATIONS{"Late Game Min Nations"};
            // The common-sense and late-game headers are not a full set of pairs. Nations and
            // rockets ratio exist in both forms, but the research ratio has the common-sense form
            // only, so there is no LATE_GAME constant to pick for it.
            static constexpr DataName COMMON_SENSE_MIN_RESEARCH_RATIO{"Common Sense Min Research Ratio"};
            static constexpr DataName COMMON_SENSE_MIN_ROCKETS_RATIO{"Common Sense Min Rockets Ratio"};
            static constexpr DataName LATE_GAME_MIN_ROCKETS_RATIO{"Late Game Min Rockets Ratio"};
            static constexpr DataName PACT_ATTACK_INCENTIVE{"Pact Attack Incentive"};
            static constexpr DataName PACT_ATTACK_TIMEOUT{"Pact Attack Timeout"};
            // Seventeen entries in declaration order, from ACTIONS_PER_MINUTE at index 0 to
            // PACT_ATTACK_TIMEOUT at index 16. A new header needs its constant, its entry here and
            // the size 18.
            static constexpr std::array<DataName, 17> All{ACTIONS_PER_MINUTE,
                                                          HARDCORE_ACTIONS_PER_MINUTE,
                                                          PERCEPTIONS_PER_MINUTE,
                                                          RATIO_DESTRUCTION_CAUSING_SURRENDER,
                                                          RATIO_STRENGTH_OF_LEADER_CAUSING_SURRENDER,
                                                          RATIO_SIZE_REDUCTION_CAUSING_SURRENDER,
                                                          EARLY_GAME_LENGTH,
                                                          EARLY_AND_MID_GAME_LENGTH,
                                                          MIN_AGGRESSIVE_DRAVEL_ROCKETS,
                                                          MIN_DEFENSIVE_DRAVEL_ROCKETS,
                                                          COMMON_SENSE_MIN_NATIONS,
                                                          LATE_GAME_MIN_NATIONS,
                                                          COMMON_SENSE_MIN_RESEARCH_RATIO,
                                                          COMMON_SENSE_MIN_ROCKETS_RATIO,
                                                          LATE_GAME_MIN_ROCKETS_RATIO,
                                                          PACT_ATTACK_INCENTIVE,
                                                          PACT_ATTACK_TIMEOUT};
        };
    };

    // Single-instance table whose three headers are all spaced. The times and the distance are
    // plain names here; their units are not stated, so take them from the code that reads the
    // values.
    struct Input {
        struct Instances {
            static constexpr DataName INPUT{" Input"};
            static constexpr std::array<DataName, 1> All{INPUT};
        };
        struct Headers {
            static constexpr DataName ATTACK_CONFIRM_TIME{"Attack Confirm Time"};
            static constexpr DataName DRAVEL_CONFIRM_TIME{"Dravel Confirm Time"};
            static constexpr DataName ATTACK_CONFIRM_DISTANCE{"Attack Confirm Distance"};
            static constexpr std::array<DataName, 3> All{ATTACK_CONFIRM_TIME, DRAVEL_CONFIRM_TIME,
                                                         ATTACK_CONFIRM_DISTANCE};
        };
    };

    // Scan and Dravel each have their own cooldown header, because one instance holds the values
    // of both abilities and the header text is all that tells them apart.
    struct Abilities {
        struct Instances {
            static constexpr DataName ABILITIES{" Abilities"};
            static constexpr std::array<DataName, 1> All{ABILITIES};
        };
        struct Headers {
            static constexpr DataName SCAN_TIME{"Scan Time"};
            static constexpr DataName SCAN_COOLDOWN{"Scan Cooldown"};
            // The ability's name is part of the text. "Dravel Spread Degrees" is therefore not
            // interchangeable with the plain "Spread Degrees" that Irbmchildren and SemeyLauncher
            // use.
            static constexpr DataName DRAVEL_SPREAD_DEGREES{"Dravel Spread Degrees"};
            static constexpr DataName DRAVEL_COOLDOWN{"Dravel Cooldown"};
            static constexpr std::array<DataName, 4> All{SCAN_TIME, SCAN_COOLDOWN, DRAVEL_SPREAD_DEGREES,
                                                         DRAVEL_COOLDOWN};
        };
    };

    // The text " Game Settings" has two blanks, one leading and one between the words. The type
    // name drops both and the constant turns only the inner one into an underscore.
    struct GameSettings {
        struct Instances {
            static constexpr DataName GAME_SETTINGS{" Game Settings"};
            static constexpr std::array<DataName, 1> All{GAME_SETTINGS};
        };
        struct Headers {
            static constexpr DataName BASE_FAST_FORWARD{"Base Fast Forward"};
            static constexpr std::array<DataName, 1> All{BASE_FAST_FORWARD};
        };
    };

    // The table's name starts with a blank, yet its three headers are written without any. A blank
    // in the table name therefore says nothing about how its headers are spelled.
    struct Diplomacy {
        struct Instances {
            static constexpr DataName DIPLOMACY{" Diplomacy"};
            static constexpr std::array<DataName, 1> All{DIPLOMACY};
        };
        struct Headers {
            static constexpr DataName MAX_TREATY_MEMBERS{"MaxTreatyMembers"};
            static constexpr DataName TALKS_DURATION{"TalksDuration"};
            static constexpr DataName MAX_NATION_DIFFERENCE{"MaxNationDifference"};
            static constexpr std::array<DataName, 3> All{MAX_TREATY_MEMBERS, TALKS_DURATION,
                                                         MAX_NATION_DIFFERENCE};
        };
    };

    // Has no leading blank but still a single instance named after the table, so the two-name Read
    // works here too. What matters for that call is the equal text, not the blank.
    struct InitialValues {
        struct Instances {
            static constexpr DataName INITIAL_VALUES{"InitialValues"};
            static constexpr std::array<DataName, 1> All{INITIAL_VALUES};
        };
        struct Headers {
            static constexpr DataName INITIAL_SUPERPOWERS{"InitialSuperpowers"};
            static constexpr DataName INITIAL_SUPERWEAPONS{"InitialSuperweapons"};
            // The two Mail headers mirror the two Initial ones, with separate keys for superpowers
            // and superweapons. A change to one pair does not touch the other.
            static constexpr DataName MAIL_SUPERPOWERS{"MailSuperpowers"};
            static constexpr DataName MAIL_SUPERWEAPONS{"MailSuperweapons"};
            static constexpr std::array<DataName, 4> All{INITIAL_SUPERPOWERS, INITIAL_SUPERWEAPONS,
                                                         MAIL_SUPERPOWERS, MAIL_SUPERWEAPONS};
        };
    };

    // Single-instance companion in form to Migrations: every header in both tables ends in "Key",
    // but here the values belong to the table as a whole, while Migrations has them once per
    // instance.
    struct MigrationOthers {
        struct Instances {
            static constexpr DataName MIGRATION_OTHERS{"MigrationOthers"};
            static constexpr std::array<DataName, 1> All{MIGRATION_OTHERS};
        };
        struct Headers {
            static constexpr DataName WORLD_PEACE_KEY{"WorldPeaceKey"};
            // A digit stays attached to the word before it, so "Win8Key" becomes WIN8_KEY and not
            // WIN_8_KEY. The three Win headers are separate names; there is no array of them alone
            // to index by 8, 9 or 10.
            static constexpr DataName WIN8_KEY{"Win8Key"};
            static constexpr DataName WIN9_KEY{"Win9Key"};
            static constexpr DataName WIN10_KEY{"Win10Key"};
            static constexpr DataName MAIL_SUBMISSION_KEY{"MailSubmissionKey"};
            static constexpr std::array<DataName, 5> All{WORLD_PEACE_KEY, WIN8_KEY, WIN9_KEY, WIN10_KEY,
                                                         MAIL_SUBMISSION_KEY};
        };
    };

    // One instance and one header, so the names listed here describe a single value: Read(ADS,
    // BONUS_RESEARCH_COUNT) is the whole use of the table.
    struct Ads {
        struct Instances {
            static constexpr DataName ADS{"Ads"};
            static constexpr std::array<DataName, 1> All{ADS};
        };
        struct Headers {
            static constexpr DataName BONUS_RESEARCH_COUNT{"BonusResearchCount"};
            static constexpr std::array<DataName, 1> All{BONUS_RESEARCH_COUNT};
        };
    };

    // Table, instance and header all have the text "WorldPopulation". The key is still made of
    // three parts, so the value is read with the name in each place, or twice with the two-name
    // Read.
    struct WorldPopulation {
        struct Instances {
            static constexpr DataName WORLD_POPULATION{"WorldPopulation"};
            static constexpr std::array<DataName, 1> All{WORLD_POPULATION};
        };
        struct Headers {
            // Hides Tables::WORLD_POPULATION within this struct, and has the same text as it. Keep
            // it even so: the header must be found through Headers like that of any other table.
            static constexpr DataName WORLD_POPULATION{"WorldPopulation"};
            static constexpr std::array<DataName, 1> All{WORLD_POPULATION};
        };
    };

    // The first table here with several instances. None of them is called "Rockets", so the
    // two-name Read, which would ask for an instance of that name, does not fit; pass the instance
    // as well, for example ROCKETS, Instances::ICBM, Headers::COOLDOWN.
    struct Rockets {
        struct Instances {
            static constexpr DataName CRUISE{"Cruise"};
            static constexpr DataName IRBM{"IRBM"};
            static constexpr DataName ICBM{"ICBM"};
            static constexpr DataName IRBM_CHILD{"IRBM_CHILD"};
            // Hides Tables::TSAR, whose text is " Tsar" with a blank. If this constant were
            // removed but its entry in All kept, the entry would still compile, because the lookup
            // would go on to the outer scope and pick up the blank version. The same holds for the
            // other instances that share a name with a table constant, such as DIRTY_BOMB and
            // COBALT_BOMB.
            static constexpr DataName TSAR{"Tsar"};
            static constexpr DataName DIRTY_BOMB{"DirtyBomb"};
            static constexpr DataName COBALT_BOMB{"CobaltBomb"};
            static constexpr DataName STEALTH_BOMBER{"StealthBomber"};
            static constexpr DataName INFILTRATORS{"Infiltrators"};
            static constexpr DataName HYPERSONIC_MISSILE{"HypersonicMissile"};
            static constexpr DataName SEMEY_CHILD{"Semey_CHILD"};
            // The one rocket listed here that Offenders does not list; Defenders has it instead.
            // Code that walks these instances and reads offender values for each would get an
            // empty record for it, unless the data holds more than these names.
            static constexpr DataName IRON_DOME_CHILD{"IronDome_CHILD"};
            // The order is that of the declarations and is not shared with Offenders: index 2 is
            // ICBM here but IRBM_CHILD there. Match rows of the two tables by name, not by index.
            static constexpr std::array<DataName, 12> All{
                CRUISE,      IRBM,           ICBM,         IRBM_CHILD,         TSAR,        DIRTY_BOMB,
                COBALT_BOMB, STEALTH_BOMBER, INFILTRATORS, HYPERSONIC_MISSILE, SEMEY_CHILD, IRON_DOME_CHILD};
        };
        struct Headers {
            static constexpr DataName LOC_KEY{"LocKey"};
            static constexpr DataName COOLDOWN{"Cooldown"};
            // Written "BuildTime" here, as in the KaliStorm, DamascusBurner, Trident and
            // SolarLaser tables, but "Build Time" in the tables from CobaltBomb to IronDome. The
            // constant is called BUILD_TIME in all of them, so one borrowed from the wrong struct
            // compiles and then asks for the wrong text.
            static constexpr DataName BUILD_TIME{"BuildTime"};
            static constexpr std::array<DataName, 3> All{LOC_KEY, COOLDOWN, BUILD_TIME};
        };
    };

    // Twenty numbered instances and two superweapon ones, each with up to eight values. The same
    // 22 instance names recur in Effects, so one name can be used to read both tables.
    struct Research {
        struct Instances {
            // The text starts with a digit, which an identifier cannot, hence the underscore in
            // front. That underscore is not part of the text: the instance to ask for is
            // "09_TN_0". An underscore followed by a digit is allowed for a class member; it is
            // reserved only in the global namespace.
            static constexpr DataName _09_TN_0{"09_TN_0"};
            static constexpr DataName _09_TN_1{"09_TN_1"};
            static constexpr DataName _09_TN_2{"09_TN_2"};
            static constexpr DataName _09_TN_3{"09_TN_3"};
            static constexpr DataName _09_TN_4{"09_TN_4"};
            static constexpr DataName _09_TN_5{"09_TN_5"};
            static constexpr DataName _09_TN_6{"09_TN_6"};
            static constexpr DataName _09_TN_7{"09_TN_7"};
            static constexpr DataName _09_TN_8{"09_TN_8"};
            static constexpr DataName _09_TN_9{"09_TN_9"};
            // Follows 9 because the list is in numeric order. Sorting the texts would put
            // "09_TN_10" straight after "09_TN_1", and would break the match between number and
            // index in All.
            static constexpr DataName _09_TN_10{"09_TN_10"};
            static constexpr DataName _09_TN_11{"09_TN_11"};
            static constexpr DataName _09_TN_12{"09_TN_12"};
            static constexpr DataName _09_TN_13{"09_TN_13"};
            static constexpr DataName _09_TN_14{"09_TN_14"};
            static constexpr DataName _09_TN_15{"09_TN_15"};
            static constexpr DataName _09_TN_16{"09_TN_16"};
            static constexpr DataName _09_TN_17{"09_TN_17"};
            static constexpr DataName _09_TN_18{"09_TN_18"};
            static constexpr DataName _09_TN_19{"09_TN_19"};
            static constexpr DataName SUPERWEAPON_1{"SUPERWEAPON_1"};
            static constexpr DataName SUPERWEAPON_2{"SUPERWEAPON_2"};
            // For the numbered instances the index equals the number at the end of the name:
            // All[7] is _09_TN_7 and All[19] is _09_TN_19. The superweapon entries follow at 20
            // and 21, so a new numbered instance placed before them would move both.
            static constexpr std::array<DataName, 22> All{
                _09_TN_0,  _09_TN_1,  _09_TN_2,  _09_TN_3,  _09_TN_4,      _09_TN_5,     _09_TN_6,  _09_TN_7,
                _09_TN_8,  _09_TN_9,  _09_TN_10, _09_TN_11, _09_TN_12,     _09_TN_13,    _09_TN_14, _09_TN_15,
                _09_TN_16, _09_TN_17, _09_TN_18, _09_TN_19, SUPERWEAPON_1, SUPERWEAPON_2};
        };
        // OFFENSE, DEFENSE and PRODUCTION are three separate headers. Superweapons has a similar
        // trio, but its first is "Attack" and not "Offense", so headers cannot be carried over
        // from one table to the other as a set.
        struct Headers {
            static constexpr DataName DESC{"Desc"};
            static constexpr DataName TREE{"Tree"};
            static constexpr DataName LEVEL{"Level"};
            static constexpr DataName BUTTON_ID{"ButtonId"};
            static constexpr DataName REQUIREMENT{"Requirement"};
            static constexpr DataName OFFENSE{"Offense"};
            static constexpr DataName DEFENSE{"Defense"};
            static constexpr DataName PRODUCTION{"Production"};
            static constexpr std::array<DataName, 8> All{DESC,        TREE,    LEVEL,   BUTTON_ID,
                                                         REQUIREMENT, OFFENSE, DEFENSE, PRODUCTION};
        };
    };

    // Lists eleven of the twelve Rockets instances and adds seven: KaliStorm, the two Damascus
    // names, the three Trident names and SolarLaser. Those seven have no listed row in Rockets, so
    // a cooldown or build time for them is not to be looked up there.
    struct Offenders {
        struct Instances {
            static constexpr DataName CRUISE{"Cruise"};
            static constexpr DataName IRBM{"IRBM"};
            // Comes before ICBM, unlike in Rockets, which is why positions in the two All arrays
            // do not correspond.
            static constexpr DataName IRBM_CHILD{"IRBM_CHILD"};
            static constexpr DataName ICBM{"ICBM"};
            static constexpr DataName TSAR{"Tsar"};
            static constexpr DataName DIRTY_BOMB{"DirtyBomb"};
            static constexpr DataName COBALT_BOMB{"CobaltBomb"};
            static constexpr DataName STEALTH_BOMBER{"StealthBomber"};
            static constexpr DataName INFILTRATORS{"Infiltrators"};
            static constexpr DataName HYPERSONIC_MISSILE{"HypersonicMissile"};
            static constexpr DataName SEMEY_CHILD{"Semey_CHILD"};
            static constexpr DataName KALI_STORM{"KaliStorm"};
            // The instance is "Damascus", while the table with the detailed settings is "
            // DamascusBurner". Here the two names differ by more than the blank, so one cannot be
            // made from the other by adding or trimming it.
            static constexpr DataName DAMASCUS{"Damascus"};
            static constexpr DataName DAMASCUS_CHILD{"Damascus_CHILD"};
            static constexpr DataName TRIDENT{"Trident"};
            static constexpr DataName TRIDENT_CHILD{"Trident_CHILD"};
            // The suffix _DECOY sets this row apart from Trident and Trident_CHILD. The three are
            // unrelated keys to the store: reading the decoy does not fall back to the values of
            // its namesakes.
            static constexpr DataName TRIDENT_DECOY{"Trident_DECOY"};
            static constexpr DataName SOLAR_LASER{"SolarLaser"};
            static constexpr std::array<DataName, 18> All{
                CRUISE,        IRBM,          IRBM_CHILD,     ICBM,           TSAR,
                DIRTY_BOMB,    COBALT_BOMB,   STEALTH_BOMBER, INFILTRATORS,   HYPERSONIC_MISSILE,
                SEMEY_CHILD,   KALI_STORM,    DAMASCUS,       DAMASCUS_CHILD, TRIDENT,
                TRIDENT_CHILD, TRIDENT_DECOY, SOLAR_LASER};
        };
        // The order is not grouped by meaning: MIN_GLOBE_RANGE is at index 1 of All and
        // MAX_GLOBE_RANGE at index 5. Ask for the limits by name and do not expect them side by
        // side.
        struct Headers {
            static constexpr DataName HIT_POINTS{"HitPoints"};
            static constexpr DataName MIN_GLOBE_RANGE{"MinGlobeRange"};
            static constexpr DataName IMPACT_RATIO{"ImpactRatio"};
            static constexpr DataName COUNTRY_DAMAGE{"CountryDamage"};
            static constexpr DataName DELIVERY_TIME{"DeliveryTime"};
            static constexpr DataName MAX_GLOBE_RANGE{"MaxGlobeRange"};
            static constexpr DataName EVADE_CHANCE{"EvadeChance"};
            static constexpr DataName TRAJECTORY{"Trajectory"};
            static constexpr std::array<DataName, 8> All{HIT_POINTS,     MIN_GLOBE_RANGE, IMPACT_RATIO,
                                                         COUNTRY_DAMAGE, DELIVERY_TIME,   MAX_GLOBE_RANGE,
                                                         EVADE_CHANCE,   TRAJECTORY};
        };
    };

    // Both instances are also rows of Rockets. Cruise is the only one that is an offender as well,
    // so its values are spread over several tables, and the table name in the key keeps them
    // apart.
    struct Defenders {
        struct Instances {
            static constexpr DataName CRUISE{"Cruise"};
            static constexpr DataName IRON_DOME_CHILD{"IronDome_CHILD"};
            static constexpr std::array<DataName, 2> All{CRUISE, IRON_DOME_CHILD};
        };
        struct Headers {
            static constexpr DataName DEFENSE_RANGE{"DefenseRange"};
            static constexpr DataName REACTION_TIME{"ReactionTime"};
            static constexpr DataName ROCKET_DAMAGE{"RocketDamage"};
            // The same text as the Offenders header. There is no clash, because ("Offenders",
            // "Cruise", "Trajectory") and ("Defenders", "Cruise", "Trajectory") differ in the
            // table part, and DataRepository::Read uses the hash and the text of all three parts.
            static constexpr DataName TRAJECTORY{"Trajectory"};
            static constexpr std::array<DataName, 4> All{DEFENSE_RANGE, REACTION_TIME, ROCKET_DAMAGE,
                                                         TRAJECTORY};
        };
    };

    // Repeats the Research instances name for name and in the same order, so an index into one
    // Instances::All gives the same name in the other. Nothing enforces this at compile time: an
    // instance added to one list has to be added to the other by hand for that to stay true.
    struct Effects {
        struct Instances {
            static constexpr DataName _09_TN_0{"09_TN_0"};
            static constexpr DataName _09_TN_1{"09_TN_1"};
            static constexpr DataName _09_TN_2{"09_TN_2"};
            static constexpr DataName _09_TN_3{"09_TN_3"};
            static constexpr DataName _09_TN_4{"09_TN_4"};
            static constexpr DataName _09_TN_5{"09_TN_5"};
            static constexpr DataName _09_TN_6{"09_TN_6"};
            static constexpr DataName _09_TN_7{"09_TN_7"};
            static constexpr DataName _09_TN_8{"09_TN_8"};
            static constexpr DataName _09_TN_9{"09_TN_9"};
            static constexpr DataName _09_TN_10{"09_TN_10"};
            static constexpr DataName _09_TN_11{"09_TN_11"};
            static constexpr DataName _09_TN_12{"09_TN_12"};
            static constexpr DataName _09_TN_13{"09_TN_13"};
            static constexpr DataName _09_TN_14{"09_TN_14"};
            static constexpr DataName _09_TN_15{"09_TN_15"};
            static constexpr DataName _09_TN_16{"09_TN_16"};
            static constexpr DataName _09_TN_17{"09_TN_17"};
            static constexpr DataName _09_TN_18{"09_TN_18"};
            static constexpr DataName _09_TN_19{"09_TN_19"};
            static constexpr DataName SUPERWEAPON_1{"SUPERWEAPON_1"};
            static constexpr DataName SUPERWEAPON_2{"SUPERWEAPON_2"};
            static constexpr std::array<DataName, 22> All{
                _09_TN_0,  _09_TN_1,  _09_TN_2,  _09_TN_3,  _09_TN_4,      _09_TN_5,     _09_TN_6,  _09_TN_7,
                _09_TN_8,  _09_TN_9,  _09_TN_10, _09_TN_11, _09_TN_12,     _09_TN_13,    _09_TN_14, _09_TN_15,
                _09_TN_16, _09_TN_17, _09_TN_18, _09_TN_19, SUPERWEAPON_1, SUPERWEAPON_2};
        };
        // KEY, TYPE and VALUE are names of values like any others. KEY is not the store's own
        // lookup key, which is built from the table, instance and header names.
        struct Headers {
            static constexpr DataName KEY{"Key"};
            static constexpr DataName TYPE{"Type"};
            static constexpr DataName VALUE{"Value"};
            static constexpr std::array<DataName, 3> All{KEY, TYPE, VALUE};
        };
    };

    // Each instance is one variable and the headers describe it, so the variable goes in the
    // middle of the key: VARIABLES, Instances::FOG_OF_WAR, Headers::VALUE. No instance is named
    // after the table, so the two-name Read does not fit.
    struct Variables {
        struct Instances {
            static constexpr DataName CRUISE{"Cruise"};
            static constexpr DataName SILO_CAPACITY{"SiloCapacity"};
            static constexpr DataName FOG_OF_WAR{"FogOfWar"};
            static constexpr DataName TACTICAL_HIGHLIGHT{"TacticalHighlight"};
            static constexpr DataName WARNINGS{"Warnings"};
            static constexpr DataName STATUS_COLORING{"StatusColoring"};
            static constexpr DataName TRAJECTORIES{"Trajectories"};
            static constexpr DataName MENU_TIMESCALE{"MenuTimescale"};
            // A row of its own beside CRUISE. The shared beginning has no effect, since whole
            // names are looked up and not prefixes.
            static constexpr DataName CRUISE_BUILD_INCREMENT{"CruiseBuildIncrement"};
            static constexpr DataName AUTO_DEFEND{"AutoDefend"};
            static constexpr DataName IRBM{"IRBM"};
            static constexpr DataName ICBM{"ICBM"};
            static constexpr DataName EXPAND_MULTIPLIER{"ExpandMultiplier"};
            static constexpr DataName HITPOINTS_MULTIPLIER{"HitpointsMultiplier"};
            static constexpr DataName COOLDOWN_REDUCTION{"CooldownReduction"};
            // The text is "Superweapon_1" in mixed case, whereas the SUPERWEAPON_1 of Research and
            // Effects is written in capitals. The constants look identical, so take the one that
            // belongs to the table being read.
            static constexpr DataName SUPERWEAPON_1{"Superweapon_1"};
            static constexpr DataName SUPERWEAPON_2{"Superweapon_2"};
            static constexpr std::array<DataName, 17> All{CRUISE,
                                                          SILO_CAPACITY,
                                                          FOG_OF_WAR,
                                                          TACTICAL_HIGHLIGHT,
                                                          WARNINGS,
                                                          STATUS_COLORING,
                                                          TRAJECTORIES,
                                                          MENU_TIMESCALE,
                                                          CRUISE_BUILD_INCREMENT,
                                                          AUTO_DEFEND,
                                                          IRBM,
                                                          ICBM,
                                                          EXPAND_MULTIPLIER,
                                                          HITPOINTS_MULTIPLIER,
                                                          COOLDOWN_REDUCTION,
                                                          SUPERWEAPON_1,
                                                          SUPERWEAPON_2};
        };
        // Shares TYPE and VALUE with Effects, text included, but has no KEY. Code that handles
        // rows of both tables alike can read these two headers from either, and must not expect
        // the third here.
        struct Headers {
            static constexpr DataName TYPE{"Type"};
            static constexpr DataName VALUE{"Value"};
            static constexpr std::array<DataName, 2> All{TYPE, VALUE};
        };
    };

    // The type name follows the constant IRBMCHILDREN and so has one capital only. This table
    // describes the children as a group, under one instance; the values for the single child
    // rocket are under "IRBM_CHILD" in Rockets and Offenders.
    struct Irbmchildren {
        struct Instances {
            static constexpr DataName IRBMCHILDREN{" IRBMChildren"};
            static constexpr std::array<DataName, 1> All{IRBMCHILDREN};
        };
        struct Headers {
            static constexpr DataName COUNT{"Count"};
            static constexpr DataName TRIGGER_POINT{"Trigger Point"};
            // SemeyLauncher has a header with the same text. The values stay independent, as the
            // table name is part of the key.
            static constexpr DataName SPREAD_DEGREES{"Spread Degrees"};
            static constexpr std::array<DataName, 3> All{COUNT, TRIGGER_POINT, SPREAD_DEGREES};
        };
    };

    // The first of the single-instance tables that go with a superweapon. Its instance is "
    // CobaltBomb" with the blank, so Instances::COBALT_BOMB from Rockets or Superweapons cannot
    // stand in for it.
    struct CobaltBomb {
        struct Instances {
            static constexpr DataName COBALT_BOMB{" CobaltBomb"};
            static constexpr std::array<DataName, 1> All{COBALT_BOMB};
        };
        struct Headers {
            static constexpr DataName COBALT_DURATION{"Cobalt Duration"};
            static constexpr DataName BUILD_TIME{"Build Time"};
            static constexpr std::array<DataName, 2> All{COBALT_DURATION, BUILD_TIME};
        };
    };

    // The launcher and what it launches are named apart: this table and the Superweapons row say
    // "SemeyLauncher", while Rockets and Offenders list "Semey_CHILD". Combining their values
    // takes both names.
    struct SemeyLauncher {
        struct Instances {
            static constexpr DataName SEMEY_LAUNCHER{" SemeyLauncher"};
            static constexpr std::array<DataName, 1> All{SEMEY_LAUNCHER};
        };
        struct Headers {
            static constexpr DataName ROCKET_AMOUNT{"Rocket Amount"};
            static constexpr DataName PREPARE_TIME{"Prepare Time"};
            static constexpr DataName SHOOT_TIME{"Shoot Time"};
            static constexpr DataName SPREAD_DEGREES{"Spread Degrees"};
            static constexpr DataName BUILD_TIME{"Build Time"};
            static constexpr std::array<DataName, 5> All{ROCKET_AMOUNT, PREPARE_TIME, SHOOT_TIME,
                                                         SPREAD_DEGREES, BUILD_TIME};
        };
    };

    // Reading by the table name and a header is enough, as the instance repeats " Infiltrators".
    // The unblanked "Infiltrators" in Rockets, Offenders and Superweapons leads to other rows.
    struct Infiltrators {
        struct Instances {
            static constexpr DataName INFILTRATORS{" Infiltrators"};
            static constexpr std::array<DataName, 1> All{INFILTRATORS};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"Build Time"};
            static constexpr DataName PODS_CONQUER_DELAY{"Pods Conquer Delay"};
            static constexpr std::array<DataName, 2> All{BUILD_TIME, PODS_CONQUER_DELAY};
        };
    };

    // Has a build time as its only header. Rockets names a build time for "StealthBomber" too,
    // under the unspaced header, and the store keeps the two as separate values without comparing
    // them.
    struct StealthBomber {
        struct Instances {
            static constexpr DataName STEALTH_BOMBER{" StealthBomber"};
            static constexpr std::array<DataName, 1> All{STEALTH_BOMBER};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"Build Time"};
            static constexpr std::array<DataName, 1> All{BUILD_TIME};
        };
    };

    // Two build times can be asked for under similar names: " Tsar", " Tsar", "Build Time" here,
    // and "Rockets", "Tsar", "BuildTime" there. They differ in all three parts, so be sure which
    // one a caller means before changing it.
    struct Tsar {
        struct Instances {
            static constexpr DataName TSAR{" Tsar"};
            static constexpr std::array<DataName, 1> All{TSAR};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"Build Time"};
            static constexpr std::array<DataName, 1> All{BUILD_TIME};
        };
    };

    // Same shape as Tsar, but a type of its own. The constants are repeated per table and not
    // shared, so renaming a header in one leaves the others as they were.
    struct DirtyBomb {
        struct Instances {
            static constexpr DataName DIRTY_BOMB{" DirtyBomb"};
            static constexpr std::array<DataName, 1> All{DIRTY_BOMB};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"Build Time"};
            static constexpr std::array<DataName, 1> All{BUILD_TIME};
        };
    };

    // The table is " Hypersonic", but the instance in Rockets, Offenders and Superweapons is
    // "HypersonicMissile". As with Damascus, adding a blank to the instance name does not lead to
    // this table.
    struct Hypersonic {
        struct Instances {
            static constexpr DataName HYPERSONIC{" Hypersonic"};
            static constexpr std::array<DataName, 1> All{HYPERSONIC};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"Build Time"};
            static constexpr std::array<DataName, 1> All{BUILD_TIME};
        };
    };

    // The Superweapons row is "IronDome", while Rockets and Defenders list "IronDome_CHILD". The
    // values here belong to the dome's own table and are read without naming either of those.
    struct IronDome {
        struct Instances {
            static constexpr DataName IRON_DOME{" IronDome"};
            static constexpr std::array<DataName, 1> All{IRON_DOME};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"Build Time"};
            static constexpr DataName DURATION{"Duration"};
            static constexpr DataName RADIUS{"Radius"};
            // Spelled without a blank, although BUILD_TIME in the same list is "Build Time". Both
            // forms occur within this one table.
            static constexpr DataName SHOT_COOLDOWN{"ShotCooldown"};
            static constexpr std::array<DataName, 4> All{BUILD_TIME, DURATION, RADIUS, SHOT_COOLDOWN};
        };
    };

    // DURATION and RADIUS have the same texts as in IronDome, but stand in the opposite order, so
    // the same index means something different in the two All arrays: index 1 is DURATION there
    // and RADIUS here.
    struct KaliStorm {
        struct Instances {
            static constexpr DataName KALI_STORM{" KaliStorm"};
            static constexpr std::array<DataName, 1> All{KALI_STORM};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"BuildTime"};
            static constexpr DataName RADIUS{"Radius"};
            static constexpr DataName DURATION{"Duration"};
            static constexpr std::array<DataName, 3> All{BUILD_TIME, RADIUS, DURATION};
        };
    };

    // From this table on, the BUILD_TIME of each superweapon table is the unspaced "BuildTime", as
    // it already is in KaliStorm.
    struct DamascusBurner {
        struct Instances {
            static constexpr DataName DAMASCUS_BURNER{" DamascusBurner"};
            static constexpr std::array<DataName, 1> All{DAMASCUS_BURNER};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"BuildTime"};
            static constexpr DataName SPLIT_PROGRESS{"SplitProgress"};
            static constexpr DataName CHILDREN_COUNT{"ChildrenCount"};
            static constexpr DataName CHILD_ANGLE_VARIATION{"ChildAngleVariation"};
            // The initial and the consequent burning durations are read under separate headers.
            // One does not replace the other when it is missing; the store returns an empty record
            // for the absent one.
            static constexpr DataName INITIAL_BURNING_DURATION{"InitialBurningDuration"};
            static constexpr DataName CONSEQUENT_BURNING_DURATION{"ConsequentBurningDuration"};
            static constexpr DataName EXPLOSIONS_TO_DESTROY_NATION{"ExplosionsToDestroyNation"};
            static constexpr DataName CHILD_TRAVEL_TIME_VARIATION{"ChildTravelTimeVariation"};
            static constexpr std::array<DataName, 8> All{BUILD_TIME,
                                                         SPLIT_PROGRESS,
                                                         CHILDREN_COUNT,
                                                         CHILD_ANGLE_VARIATION,
                                                         INITIAL_BURNING_DURATION,
                                                         CONSEQUENT_BURNING_DURATION,
                                                         EXPLOSIONS_TO_DESTROY_NATION,
                                                         CHILD_TRAVEL_TIME_VARIATION};
        };
    };

    // Attacks and decoys are counted under separate headers, and Offenders has separate rows for
    // them as well, "Trident_CHILD" and "Trident_DECOY". The link between a count here and a row
    // there is made by the reading code, not by these names.
    struct Trident {
        struct Instances {
            static constexpr DataName TRIDENT{" Trident"};
            static constexpr std::array<DataName, 1> All{TRIDENT};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"BuildTime"};
            static constexpr DataName FLIGHT_TIME{"FlightTime"};
            static constexpr DataName SETUP_TIME{"SetupTime"};
            static constexpr DataName MISSILES_RANGE{"MissilesRange"};
            static constexpr DataName ATTACKS_COUNT{"AttacksCount"};
            static constexpr DataName DECOYS_COUNT{"DecoysCount"};
            static constexpr DataName SHOOT_DELAY{"ShootDelay"};
            // The two altitude headers are distinct keys with no order enforced between them, so a
            // reader must cope with a final altitude above or below the initial one.
            static constexpr DataName INITIAL_ALTITUDE{"InitialAltitude"};
            static constexpr DataName FINAL_ALTITUDE{"FinalAltitude"};
            static constexpr std::array<DataName, 9> All{BUILD_TIME,     FLIGHT_TIME,      SETUP_TIME,
                                                         MISSILES_RANGE, ATTACKS_COUNT,    DECOYS_COUNT,
                                                         SHOOT_DELAY,    INITIAL_ALTITUDE, FINAL_ALTITUDE};
        };
    };

    // Shares "BuildTime" and "SetupTime" with Trident by text only. The eight values sit under the
    // one instance " SolarLaser", so the two-name Read reaches each of them.
    struct SolarLaser {
        struct Instances {
            static constexpr DataName SOLAR_LASER{" SolarLaser"};
            static constexpr std::array<DataName, 1> All{SOLAR_LASER};
        };
        struct Headers {
            static constexpr DataName BUILD_TIME{"BuildTime"};
            static constexpr DataName SETUP_TIME{"SetupTime"};
            static constexpr DataName TICK_INTERVAL{"TickInterval"};
            static constexpr DataName ATTACK_LENGTH_DEGREES{"AttackLengthDegrees"};
            static constexpr DataName TARGET_ALTITUDE{"TargetAltitude"};
            // DAMAGE and DAMAGE_RADIUS are matched as whole names, so the shorter one does not
            // also find the longer.
            static constexpr DataName DAMAGE{"Damage"};
            static constexpr DataName DAMAGE_RADIUS{"DamageRadius"};
            static constexpr DataName MOVE_SPEED{"MoveSpeed"};
            static constexpr std::array<DataName, 8> All{
                BUILD_TIME,      SETUP_TIME, TICK_INTERVAL, ATTACK_LENGTH_DEGREES,
                TARGET_ALTITUDE, DAMAGE,     DAMAGE_RADIUS, MOVE_SPEED};
        };
    };

    // Each instance is one tutorial entry and NEXT is the only header, so a read takes the table,
    // the entry and NEXT. The order of All is the order of declaration; the text of NEXT comes
    // from the data, so do not assume that the two agree.
    struct Tutorial {
        struct Instances {
            static constexpr DataName WELCOME{"Welcome"};
            // Numbered entries start at 1 and the digit belongs to the text. There is no plain
            // "Controls", so the number cannot be left off.
            static constexpr DataName CONTROLS1{"Controls1"};
            static constexpr DataName CONTROLS2{"Controls2"};
            static constexpr DataName BUILD{"Build"};
            static constexpr DataName ATTACK1{"Attack1"};
            static constexpr DataName ATTACK2{"Attack2"};
            static constexpr DataName TIME{"Time"};
            static constexpr DataName DEFEND1{"Defend1"};
            static constexpr DataName DEFEND2{"Defend2"};
            static constexpr DataName EXPAND1{"Expand1"};
            static constexpr DataName EXPAND2{"Expand2"};
            static constexpr DataName RESEARCH1{"Research1"};
            static constexpr DataName RESEARCH2{"Research2"};
            // Hides Tables::SUPERWEAPONS inside this struct and has the same text. In a key the
            // position tells them apart: as first name it is the table, as second name this entry.
            static constexpr DataName SUPERWEAPONS{"Superweapons"};
            static constexpr DataName CAPITAL_NATIONS{"CapitalNations"};
            static constexpr DataName DEBUILD{"Debuild"};
            static constexpr DataName DRAVEL1{"Dravel1"};
            static constexpr DataName DRAVEL2{"Dravel2"};
            static constexpr DataName ALLIANCES{"Alliances"};
            static constexpr DataName LOAD{"Load"};
            static constexpr DataName UNLOCKABLES{"Unlockables"};
            static constexpr DataName THANK_YOU{"ThankYou"};
            static constexpr std::array<DataName, 22> All{
                WELCOME,   CONTROLS1,    CONTROLS2,       BUILD,    ATTACK1, ATTACK2,
                TIME,      DEFEND1,      DEFEND2,         EXPAND1,  EXPAND2, RESEARCH1,
                RESEARCH2, SUPERWEAPONS, CAPITAL_NATIONS, DEBUILD,  DRAVEL1, DRAVEL2,
                ALLIANCES, LOAD,         UNLOCKABLES,     THANK_YOU};
        };
        struct Headers {
            static constexpr DataName NEXT{"Next"};
            static constexpr std::array<DataName, 1> All{NEXT};
        };
    };

    // One row per superweapon, twelve in all. Ten of them share their text with an Offenders row;
    // "SemeyLauncher" and "IronDome" do not, because other tables list their _CHILD names instead.
    struct Superweapons {
        struct Instances {
            static constexpr DataName COBALT_BOMB{"CobaltBomb"};
            static constexpr DataName SEMEY_LAUNCHER{"SemeyLauncher"};
            static constexpr DataName DIRTY_BOMB{"DirtyBomb"};
            static constexpr DataName STEALTH_BOMBER{"StealthBomber"};
            static constexpr DataName TSAR{"Tsar"};
            static constexpr DataName HYPERSONIC_MISSILE{"HypersonicMissile"};
            static constexpr DataName DAMASCUS{"Damascus"};
            static constexpr DataName KALI_STORM{"KaliStorm"};
            static constexpr DataName IRON_DOME{"IronDome"};
            static constexpr DataName TRIDENT{"Trident"};
            static constexpr DataName SOLAR_LASER{"SolarLaser"};
            static constexpr DataName INFILTRATORS{"Infiltrators"};
            static constexpr std::array<DataName, 12> All{
                COBALT_BOMB, SEMEY_LAUNCHER, DIRTY_BOMB, STEALTH_BOMBER, TSAR,        HYPERSONIC_MISSILE,
                DAMASCUS,    KALI_STORM,     IRON_DOME,  TRIDENT,        SOLAR_LASER, INFILTRATORS};
        };
        // The first header is ATTACK, where Research has OFFENSE; DEFENSE and PRODUCTION have the
        // same text in both tables.
        struct Headers {
            static constexpr DataName ATTACK{"Attack"};
            static constexpr DataName DEFENSE{"Defense"};
            static constexpr DataName PRODUCTION{"Production"};
            static constexpr std::array<DataName, 3> All{ATTACK, DEFENSE, PRODUCTION};
        };
    };

    // Twelve instances with the same four headers, so a read names the instance too, for example
    // MIGRATIONS, Instances::IRAN, Headers::WIN_COUNT_KEY. Values that do not belong to one of
    // these instances have their names in MigrationOthers.
    struct Migrations {
        struct Instances {
            static constexpr DataName USA{"usa"};
            static constexpr DataName BRASIL{"brasil"};
            // The text is all lower case with nothing between the words, so the constant has no
            // underscore either. The same goes for SOUTHAFRICA, INDIAPAKISTAN and NORTHKOREA;
            // spell them as they stand.
            static constexpr DataName WESTERNEUROPE{"westerneurope"};
            static constexpr DataName SOUTHAFRICA{"southafrica"};
            static constexpr DataName RUSSIA{"russia"};
            static constexpr DataName ISRAEL{"israel"};
            static constexpr DataName IRAN{"iran"};
            static constexpr DataName KAZAKHSTAN{"kazakhstan"};
            static constexpr DataName INDIAPAKISTAN{"indiapakistan"};
            static constexpr DataName CHINA{"china"};
            static constexpr DataName NORTHKOREA{"northkorea"};
            static constexpr DataName AUSTRALIA{"australia"};
            static constexpr std::array<DataName, 12> All{USA,           BRASIL, WESTERNEUROPE, SOUTHAFRICA,
                                                          RUSSIA,        ISRAEL, IRAN,          KAZAKHSTAN,
                                                          INDIAPAKISTAN, CHINA,  NORTHKOREA,    AUSTRALIA};
        };
        // "Key" is part of each header's text. What a read returns is whatever the data stores
        // under that header, and using it as a key elsewhere is a further step for the caller.
        struct Headers {
            static constexpr DataName PLAY_COUNT_KEY{"PlayCountKey"};
            static constexpr DataName WIN_COUNT_KEY{"WinCountKey"};
            static constexpr DataName HARDCORE_MODE_KEY{"HardcoreModeKey"};
            static constexpr DataName CONQUER_KEY{"ConquerKey"};
            static constexpr std::array<DataName, 4> All{PLAY_COUNT_KEY, WIN_COUNT_KEY, HARDCORE_MODE_KEY,
                                                         CONQUER_KEY};
        };
    };
};

}  // namespace Quor::DataManagement::Generated
