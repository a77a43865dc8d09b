/*
 * Defines the tutorial pages and the table that turns them into names and back. The enum, the
 * table and its length have to change together. Because progress is stored by name, renaming a
 * table entry makes already saved steps unrecognisable, while the numbers do not reach the file.
 */
#pragma once

#include <array>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Tutorial {

// The tutorial pages; a sequence is named by its first page. Stored by name.
enum class TutorialStepId {
    // Values run from 0 without gaps, so a page's number is also its position in the name table.
    Welcome = 0,
    Controls1 = 1,
    Controls2 = 2,
    Build = 3,
    Attack1 = 4,
    Attack2 = 5,
    Time = 6,
    Defend1 = 7,
    Defend2 = 8,
    Expand1 = 9,
    Expand2 = 10,
    Research1 = 11,
    Research2 = 12,
    Debuild = 13,
    Dravel1 = 14,
    Dravel2 = 15,
    Unlockables = 16,
    ThankYou = 17,
    Superweapons = 18,
    Trident = 19,
    Alliances = 20,
    Save = 21,
    Load = 22,
    CapitalNations = 23,
    Shortcuts = 24,
    // The highest value is 25, which with 0 makes the 26 entries of the table.
    MultiNationSelect = 25,
};

// The length is written out by hand. Too many entries do not compile, but too few do: the
// remaining places would be filled with zeroed entries, which carry the value of Welcome.
inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<TutorialStepId>, 26>
    TutorialStepIdNames{{
        {TutorialStepId::Welcome, "Welcome"},
        {TutorialStepId::Controls1, "Controls1"},
        {TutorialStepId::Controls2, "Controls2"},
        {TutorialStepId::Build, "Build"},
        {TutorialStepId::Attack1, "Attack1"},
        {TutorialStepId::Attack2, "Attack2"},
        {TutorialStepId::Time, "Time"},
        {TutorialStepId::Defend1, "Defend1"},
        {TutorialStepId::Defend2, "Defend2"},
        {TutorialStepId::Expand1, "Expand1"},
        {TutorialStepId::Expand2, "Expand2"},
        {TutorialStepId::Research1, "Research1"},
        {TutorialStepId::Research2, "Research2"},
        {TutorialStepId::Debuild, "Debuild"},
        {TutorialStepId::Dravel1, "Dravel1"},
        {TutorialStepId::Dravel2, "Dravel2"},
        {TutorialStepId::Unlockables, "Unlockables"},
        {TutorialStepId::ThankYou, "ThankYou"},
        {TutorialStepId::Superweapons, "Superweapons"},
        {TutorialStepId::Trident, "Trident"},
        {TutorialStepId::Alliances, "Alliances"},
        {TutorialStepId::Save, "Save"},
        {TutorialStepId::Load, "Load"},
        {TutorialStepId::CapitalNations, "CapitalNations"},
        {TutorialStepId::Shortcuts, "Shortcuts"},
        {TutorialStepId::MultiNationSelect, "MultiNationSelect"},
    }};

// Names in value order, for texts and saved containers.
constexpr const auto& EnumNames(TutorialStepId) {
    // The argument's value is unused; its type alone picks this overload for generic code.
    return TutorialStepIdNames;
}

}  // namespace Quorvel::Tutorial
