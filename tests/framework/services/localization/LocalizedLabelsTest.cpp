/*
 * Checks the components that write localized text into a label next to them. Each label is
 * configured on a template and instanced into the scene, where it fills its text; forcing another
 * language on the controller then makes it write again. The remaining tests replace the text
 * component under a label and turn draft tokens into global ones.
 */
#include <gtest/gtest.h>

#include "framework/services/localization/CompositeLocalizableText.h"
#include "framework/services/localization/LocalizationDraftBehaviour.h"
#include "framework/services/localization/RichTextLocalized.h"
#include "framework/services/localization/StaticLocalizableText.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/Text.h"
#include "tests/framework/services/localization/LocalizationWorld.h"

namespace core::testing {
namespace {

using platform::SceneObject;

class LocalizedLabelsTest : public LocalizationWorld {
 protected:
  void SetUp() override {
    // Both sources define the same keys, so a language change shows up as a different text. The
    // settings have no language entries, so the start uses the English default.
    ASSERT_NE(StartLocalization({SettingsRow({{"defaultSource", "English"}}), BlueprintRow(),
                                 SourceRow("English", {Entry("Title", "Life"), Entry("Hello", "Hello, [Name]!", {"[Name]"})}),
                                 SourceRow("Russian", {Entry("Title", "Жизнь"), Entry("Hello", "Привет, [Name]!", {"[Name]"})})}),
              nullptr);
  }

  // A template of a label with the component, instanced into the scene as screens are.
  template <class T>
  std::pair<std::shared_ptr<platform::Text>, std::shared_ptr<T>> Label(const std::function<void(T&)>& configure) {
    // The component is configured on the template before the copy is made, so the instance has its
    // key and tokens when it becomes active and writes its text. The returned pair belongs to the
    // instance, not to the template.
    const auto prototype = SceneObject::CreateTemplate("Label");
    prototype->AddComponent<platform::Text>();
    configure(*prototype->AddComponent<T>());
    const auto instance = SceneObject::Instantiate(*prototype);
    instance->SetActive(true);
    return {instance->GetComponent<platform::Text>(), instance->GetComponent<T>()};
  }
};

TEST_F(LocalizedLabelsTest, LabelsWriteTheirTextsWhenCreatedAndOnEveryLanguageChange) {
  const auto [plainText, plain] = Label<StaticLocalizableText>([](auto& c) { c.localizableText = {"Title", "Default"}; });
  // Prefix and suffix are written unchanged around the localized part: "<b>", "Life" and ":" give
  // "<b>Life:".
  const auto [compositeText, composite] = Label<CompositeLocalizableText>([](auto& c) {
    c.prefix = "<b>";
    c.localizableText = {"Title", ""};
    c.suffix = ":";
  });
  const auto [tokensText, tokens] = Label<RichTextLocalized>([](auto& c) {
    c.key = "Hello";
    c.tokens = {ImmutableToken("[Name]", "Ann")};
  });
  // Neither source has "NotYet", so the flag set to true makes the label show the default text
  // instead of the key.
  const auto [newText, newKey] = Label<StaticLocalizableText>([](auto& c) { c.localizableText = {"NotYet", "Written in the data first", true}; });

  EXPECT_EQ(plainText->GetText(), "Life");
  EXPECT_EQ(compositeText->GetText(), "<b>Life:");
  EXPECT_EQ(tokensText->GetText(), "Hello, Ann!");
  EXPECT_EQ(newText->GetText(), "Written in the data first");

  // The test calls no label itself; the change has to reach them through the controller.
  controller->ForceChangeLanguage("Russian");
  EXPECT_EQ(plainText->GetText(), "Жизнь");
  EXPECT_EQ(compositeText->GetText(), "<b>Жизнь:");
  EXPECT_EQ(tokensText->GetText(), "Привет, Ann!");
  EXPECT_EQ(plain->LocalizationKeyValue(), (std::vector<LocalizationKeyValuePair>{{"Title", "Default"}}));
}

TEST_F(LocalizedLabelsTest, ALabelReplacedOnItsObjectIsFoundAgain) {
  const auto [first, plain] = Label<StaticLocalizableText>([](auto& c) { c.localizableText = {"Title", ""}; });
  EXPECT_EQ(plain->TextComponent(), first);
  // Taken before the text is destroyed, because the object is needed afterwards to receive a new
  // text.
  const auto object = first->GetSceneObject();
  first->Destroy();
  EXPECT_EQ(plain->TextComponent(), nullptr);
  const auto second = object->AddComponent<platform::Text>();
  // The label must look for its text component again here; holding on to the destroyed one would
  // leave the new text empty.
  plain->OnLanguageChanged();
  EXPECT_EQ(second->GetText(), "Life");
}

TEST_F(LocalizedLabelsTest, DraftTokensBecomeGlobal) {
  const auto object = SceneObject::Create("Draft");
  const auto draft = object->AddComponent<LocalizationDraftBehaviour>();
  // Two tokens share a key and are registered in order, so the later one replaces the earlier and
  // "Eve" remains.
  draft->tokens = {ImmutableToken("[Name]", "Bob"), ImmutableToken("[Name]", "Eve")};
  draft->RegisterDraftTokens();
  // The call passes no tokens, so the name can come only from the controller's global ones.
  EXPECT_EQ(Localization::Localize("Hello"), "Hello, Eve!");
}

}  // namespace
}  // namespace core::testing
