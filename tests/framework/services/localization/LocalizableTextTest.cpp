/*
 * Checks a localizable text, its key, default text and define-new-key flag, against a small fixed
 * source instead of the real controller. The fixture installs that source through the static
 * lookup, and the tests cover which text wins, what happens without a system, and how a name
 * component's builder reports its key.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/services/localization/ImmutableToken.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/NameComponent.h"
#include "framework/services/localization/NameComponentBuilder.h"
#include "framework/services/localization/PatternKeyToken.h"

namespace core {
namespace {

// A source of fixed patterns; a key it lacks localizes to itself, as a real source does.
class FixedLocalization : public ILocalizationSystem {
 public:
  explicit FixedLocalization(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
  // Ignores the tokens it is given, so placeholders filled in an expected text were filled by the
  // localizable text itself.
  std::string Localize(const std::string& key, const Tokens&) override {
    const auto found = texts_.find(key);
    return found == texts_.end() ? key : found->second;
  }
  std::shared_ptr<const Token> GetToken(const std::string&) const override { return nullptr; }
  void RegisterToken(std::shared_ptr<const Token>) override {}

 private:
  std::map<std::string, std::string> texts_;
};

class LocalizableTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lookup captures the fixture and reads its system field at each call; TearDown has to
    // remove it before the fixture is gone.
    Localization::SetSystemLookup([this] { return system; });
  }
  void TearDown() override { Localization::SetSystemLookup(nullptr); }

  std::shared_ptr<ILocalizationSystem> system =
      std::make_shared<FixedLocalization>(std::map<std::string, std::string>{{"known", "From the source"}, {"unit", "years"}});
};

TEST_F(LocalizableTextTest, SourceDefaultTextAndTokens) {
  // The first token carries fixed text, while the second looks up the key "unit" in the source. So
  // "{age} {unit}, {age}" becomes "12 years, 12", with the repeated placeholder filled twice.
  const Tokens tokens{std::make_shared<ImmutableToken>("{age}", "12"), std::make_shared<PatternKeyToken>("{unit}", "unit")};
  struct Case {
    const char* name;
    LocalizableText text;
    Tokens tokens;
    std::string expected;
  };
  const Case cases[] = {
      {"missing key, not defining it", {"missing", "Default {age}", false}, tokens, "missing"},
      {"key in the source wins", {"known", "Default", true}, tokens, "From the source"},
      {"missing key, no tokens", {"missing", "Default {age} {unit}", true}, {}, "Default {age} {unit}"},
      {"missing key, tokens filled", {"missing", "{age} {unit}, {age}", true}, tokens, "12 years, 12"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text.Localize(c.tokens), c.expected) << c.name;
}

TEST_F(LocalizableTextTest, WithoutASystemAKeyIsItsOwnText) {
  Localization::SetSystemLookup(nullptr);
  EXPECT_EQ(Localization::Current(), nullptr);
  EXPECT_EQ(Localization::Localize("known"), "known");
  // With no system the key cannot be found, so the flag brings out the default text just as a key
  // missing from a source does.
  EXPECT_EQ(LocalizableText("known", "Default", true).Localize(), "Default");
  EXPECT_EQ(Localization::ToKey("age"), "{age}");
}

TEST_F(LocalizableTextTest, NameIsReadOnlyAndNamesOneKey) {
  EXPECT_TRUE(Component::IsReadOnly(TypeAlias::NameComponent));
  EXPECT_TRUE(Component::IsReadOnly(TypeAlias::DescriptionComponent));
  NameComponentBuilder builder;
  // A fresh builder has an empty key: it creates no component, yet still lists that one empty key.
  EXPECT_EQ(builder.CreateComponent(), nullptr);
  EXPECT_EQ(builder.LocalizationKeys(), (std::vector<std::string>{""}));
  // The source has "known", so the name shows its text, while the key and value pair below still
  // reports the default from the data.
  builder.component->localizableText = LocalizableText("known", "Default");
  EXPECT_EQ(builder.component->Name(), "From the source");
  EXPECT_EQ(builder.LocalizationKeyValue(), (std::vector<LocalizationKeyValuePair>{{"known", "Default"}}));
}

}  // namespace
}  // namespace core
