/*
 * Checks the byte layout a writer produces and how a reader takes it back or refuses it. One test
 * writes a value of every kind, inspects the raw bytes and reads them in the same order, which is
 * required because nothing in the bytes marks their type. The other feeds short or lying input and
 * compares the failure text, including the position.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "utilities/DataUtilities/LittleEndianBytes.h"

namespace {

using Quor::QuorUtilities::DataUtilities::ByteReader;
using Quor::QuorUtilities::DataUtilities::ByteWriter;
using Bytes = std::vector<std::uint8_t>;

// The reader reports failures through this callback. It throws, so a failed read never continues
// with missing bytes.
[[noreturn]] void Fail(const std::string& what, std::size_t position) {
    throw std::runtime_error(what + " at " + std::to_string(position));
}

std::string FailureOf(const Bytes& bytes, void (*read)(ByteReader&)) {
    try {
        // Built inside the try so that a failure in the constructor would be returned as text too.
        ByteReader reader(bytes, Fail);
        read(reader);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

TEST(LittleEndianBytes, WriterAndReaderAgreeOnEveryKind) {
    Bytes bytes;
    ByteWriter w(bytes);
    w.I32(-2);
    w.F32(1.0f);
    w.Bool(true);
    w.String("ab");
    w.Vec3({1.0f, 2.0f, 3.0f});
    w.List(std::vector<int>{7, 8}, [&](int v) { w.I32(v); });
    // The string takes a 4-byte count plus 2 characters, the vector three floats, and the list a
    // 4-byte count plus two 4-byte items.
    ASSERT_EQ(bytes.size(), 4u + 4 + 1 + 6 + 12 + 12);
    // Lowest byte first: -2 is 0xFFFFFFFE and 1.0f is 0x3F800000.
    EXPECT_EQ((Bytes(bytes.begin(), bytes.begin() + 9)),
              (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F, 1}));

    ByteReader r(bytes, Fail);
    EXPECT_EQ(r.I32(), -2);
    EXPECT_EQ(r.F32(), 1.0f);
    EXPECT_TRUE(r.Bool());
    EXPECT_EQ(r.String(), "ab");
    EXPECT_EQ(r.Vec3(), glm::vec3(1.0f, 2.0f, 3.0f));
    // The 4 is the size of one item in bytes, which lets the count be checked against what
    // remains.
    EXPECT_EQ(r.List<int>(4, [&] { return r.I32(); }), (std::vector<int>{7, 8}));
    EXPECT_TRUE(r.AtEnd());
}

TEST(LittleEndianBytes, ReadsAndCountsAreCheckedAgainstWhatRemains) {
    EXPECT_EQ(FailureOf({1, 2, 3}, [](ByteReader& r) { (void)r.I32(); }),
              "needs 4 more bytes but 3 remain at 0");
    // The first read moves on to 4 and leaves one byte. The reported position is where the failed
    // read began.
    EXPECT_EQ(FailureOf({1, 0, 0, 0, 9}, [](ByteReader& r) { (void)r.I32(), (void)r.I32(); }),
              "needs 4 more bytes but 1 remain at 4");
    // A count is refused before anything is allocated, at the count's own position.
    EXPECT_EQ(FailureOf({0xFF, 0xFF, 0xFF, 0xFF, 0}, [](ByteReader& r) { (void)r.Count(1); }),
              "counts 4294967295 items that the remaining bytes cannot hold at 0");
    EXPECT_EQ(FailureOf({3, 0, 0, 0, 'a', 'b'}, [](ByteReader& r) { (void)r.String(); }),
              "counts 3 items that the remaining bytes cannot hold at 0");
    // Two items of 4 bytes need 8, but only 4 follow the count.
    EXPECT_EQ(FailureOf({2, 0, 0, 0, 0, 0, 0, 0},
                        [](ByteReader& r) { (void)r.List<int>(4, [&] { return r.I32(); }); }),
              "counts 2 items that the remaining bytes cannot hold at 0");
    const Bytes two{1, 2};
    // A start beyond the end is refused, while a start exactly at the end gives an empty reader.
    EXPECT_THROW(ByteReader(two, Fail, 3), std::runtime_error);
    ByteReader atEnd(two, Fail, 2);
    EXPECT_TRUE(atEnd.AtEnd());
}

}  // namespace
