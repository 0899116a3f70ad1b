#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/Utf8.h"

namespace platform {
namespace {

TEST(Utf8Test, DecodesOnlyWellFormedTextAndEncodesItBack) {
  struct Case {
    std::string bytes;
    std::optional<std::vector<char32_t>> codePoints;
  };
  const std::vector<Case> cases = {
      {"", std::vector<char32_t>{}},
      {"Ab", std::vector<char32_t>{U'A', U'b'}},
      {"\xC3\xA9", std::vector<char32_t>{0xE9}},
      {"\xE6\x97\xA5", std::vector<char32_t>{0x65E5}},
      {"\xF0\x9F\x98\x80", std::vector<char32_t>{0x1F600}},
      {"\xF4\x8F\xBF\xBF", std::vector<char32_t>{0x10FFFF}},
      {"\x80", std::nullopt},              // a stray continuation byte
      {"\xC3", std::nullopt},              // cut short
      {"\xC3(", std::nullopt},             // a lead byte without its continuation
      {"\xC0\xAF", std::nullopt},          // an overlong "/"
      {"\xE0\x80\xAF", std::nullopt},      // overlong in three bytes
      {"\xED\xA0\x80", std::nullopt},      // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt},  // above U+10FFFF
      {"\xFF", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::Decode(c.bytes), c.codePoints) << ::testing::PrintToString(c.bytes);
    if (c.codePoints) EXPECT_EQ(Utf8::Encode(*c.codePoints), c.bytes);
  }
  EXPECT_EQ(Utf8::Encode(0xD800), "") << "a surrogate is not written";
  EXPECT_EQ(Utf8::Encode(0x110000), "");
}

}  // namespace
}  // namespace platform
