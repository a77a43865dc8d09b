/*
 * Checks that a match description and its random numbers come out the same for the same input. The
 * first test writes a description to bytes, reads it into a differently filled one and compares
 * the two, then tries a shortened buffer. The others cover the seeded rolls of a bot setup, the
 * numbers RandomSource gives for a seed, and how BoundedDraw turns raw 32-bit words into an even
 * draw below a bound. The order of draws is part of what is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Session/GameSessionDescription.h"
#include "Game/Session/GameSessionDescriptionExtensions.h"
#include "engine/Random/RandomSource.h"

namespace Quorvel::Game::Session {
namespace {

using Quor::MVRP::Serialization::ByteBuffer;
using Quor::MVRP::Serialization::EndOfDataException;
using Rockets::WeaponType;

// size is the expected length of the whole description: 17 bytes without bots and 20 more for
// each, so one bot gives 37 and three give 77.
struct DescriptionCase {
    std::vector<RemotePlayerSetup> bots;
    std::size_t size;
};

TEST(DescriptionBytes, RoundTripsZeroOneAndThreeOpponents) {
    const std::vector<RemotePlayerSetup> three{{1, WeaponType::Tsar, WeaponType::None, 11, 12},
                                               {2, WeaponType::Trident, WeaponType::IronDome, 21, 22},
                                               {5, WeaponType::None, WeaponType::None, 31, 0x01020304}};
    const std::vector<DescriptionCase> cases{{{}, 17}, {{three[1]}, 37}, {three, 77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        GameSessionDescription source(4, true, c.bots, "text", {1, 2},
                                      {WeaponType::Damascus, WeaponType::None}, glm::vec3(1, 2, 3));
        const ByteBuffer bytes = GameSessionDescriptionExtensions::GetDescriptionBytes(source);
        ASSERT_EQ(bytes.size(), c.size);
        // These five bytes are the same in each case, so the number of bots does not reach this
        // part of the layout.
        EXPECT_EQ((ByteBuffer(bytes.begin() + 8, bytes.begin() + 13)), (ByteBuffer{0, 0, 0, 0, 1}));

        GameSessionDescription target(9, false, {three[0]}, "kept", {5}, {}, glm::vec3(7));
        // index counts what was read and is no offset into this buffer: all 17 bytes are read
        // although it starts at 3, and it ends at 20.
        std::size_t index = 3;
        GameSessionDescriptionExtensions::SetDescriptionBytes(target, bytes, index);
        EXPECT_EQ(index, 3 + c.size);
        EXPECT_EQ(target.SelectedSuperpower(), 4);
        EXPECT_TRUE(target.HardcoreMode());
        EXPECT_EQ(target.SelectedSuperweapons(),
                  (std::vector<WeaponType>{WeaponType::Damascus, WeaponType::None}));
        EXPECT_EQ(target.BotsSetup(), c.bots);
        // Never saved: they keep what the continuing menu gave them.
        EXPECT_EQ(target.GameSave(), std::optional<std::string>("kept"));
        EXPECT_EQ(target.BonusResearch(), std::vector<int>{5});
        EXPECT_EQ(target.CameraPosition(), glm::vec3(7));

        // Cut one byte short: the read fails and the description stays as it was.
        GameSessionDescription untouched(8, false, {}, std::nullopt, {}, {}, glm::vec3(0));
        index = 0;
        const ByteBuffer cut(bytes.begin(), bytes.end() - 1);
        EXPECT_THROW(GameSessionDescriptionExtensions::SetDescriptionBytes(untouched, cut, index),
                     EndOfDataException);
        EXPECT_EQ(index, 0u);
        EXPECT_EQ(untouched.SelectedSuperpower(), 8);
    }
}

TEST(RemotePlayerSetup, DrawsPersonalityThenStrategyFromTheSeededSource) {
    Engine::RandomSource random(42);
    // The twin source replays the same draws, which fixes their order: the first number is the
    // personality, the second the strategy.
    Engine::RandomSource same(42);
    const RemotePlayerSetup setup(3, WeaponType::Tsar, WeaponType::KaliStorm, random);
    EXPECT_EQ(setup.SuperpowerId, 3);
    EXPECT_EQ(setup.Superweapon2, WeaponType::KaliStorm);
    EXPECT_EQ(setup.PersonalityRoll, same.Range(0, RemotePlayerSetup::RollBound));
    EXPECT_EQ(setup.StrategyRoll, same.Range(0, RemotePlayerSetup::RollBound));
    EXPECT_NE(setup.PersonalityRoll, setup.StrategyRoll);
}

TEST(RandomSource, GivesTheSameNumbersForASeedOnEveryPlatform) {
    // The 32-bit Mersenne twister's output is fixed by the standard and the mapping is
    // ours, so these numbers hold everywhere; a change here changes every seeded match.
    Engine::RandomSource random(5489);
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) {
        // The result is the word's remainder by the width of the range: this seed's first word,
        // 3499211612, less 2147483647 gives 1351727965. The second, 581869302, is below the width
        // and stays as it is.
        draws.push_back(random.Range(0, 2147483647));
    }
    EXPECT_EQ(draws, (std::vector<int>{1351727965, 581869302, 1742863087, 1438850938}));

    Engine::RandomSource bounded(7);
    for (int i = 0; i < 1000; ++i) {
        const int value = bounded.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        const float unit = bounded.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // An empty or reversed range gives back its lower end.
    EXPECT_EQ(bounded.Range(5, 5), 5);
    EXPECT_EQ(bounded.Range(5, 2), 5);
}

TEST(BoundedDraw, RedrawsTheWordsThatWouldFavourLowValues) {
    // The words of the incomplete block at the top of the 32-bit range are drawn again: with a
    // bound of 3 only 2^32 - 1, with 7 the top 4, with 2^31 + 1 all from 2^31 + 1 on; a power of
    // two takes every word.
    struct Case {
        std::uint32_t bound;
        std::uint32_t first;
        // How many words the draw must take: 2 when first is refused, 0 when a bound of 1 leaves a
        // single answer.
        std::size_t words;
        std::uint32_t value;
    };
    // Low enough to be accepted by the bounds that redraw, so two words are enough. It gives 0 for
    // bound 3, 4 for bound 7 and itself for 2^31 + 1.
    constexpr std::uint32_t Fallback = 12345;
    for (const Case c :
         {Case{3, 0xFFFFFFFFu, 2, Fallback % 3}, Case{3, 0xFFFFFFFEu, 1, 0xFFFFFFFEu % 3},
          Case{0x80000001u, 0x80000001u, 2, Fallback}, Case{0x80000001u, 0x80000000u, 1, 0x80000000u},
          Case{7, 0xFFFFFFFCu, 2, Fallback % 7}, Case{7, 0xFFFFFFFBu, 1, 0xFFFFFFFBu % 7},
          Case{4, 0xFFFFFFFFu, 1, 3}, Case{0x80000000u, 0xFFFFFFFFu, 1, 0x7FFFFFFFu},
          Case{1, 0xFFFFFFFFu, 0, 0}}) {
        const std::vector<std::uint32_t> words{c.first, Fallback};
        std::size_t next = 0;
        EXPECT_EQ(Engine::BoundedDraw(c.bound, [&] { return words[next++]; }), c.value)
            << c.bound << " " << c.first;
        EXPECT_EQ(next, c.words) << c.bound << " " << c.first;
    }
}

}  // namespace
}  // namespace Quorvel::Game::Session
