/*
 * Checks conversions between text and bytes for Base64, ASCII, UTF-8 and little-endian UTF-16,
 * where text is a std::string holding UTF-8. Malformed Base64 raises, whereas the character
 * encodings put a replacement in place of what they cannot read or hold and carry on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/utilities/EncodingUtility.h"
#include "platform/core/Exceptions.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes each char as one byte with no conversion, so expected values can be written as string
// literals.
Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(EncodingUtilityTest, Base64OfKnownValues) {
  struct Case {
    std::string plain;
    std::string encoded;
  };
  for (const Case& c : std::vector<Case>{{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"abcd", "YWJjZA=="}}) {
    // The input lengths cover each padding case: "a" is 0x61, whose bits 011000 and 01(0000) give
    // Y and Q, and two = signs fill the group of four.
    EXPECT_EQ(EncodingUtility::ToStringBase64(BytesOf(c.plain)), c.encoded);
    EXPECT_EQ(EncodingUtility::ToBytesArrayFromStringBase64(c.encoded), BytesOf(c.plain)) << c.encoded;
  }
  // The bits split into 62, 63 and 60, which reaches both + and / of the standard alphabet.
  EXPECT_EQ(EncodingUtility::ToStringBase64(Bytes{0xFB, 0xFF}), "+/8=");
}

TEST(EncodingUtilityTest, Base64RoundTripsEveryByteAndIgnoresBlanks) {
  Bytes all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  const std::string text = EncodingUtility::ToStringBase64(all);
  // 256 bytes make 344 characters, and they stay on one line with no breaks inserted.
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(EncodingUtility::ToBytesArrayFromStringBase64(text), all);
  EXPECT_EQ(EncodingUtility::ToBytesArrayFromStringBase64(" YW\r\nJj\t"), BytesOf("abc"));
}

TEST(EncodingUtilityTest, TextThatIsNotBase64Raises) {
  // The cases cover incomplete groups, padding in the wrong place or in excess, and characters
  // outside the alphabet. Blanks are skipped, so "YW Jj!" fails on its last character and not on
  // the space.
  for (const std::string bad : {"YWJ", "YW=j", "Y===", "====", "YQ=", "@@@@", "YWJj=", "YW Jj!", "YWJ\xC3\xA9"})
    EXPECT_THROW(EncodingUtility::ToBytesArrayFromStringBase64(bad), platform::FormatException) << bad;
}

TEST(EncodingUtilityTest, AsciiReplacesWhatItCannotHold) {
  EXPECT_EQ(EncodingUtility::ToBytesArrayASCII("Жa"), BytesOf("?a"));
  EXPECT_EQ(EncodingUtility::ToBytesArrayASCII("\xF0\x9F\x98\x80!"), BytesOf("?!"));  // one ? for one character
  // 0x7F is the highest ASCII value and passes through, while each byte from 0x80 up becomes one
  // question mark.
  EXPECT_EQ(EncodingUtility::ToStringASCII(Bytes{0x41, 0x80, 0xFF, 0x7F}), "A??\x7F");
}

TEST(EncodingUtilityTest, Utf8ReplacesEachBrokenSequenceOnce) {
  struct Case {
    Bytes bytes;
    std::string text;
  };
  // U+FFFD, the Unicode replacement character, in UTF-8.
  const std::string r = "\xEF\xBF\xBD";
  const std::vector<Case> cases = {
      {BytesOf("Привет"), "Привет"},
      {{0x61, 0xFF, 0x62}, "a" + r + "b"},
      {{0xC3, 0x28}, r + "("},              // lead without its continuation
      {{0xE2, 0x82}, r},                    // cut short at the end
      {{0xC0, 0xAF}, r + r},                // overlong form
      {{0xED, 0xA0, 0x80}, r + r + r},      // an encoded surrogate
      {{0xF4, 0x90, 0x80, 0x80}, r + r + r + r},  // above U+10FFFF
  };
  // E2 82 is the valid beginning of a longer sequence and is replaced as a whole. C0, or ED
  // followed by A0, can begin no valid sequence, so there each byte gets its own replacement.
  for (const Case& c : cases) EXPECT_EQ(EncodingUtility::ToStringUTF8(c.bytes), c.text);
  EXPECT_EQ(EncodingUtility::ToBytesArrayUTF8("é"), (Bytes{0xC3, 0xA9}));
  EXPECT_EQ(EncodingUtility::ToBytesArrayUTF8(std::string("a\xFF")), BytesOf("a" + r));
}

TEST(EncodingUtilityTest, Utf16LittleEndianWithSurrogatePairs) {
  // The euro sign U+20AC becomes AC 20. The emoji U+1F600 needs a pair: less 0x10000 it is 0xF600,
  // whose upper ten bits 0x3D give D83D and lower ten bits 0x200 give DE00.
  const Bytes expected = {0x41, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE};
  EXPECT_EQ(EncodingUtility::ToBytesArrayUnicode("A€😀"), expected);
  EXPECT_EQ(EncodingUtility::ToStringUnicode(expected), "A€😀");
  const std::string r = "\xEF\xBF\xBD";
  // A high surrogate without its partner is replaced, and the unit after it is still read as A.
  EXPECT_EQ(EncodingUtility::ToStringUnicode(Bytes{0x00, 0xD8, 0x41, 0x00}), r + "A");
  EXPECT_EQ(EncodingUtility::ToStringUnicode(Bytes{0x00, 0xDC}), r);
  // An odd byte at the end cannot form a unit and becomes one replacement.
  EXPECT_EQ(EncodingUtility::ToStringUnicode(Bytes{0x41, 0x00, 0x42}), "A" + r);
  EXPECT_TRUE(EncodingUtility::ToBytesArrayUnicode("").empty());
}

}  // namespace
}  // namespace core
