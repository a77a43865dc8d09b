#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_map>

#include "Rockets/WeaponType.h"
#include "Rockets/WeaponTypeComparer.h"
#include "Rockets/WeaponTypeUtility.h"

namespace {

using namespace Quorvel::Rockets;
namespace EnumUtils = Quor::QuorUtilities::DataUtilities::EnumUtils;
using ::testing::ElementsAre;

TEST(WeaponTypeTest, NamesRoundTrip) {
    for (const auto& entry : WeaponTypeNames) {
        EXPECT_EQ(EnumUtils::NameOf(entry.value), entry.name);
        EXPECT_EQ(EnumUtils::TryParse<WeaponType>(entry.name), entry.value);
    }
    EXPECT_EQ(static_cast<int>(WeaponType::SolarLaser_DUMMY), 214);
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

TEST(WeaponTypeTest, UtilityArraysAndComparer) {
    EXPECT_THAT(WeaponTypeUtility::RegularRockets, ElementsAre(WeaponType::Cruise, WeaponType::IRBM, WeaponType::ICBM));
    ASSERT_EQ(WeaponTypeUtility::Superweapons.size(), 12u);
    for (std::size_t i = 0; i < WeaponTypeUtility::Superweapons.size(); ++i) {
        EXPECT_EQ(static_cast<int>(WeaponTypeUtility::Superweapons[i]), 200 + static_cast<int>(i));
    }
    EXPECT_EQ(WeaponTypeComparer::Instance(WeaponType::Damascus), 211u);
    EXPECT_TRUE(WeaponTypeComparer::Instance(WeaponType::Tsar, static_cast<WeaponType>(206)));
    std::unordered_map<WeaponType, int, WeaponTypeComparer, WeaponTypeComparer> map;
    map[WeaponType::Tsar] = 1;
    EXPECT_EQ(map.count(WeaponType::Tsar), 1u);
}

}  // namespace
