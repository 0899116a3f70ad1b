/*
 * Checks how JSON pointers are mapped to the lines of the source text, and back from a value in a
 * parsed document to its pointer. The positions come from the text alone, so they are also there
 * for a text that does not parse, up to the point where it breaks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/JsonTextPositions.h"

namespace platform {
namespace {

TEST(JsonTextPositionsTest, EveryValueIsFoundOnTheLineItStartsOn) {
  const std::string text =
      "{\"objects\": [\n"
      "  {\"name\": \"a\\nb\",\n"
      "   \"a/b~c\": [1,\n"
      "     2]},\n"
      "  {\"\\u00e9t\\u00e9\": {}}\n"
      "]}";
  const JsonTextPositions positions(text);
  struct Case {
    const char* pointer;
    std::optional<int> line;
  };
  // In a pointer "~1" stands for a slash and "~0" for a tilde, so the key "a/b~c" is written
  // "a~1b~0c". Escaped letters in a key are matched by their UTF-8 bytes.
  const Case cases[] = {
      {"", 1},
      {"/objects", 1},
      {"/objects/0", 2},
      {"/objects/0/name", 2},
      {"/objects/0/a~1b~0c", 3},
      {"/objects/0/a~1b~0c/1", 4},
      {"/objects/1/\xC3\xA9t\xC3\xA9", 5},
      {"/objects/2", std::nullopt},
      {"/name", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(positions.LineOf(c.pointer), c.line) << c.pointer;
  EXPECT_EQ(positions.FindKey("/objects/0", "a/b~c"), std::make_optional(std::make_pair(std::string("/objects/0/a~1b~0c"), 3)));
  EXPECT_EQ(positions.FindKey("/objects/1", "name"), std::nullopt);

  // Found by identity in the parsed document.
  const nlohmann::json document = nlohmann::json::parse(text);
  const nlohmann::json& second = document["objects"][0]["a/b~c"][1];
  EXPECT_EQ(JsonTextPositions::PointerTo(document, &second), std::make_optional(std::string("/objects/0/a~1b~0c/1")));
  // It equals the value at the pointer above but is another object, and the search goes by
  // address.
  const nlohmann::json elsewhere = 2;
  EXPECT_EQ(JsonTextPositions::PointerTo(document, &elsewhere), std::nullopt);
  EXPECT_EQ(JsonTextPositions::LastToken("/objects/0/a~1b~0c"), "a/b~c");
}

TEST(JsonTextPositionsTest, ABrokenTextGivesTheValuesBeforeTheBreak) {
  struct Case {
    std::string text;
    std::string last;
  };
  // A key counts once its colon is read, so "/b/c" is last although its value is cut off, while
  // the key without a colon gives the root. A leading byte order mark is skipped.
  const Case cases[] = {
      {"{\"a\": 1, \"b\": {\"c\": tr", "/b/c"},
      {"{\"a\": [1, 2,", "/a/1"},
      {"{\"a\" 1}", ""},
      {"\xEF\xBB\xBF{\"a\": 1}", "/a"},
      {"", ""},
      {"]", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonTextPositions(c.text).LastPointer(), c.last) << c.text;
  EXPECT_EQ(JsonTextPositions::LineOfByte("a\nb\nc", 4), 3);
}

}  // namespace
}  // namespace platform
