#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Rockets/WeaponType.h"
#include "Rockets/WeaponTypeComparer.h"
#include "Rockets/WeaponTypeUtility.h"

namespace {

using namespace Quorvel::Rockets;
namespace EnumUtils = Quor::QuorUtilities::DataUtilities::EnumUtils;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(WeaponTypeTest, NamesRoundTrip) {
    for (const auto& entry : WeaponTypeNames) {
        EXPECT_EQ(EnumUtils::NameOf(entry.value), entry.name);
        EXPECT_EQ(EnumUtils::TryParse<WeaponType>(entry.name), entry.value);
    }
    // Saved matches hold the numbers: the highest one reads back as its type, the gap after the
    // regular rockets does not.
    EXPECT_EQ(EnumUtils::TryParse<WeaponType>("214"), WeaponType::SolarLaser_DUMMY);
    EXPECT_THROW((void)EnumUtils::NameOf(static_cast<WeaponType>(4)), std::out_of_range);
}

TEST(WeaponTypeTest, ParsingIsExactButIgnoresSurroundingBlanks) {
    EXPECT_EQ(EnumUtils::TryParse<WeaponType>(" Tsar\t"), WeaponType::Tsar);
    EXPECT_EQ(EnumUtils::TryParse<WeaponType>("206"), WeaponType::Tsar);
    EXPECT_EQ(EnumUtils::TryParse<WeaponType>(" 3 "), WeaponType::ICBM);
    for (const char* bad : {"tsar", "TSAR", "", "T sar", "4", "-1", "99999999999", "2.0"}) {
        EXPECT_FALSE(EnumUtils::TryParse<WeaponType>(bad).has_value()) << bad;
    }
}

// The lists code walks: each is in ascending order without repeats and holds only defined types;
// the regular rockets are exactly the three a silo holds, and the superweapons every defined type
// from Trident on that is a weapon of its own (no child, decoy, dummy or dome part).
TEST(WeaponTypeTest, UtilityListsHoldEveryWeaponOfTheirKindOnce) {
    const auto ascendingAndDefined = [](const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_TRUE(EnumUtils::IsDefined(list[i])) << static_cast<int>(list[i]);
            if (i > 0) {
                EXPECT_LT(static_cast<int>(list[i - 1]), static_cast<int>(list[i])) << i;
            }
        }
    };
    ascendingAndDefined(WeaponTypeUtility::RegularRockets);
    ascendingAndDefined(WeaponTypeUtility::Superweapons);

    std::vector<WeaponType> expected;
    for (const auto& entry : WeaponTypeNames) {
        const bool part =
            entry.name.find('_') != std::string_view::npos || entry.value == WeaponType::KaliStormDome;
        if (static_cast<int>(entry.value) >= static_cast<int>(WeaponType::Trident) && !part) {
            expected.push_back(entry.value);
        }
    }
    EXPECT_THAT(WeaponTypeUtility::Superweapons, ElementsAreArray(expected));
    EXPECT_THAT(WeaponTypeUtility::RegularRockets,
                ElementsAre(WeaponType::Cruise, WeaponType::IRBM, WeaponType::ICBM));
}

TEST(WeaponTypeTest, ComparerKeysMapsByNumber) {
    EXPECT_EQ(WeaponTypeComparer::Instance(WeaponType::Damascus), 211u);
    EXPECT_TRUE(WeaponTypeComparer::Instance(WeaponType::Tsar, static_cast<WeaponType>(206)));
    EXPECT_FALSE(WeaponTypeComparer::Instance(WeaponType::Tsar, WeaponType::Damascus));
    std::unordered_map<WeaponType, int, WeaponTypeComparer, WeaponTypeComparer> map;
    map[WeaponType::Tsar] = 1;
    map[static_cast<WeaponType>(206)] += 1;
    map[WeaponType::Cruise] = 5;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(WeaponType::Tsar), 2);
}

}  // namespace
