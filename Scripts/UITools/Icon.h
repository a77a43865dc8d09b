/*
 * Gives compile-time names to the text keys of icons, so that other code can use a constant
 * instead of repeating a literal. It holds text only: nothing here loads an image or checks that
 * one exists. Each constant's name is the upper-case form of its key, so the two should be changed
 * together.
 */
#pragma once

#include <string_view>

namespace Quorvel::UITools {

// The icon keys the user interface knows.
struct Icon {
    // Static constexpr members are implicitly inline since C++17, so many source files can include
    // this header without a separate definition. The views point at string literals, which live as
    // long as the program, so a copied view stays valid.
    static constexpr std::string_view UI_UPGRADE_AUTO_DEFENSE = "ui_upgrade_auto_defense";
    static constexpr std::string_view UI_UPGRADE_BLOCK_VISIBILITY_1 = "ui_upgrade_block_visibility_1";
    static constexpr std::string_view UI_UPGRADE_BLOCK_VISIBILITY_2 = "ui_upgrade_block_visibility_2";
    static constexpr std::string_view UI_UPGRADE_BUILD_PARALLEL = "ui_upgrade_build_parallel";
    static constexpr std::string_view UI_UPGRADE_EARTH_VISIBILITY = "ui_upgrade_earth_visibility";
    // This key has no number while its partner below ends in _2, so a key built as base plus level
    // would fail for level 1: there is no "ui_upgrade_faster_building_1" here.
    static constexpr std::string_view UI_UPGRADE_FASTER_BUILDING = "ui_upgrade_faster_building";
    static constexpr std::string_view UI_UPGRADE_FASTER_BUILDING_2 = "ui_upgrade_faster_building_2";
    static constexpr std::string_view UI_UPGRADE_LONGER_RANGE_1 = "ui_upgrade_longer_range_1";
    static constexpr std::string_view UI_UPGRADE_LONGER_RANGE_2 = "ui_upgrade_longer_range_2";
    static constexpr std::string_view UI_UPGRADE_MINUS_50_PERCENT = "ui_upgrade_minus_50_percent";
    static constexpr std::string_view UI_UPGRADE_MORE_HITPOINTS = "ui_upgrade_more_hitpoints";
    // The suffixes of this group run from 3 to 5, so a zero-based index needs 3 added: index 0
    // gives "ui_upgrade_rocket_capacity_3".
    static constexpr std::string_view UI_UPGRADE_ROCKET_CAPACITY_3 = "ui_upgrade_rocket_capacity_3";
    static constexpr std::string_view UI_UPGRADE_ROCKET_CAPACITY_4 = "ui_upgrade_rocket_capacity_4";
    static constexpr std::string_view UI_UPGRADE_ROCKET_CAPACITY_5 = "ui_upgrade_rocket_capacity_5";
    static constexpr std::string_view UI_UPGRADE_ROCKET_VISIBILITY = "ui_upgrade_rocket_visibility";
    static constexpr std::string_view UI_UPGRADE_SLOWER_TIME = "ui_upgrade_slower_time";
    static constexpr std::string_view UI_UPGRADE_TRIPLE_ROCKET = "ui_upgrade_triple_rocket";
    static constexpr std::string_view UI_UPGRADE_VISIBLE_DETONATION_POINT =
        "ui_upgrade_visible_detonation_point";
    static constexpr std::string_view UI_UPGRADE_WARNING_SYSTEM = "ui_upgrade_warning_system";
    static constexpr std::string_view UI_UPGRADE_WHOLE_EARTH_VISIBILITY = "ui_upgrade_whole_earth_visibility";
    // These keys carry a two-digit number from 01 to 12, so sorting them as text keeps number
    // order: "09" comes before "10", where a bare "9" would come after it. A word follows the
    // number, so the number alone does not give the key.
    static constexpr std::string_view UI_SUPERWEAPON_01_TSAR = "ui_superweapon_01_tsar";
    static constexpr std::string_view UI_SUPERWEAPON_02_STEALTHBOMBER = "ui_superweapon_02_stealthbomber";
    static constexpr std::string_view UI_SUPERWEAPON_03_COBALT = "ui_superweapon_03_cobalt";
    static constexpr std::string_view UI_SUPERWEAPON_04_DOME = "ui_superweapon_04_dome";
    static constexpr std::string_view UI_SUPERWEAPON_05_INFILTRATOR = "ui_superweapon_05_infiltrator";
    static constexpr std::string_view UI_SUPERWEAPON_06_SOLARLASER = "ui_superweapon_06_solarlaser";
    static constexpr std::string_view UI_SUPERWEAPON_07_HYPERSONIC = "ui_superweapon_07_hypersonic";
    static constexpr std::string_view UI_SUPERWEAPON_08_KALI = "ui_superweapon_08_kali";
    static constexpr std::string_view UI_SUPERWEAPON_09_TRIDENT = "ui_superweapon_09_trident";
    static constexpr std::string_view UI_SUPERWEAPON_10_POISON = "ui_superweapon_10_poison";
    static constexpr std::string_view UI_SUPERWEAPON_11_DAMASCUS = "ui_superweapon_11_damascus";
    static constexpr std::string_view UI_SUPERWEAPON_12_POLYGON = "ui_superweapon_12_polygon";
};

}  // namespace Quorvel::UITools
