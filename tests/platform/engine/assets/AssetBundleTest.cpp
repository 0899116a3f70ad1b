#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/core/TypeName.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

void WriteBundle(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << R"({"assets": {"Greeting": {"type": ")" +
                                                                 TypeNameOf<TextAsset>() + R"(", "asset": ")" + text +
                                                                 R"("}}})";
}

std::string GreetingOf(const std::filesystem::path& file) {
  const auto bundle = AssetBundle::LoadFromFile(file);
  if (!bundle) return "<no bundle>";
  const auto text = std::dynamic_pointer_cast<TextAsset>(bundle->LoadAsset("Greeting"));
  return text ? text->Text() : "<no asset>";
}

// Bundles are opened again for every asset read from them, so their parsed files are kept; a file
// rewritten in place, even to the same length within one clock tick, must still be read anew.
TEST(AssetBundleTest, AReopenedBundleSeesTheFileAsItIsNow) {
  testsupport::TempFolder temp;
  const auto file = temp.Path() / "texts.json";
  WriteBundle(file, "hello");
  EXPECT_EQ(GreetingOf(file), "hello");
  EXPECT_EQ(GreetingOf(file), "hello");
  WriteBundle(file, "jello");
  EXPECT_EQ(GreetingOf(file), "jello");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "{not json";
  EXPECT_EQ(GreetingOf(file), "<no bundle>");
  WriteBundle(file, "hello");
  EXPECT_EQ(GreetingOf(file), "hello");
}

// An open bundle reads its assets from the parsed file even after many other files pushed it out of the
// kept ones.
TEST(AssetBundleTest, AnOpenBundleKeepsItsParsedFile) {
  testsupport::TempFolder temp;
  WriteBundle(temp.Path() / "first.json", "first");
  const auto first = AssetBundle::LoadFromFile(temp.Path() / "first.json");
  ASSERT_NE(first, nullptr);
  for (int index = 0; index < 100; ++index) {
    const auto other = temp.Path() / ("other" + std::to_string(index) + ".json");
    WriteBundle(other, "other");
    ASSERT_EQ(GreetingOf(other), "other");
  }
  const auto text = std::dynamic_pointer_cast<TextAsset>(first->LoadAsset("Greeting"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "first");
}

}  // namespace
}  // namespace platform
