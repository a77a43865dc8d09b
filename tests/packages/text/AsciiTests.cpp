/*
 * Checks text helpers that treat only ASCII letters and blanks specially and pass over other
 * bytes, parts of UTF-8 sequences included.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/Ascii.h"

using namespace Quorvel::Text;

TEST(AsciiText, LowerCasesLettersOnlyAndKeepsOtherBytes) {
    EXPECT_EQ(ToLowerAscii("Hello, WORLD 42_[@]"), "hello, world 42_[@]");
    // Ä (C3 84) and the Turkish dotted capital I (C4 B0) stay as they are.
    EXPECT_EQ(ToLowerAscii("\xC3\x84Rgern \xC4\xB0STANBUL"), "\xC3\x84rgern \xC4\xB0stanbul");
    // The explicit length keeps the zero byte and the B in the view; without it the text would end
    // after the A.
    EXPECT_EQ(ToLowerAscii(std::string_view("A\0B", 3)), std::string("a\0b", 3));
}

TEST(AsciiText, TrimsTheSixBlanksAtBothEndsOnly) {
    struct Case {
        std::string_view text;
        std::string_view trimmed;
    };
    const Case cases[] = {
        {"", ""},
        {" \t\n\v\f\r", ""},
        {"\t a b \r\n", "a b"},
        {"x", "x"},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // a no-break space is no blank
        {std::string_view("\0x\0", 3), std::string_view("\0x\0", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.trimmed) << '"' << c.text << '"';
    }
}

TEST(AsciiText, EqualsIgnoringCaseOnBothSides) {
    EXPECT_TRUE(EqualsIgnoreCase("Infinity", "iNFINITY"));
    EXPECT_TRUE(EqualsIgnoreCase("", ""));
    EXPECT_FALSE(EqualsIgnoreCase("nan", "nan "));
    EXPECT_FALSE(EqualsIgnoreCase("true", "tru"));
    EXPECT_FALSE(EqualsIgnoreCase("[", "{"));  // '[' + 32 is '{': only letters fold
    // The two forms of Ä also differ by 32 in their last byte, 84 against A4, but they are not
    // ASCII letters and stay unequal.
    EXPECT_FALSE(EqualsIgnoreCase("\xC3\x84", "\xC3\xA4"));
}
