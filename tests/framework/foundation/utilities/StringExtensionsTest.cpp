/*
 * Pins how strings are cut around a character, how occurrences of a word are counted and which
 * string forms count as empty.
 */
#include "framework/foundation/utilities/StringExtensions.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

namespace core {
namespace {

TEST(StringExtensionsTest, SubstringsAroundACharacter) {
  // The cut before is made at the first dot and the cut after at the last, so "a.b.c" gives "a"
  // and "c", and "b" is in neither.
  EXPECT_EQ(StringExtensions::SubstringBefore("a.b.c", '.'), "a");
  EXPECT_EQ(StringExtensions::SubstringAfter("a.b.c", '.'), "c");
  EXPECT_EQ(StringExtensions::SubstringBefore(".abc", '.'), "");
  EXPECT_EQ(StringExtensions::SubstringAfter("abc.", '.'), "");
  // Without the character both cuts return the whole string, not an empty one.
  EXPECT_EQ(StringExtensions::SubstringBefore("abc", '.'), "abc");
  EXPECT_EQ(StringExtensions::SubstringAfter("abc", '.'), "abc");
}

TEST(StringExtensionsTest, CountWordsCountsNonOverlappingOccurrences) {
  EXPECT_EQ(StringExtensions::CountWords("aaaa", "aa"), 2);
  // A match uses up its characters: "aaa" matches at 0, and the single "a" left is too short.
  EXPECT_EQ(StringExtensions::CountWords("aaa", "aa"), 1);
  EXPECT_EQ(StringExtensions::CountWords("one two one", "one"), 2);
  EXPECT_EQ(StringExtensions::CountWords("слово и слово", "слово"), 2);
  EXPECT_EQ(StringExtensions::CountWords("", "x"), 0);
  EXPECT_THROW(StringExtensions::CountWords("abc", ""), platform::ArgumentException);
}

TEST(StringExtensionsTest, IsNullOrEmpty) {
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::optional<std::string>()));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::optional<std::string>("")));
  EXPECT_FALSE(StringExtensions::IsNullOrEmpty(std::optional<std::string>("x")));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(StringExtensions::IsNullOrEmpty("x"));
}

}  // namespace
}  // namespace core
