#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "engine/Random/RandomSource.h"

namespace Quorvel::Engine {
namespace {

// Seeded matches replay only if the twister gives the standard sequence: across several
// blocks (each 624 words), and again after a reseed in the middle of a block.
TEST(MersenneTwister, GivesTheStandardSequenceForEverySeedAndAfterAReseed) {
    for (const std::uint32_t seed : {0u, 1u, 24u, 5489u, 0x80000000u, 0xFFFFFFFFu}) {
        MersenneTwister ours(seed);
        std::mt19937 standard(seed);
        for (int i = 0; i < 3000; ++i) {
            ASSERT_EQ(ours(), standard()) << "seed " << seed << ", word " << i;
        }
        ours.seed(seed ^ 0x5a5a5a5au);
        standard.seed(seed ^ 0x5a5a5a5au);
        for (int i = 0; i < 700; ++i) {
            ASSERT_EQ(ours(), standard()) << "reseeded " << seed << ", word " << i;
        }
    }
    MersenneTwister defaulted;
    std::mt19937 standard;
    EXPECT_EQ(defaulted(), standard());
}

}  // namespace
}  // namespace Quorvel::Engine
