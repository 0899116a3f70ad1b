/*
 * Checks how a rich text entry turns a key, a prefix, a suffix and an optional font and size into
 * one markup string, and how the label component joins such entries into the Text beside it. The
 * fixture installs a localization system that returns a key unchanged, so the expected strings
 * show the wrapping and need no translations. That lookup is global, so it is set on construction
 * and cleared on destruction.
 */
#include <gtest/gtest.h>

#include "framework/services/localization/Localization.h"
#include "framework/ui/localization/RichLocalizableText.h"
#include "framework/ui/localization/RichTextEntry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/Text.h"

namespace core {
namespace {

// Every key is its own text.
class KeysLocalization final : public ILocalizationSystem {
 public:
  std::string Localize(const std::string& key, const Tokens&) override { return key; }
  std::shared_ptr<const Token> GetToken(const std::string&) const override { return nullptr; }
  void RegisterToken(std::shared_ptr<const Token>) override {}
};

class RichLocalizableTextTest : public ::testing::Test {
 protected:
  RichLocalizableTextTest() { Localization::SetSystemLookup([this] { return system; }); }
  // The installed lookup holds this, so it must not outlive the fixture.
  ~RichLocalizableTextTest() override { Localization::SetSystemLookup(nullptr); }

  static RichTextEntry Entry(std::string prefix, std::string key, std::string suffix) {
    RichTextEntry entry;
    entry.prefix = std::move(prefix);
    entry.localizableText = {std::move(key), ""};
    entry.suffix = std::move(suffix);
    return entry;
  }

  std::shared_ptr<ILocalizationSystem> system = std::make_shared<KeysLocalization>();
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

TEST_F(RichLocalizableTextTest, AnEntryWrapsItsTextInItsFontAndSize) {
  RichTextEntry entry = Entry("[", "Age", "]");
  // The size is 33 by default, but without customSize it adds no tag, as the next check shows.
  EXPECT_EQ(entry.size, 33);
  EXPECT_EQ(entry.Localize(), "[Age]");
  entry.font = true;
  entry.fontInfo = FontInfo("Bold", "Outline");
  entry.customSize = true;
  entry.size = 40;
  EXPECT_EQ(entry.Localize(), "<font=\"Bold\" material=\"Outline\"><size=40>[Age]</font></size>");
  EXPECT_EQ(entry.BuildString("x"), "<font=\"Bold\" material=\"Outline\"><size=40>[x]</font></size>");
}

TEST_F(RichLocalizableTextTest, TheLabelJoinsItsEntries) {
  const auto object = platform::SceneObject::Create("Label");
  const auto label = object->AddComponent<platform::Text>();
  label->SetText("old");
  const auto rich = object->AddComponent<RichLocalizableText>();
  rich->OnLanguageChanged();
  // With no entries the joined text is empty and still replaces "old".
  EXPECT_EQ(label->GetText(), "");

  rich->entries = {Entry("", "Age", ": "), Entry("", "12", "")};
  // Setting the flag alone uses the default size, so "12" becomes "<size=33>12</size>".
  rich->entries[1].customSize = true;
  rich->OnLanguageChanged();
  EXPECT_EQ(label->GetText(), "Age: <size=33>12</size>");
  EXPECT_EQ(rich->LocalizationKeyValue(), (std::vector<LocalizationKeyValuePair>{{"Age", ""}, {"12", ""}}));
}

}  // namespace
}  // namespace core
