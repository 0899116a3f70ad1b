/*
 * Checks that one list of fields, given by VisitJsonFields, serves both writing and reading JSON.
 * Point and Shape are sample types that cover text, an enum, a list, a nested object and a list of
 * objects. EngineJson and ReadJsonFields pass over missing fields or raise on wrong kinds, while
 * ReadDesignerFields also logs the names that no field takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/JsonFields.h"
#include "platform/core/LogCapture.h"

namespace platform {
namespace {

// The values do not start at 0, so a test can tell the stored number from a position in the list.
enum class Colour : int { Red = 1, Blue = 2 };

class Point final : public JsonFields {
 public:
  int x = 0;
  int y = 0;

 protected:
  // Visits by reference, which lets the same calls read the members when writing JSON and change
  // them when reading it.
  void VisitJsonFields(JsonFieldVisitor& visitor) override {
    visitor.Field("x", x);
    visitor.Field("y", y);
  }
};

class Shape final : public JsonFields {
 public:
  std::string name = "none";
  Colour colour = Colour::Red;
  std::vector<std::string> tags;
  Point centre;
  std::vector<Point> corners;

 protected:
  // A new member has to be added here as well, or it is neither saved nor loaded. The names are
  // the keys in the JSON text.
  void VisitJsonFields(JsonFieldVisitor& visitor) override {
    visitor.Field("name", name);
    visitor.Field("colour", colour);
    visitor.Field("tags", tags);
    visitor.Field("centre", centre);
    visitor.Field("corners", corners);
  }
};

TEST(JsonFieldsTest, OneFieldListWritesAndReads) {
  Shape shape;
  shape.name = "square";
  shape.colour = Colour::Blue;
  shape.tags = {"a", "b"};
  shape.centre.x = 1;
  shape.corners.resize(2);
  shape.corners[1].y = 4;
  // Keys come out in alphabetical order, not in the order visited, so "centre" is ahead of "name".
  // The enum is written as its number, 2 for Blue.
  EXPECT_EQ(EngineJson::ToJson(shape),
            R"({"centre":{"x":1,"y":0},"colour":2,"corners":[{"x":0,"y":0},{"x":0,"y":4}],"name":"square","tags":["a","b"]})");

  Shape read;
  EngineJson::FromJsonOverwrite(EngineJson::ToJson(shape), read);
  EXPECT_EQ(EngineJson::ToJson(read), EngineJson::ToJson(shape));

  // Fields the text lacks keep their values.
  Shape partial;
  // The nested object is merged too: only y is given, and it becomes 9 without the name being
  // touched.
  EngineJson::FromJsonOverwrite(R"({"centre": {"y": 9}})", partial);
  EXPECT_EQ(partial.name, "none");
  EXPECT_EQ(partial.centre.y, 9);
}

TEST(JsonFieldsTest, DesignerDataNamesEveryMemberNoFieldTakes) {
  LogCapture log;
  Shape shape;
  shape.ReadDesignerFields(nlohmann::json::parse(R"({"name": "x", "nmae": "y", "centre": {"x": 1, "z": 2},
                                                     "corners": [{"x": 1}, {"w": 3}]})"),
                           "shapes/square.json");
  EXPECT_EQ(shape.name, "x");
  EXPECT_EQ(shape.corners.size(), 2u);
  // Unknown names are logged and reading goes on. The shape's own come first, then nested ones
  // with their full path, where list positions count from 0, so "w" in the second corner is
  // "corners[1].w".
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "Unknown field 'nmae' of platform::(anonymous namespace)::Shape in shapes/square.json",
                              "Unknown field 'centre.z' of platform::(anonymous namespace)::Shape in shapes/square.json",
                              "Unknown field 'corners[1].w' of platform::(anonymous namespace)::Shape in shapes/square.json",
                          }));
}

TEST(JsonFieldsTest, AValueOfTheWrongKindNamesTheField) {
  Shape shape;
  try {
    shape.ReadJsonFields(nlohmann::json::parse(R"({"tags": "one"})"));
    FAIL();
  } catch (const FormatException& error) {
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the rest free.
    EXPECT_EQ(std::string(error.what()).rfind("Field 'tags': ", 0), 0u) << error.what();
  }
  // An array in place of the object itself, and an object in place of a list, are refused in the
  // same way.
  EXPECT_THROW(shape.ReadJsonFields(nlohmann::json::array()), FormatException);
  EXPECT_THROW(shape.ReadJsonFields(nlohmann::json::parse(R"({"corners": {}})")), FormatException);
}

}  // namespace
}  // namespace platform
