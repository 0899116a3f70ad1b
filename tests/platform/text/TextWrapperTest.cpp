#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextWrapper.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

// Every code point is 10 wide, so the cases read as character counts.
float Monospaced(std::string_view text) { return 10.0f * static_cast<float>(Utf8::CountCodePoints(text)); }

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> texts;
  for (const auto& line : lines) texts.push_back(line.text);
  return texts;
}

TEST(TextWrapperTest, BreaksAtBlanksLineFeedsAndInsideOverlongWords) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", 100, {""}},
      {"one two three", 0, {"one two three"}},
      {"one two three", 70, {"one two", "three"}},
      {"one two three", 30, {"one", "two", "thr", "ee"}},
      {"one   two", 50, {"one", "two"}},
      {"a\nb c", 1000, {"a", "b c"}},
      {"a\r\n\nb", 1000, {"a", "", "b"}},
      {"abcdefgh", 30, {"abc", "def", "gh"}},
      {"x", 5, {"x"}},
      // Code points, not bytes: the Cyrillic letters are two bytes each.
      {"\xD0\xB4\xD0\xBE\xD0\xBC", 20, {"\xD0\xB4\xD0\xBE", "\xD0\xBC"}},
  };
  for (const auto& c : cases) {
    const auto lines = TextWrapper::Wrap(c.text, c.width, Monospaced);
    EXPECT_EQ(Texts(lines), c.lines) << c.text << " at " << c.width;
    for (const auto& line : lines) {
      if (Utf8::CountCodePoints(line.text) > 1) {
        EXPECT_LE(line.width, c.width > 0 ? c.width : 1e9f) << line.text;
      }
    }
  }
}

TEST(TextWrapperTest, StrayBytesNeverStopTheWalk) {
  EXPECT_EQ(Utf8::CountCodePoints("a\xC3"), 2u);
  EXPECT_EQ(Utf8::CountCodePoints("\xE2\x80\x91z"), 2u);
  EXPECT_EQ(Texts(TextWrapper::Wrap("\xFF\xFF\xFF", 10, Monospaced)), (std::vector<std::string>{"\xFF", "\xFF", "\xFF"}));
}

TEST(FontLibraryTest, FindsTheDejaVuFamiliesAndMeasuresHeadless) {
  FontLibrary library({std::filesystem::path(FontLibrary::SystemFontsFolder)});
  const auto regular = library.Get("DejaVu Sans", FontStyle::Regular, 32);
  const auto bold = library.Get("DejaVu Sans", FontStyle::Bold, 32);
  EXPECT_EQ(library.Get("DejaVu Sans", FontStyle::Regular, 32), regular) << "opened once per size";
  EXPECT_GT(regular->Width("Hello"), 0);
  EXPECT_GT(bold->Width("Hello"), regular->Width("Hello"));
  EXPECT_GT(library.Get("DejaVu Sans", FontStyle::Regular, 64)->Width("Hello"), 1.8f * regular->Width("Hello"));
  EXPECT_GE(regular->LineHeight(), regular->Ascent() + regular->Descent() - 1);

  const auto block = TextWrapper::Layout("a fairly long line of text", regular->Width("a fairly long"), *regular);
  ASSERT_GE(block.lines.size(), 2u);
  EXPECT_EQ(block.lines[0].text, "a fairly long");
  EXPECT_FLOAT_EQ(block.height, regular->LineHeight() * static_cast<float>(block.lines.size()));
}

// Widths are remembered per text: a view into a longer text measures as that text alone, and a face
// that forgot everything at its bound measures as before.
TEST(FontLibraryTest, ARememberedWidthIsTheWidthOfTheTextAlone) {
  FontLibrary library({std::filesystem::path(FontLibrary::SystemFontsFolder)});
  const auto font = library.Get("DejaVu Sans", FontStyle::Regular, 32);
  const std::string line = "Hello world";
  const float hello = font->Width("Hello");
  EXPECT_EQ(font->Width(std::string_view(line).substr(0, 5)), hello);
  EXPECT_EQ(font->Width(std::string_view(line).substr(6)), font->Width("world"));
  EXPECT_GT(font->Width(line), hello);
  for (std::size_t i = 0; i <= Font::MaxRememberedWidths; ++i) font->Width("w" + std::to_string(i));
  EXPECT_EQ(font->Width("Hello"), hello);
  EXPECT_EQ(font->Width(""), 0);
}

TEST(FontLibraryTest, AMissingFamilyNamesTheFileAndTheFolders) {
  FontLibrary library({"/nonexistent/fonts"});
  try {
    library.Get("No Such Sans", FontStyle::Bold, 20);
    FAIL() << "a missing font must raise";
  } catch (const FileNotFoundException& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("NoSuchSans-Bold.ttf"), std::string::npos) << message;
    EXPECT_NE(message.find("/nonexistent/fonts"), std::string::npos) << message;
    EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
  }
  EXPECT_TRUE(library.Find("../etc/passwd", FontStyle::Regular).empty());
}

TEST(FontLibraryTest, TheDataFolderComesBeforeTheSystemFolder) {
  FontLibrary& shared = FontLibrary::Shared();
  const auto folders = shared.Folders();
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.back(), std::filesystem::path(FontLibrary::SystemFontsFolder));
  EXPECT_EQ(FontLibrary::FileName("DejaVu Sans Mono", FontStyle::Regular), "DejaVuSansMono.ttf");
}

}  // namespace
}  // namespace platform
