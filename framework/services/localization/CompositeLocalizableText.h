/*
 * Keeps a label in step with the language: creation and each language change both lead to
 * OnLanguageChanged(), which localizes the middle text and writes the joined result.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/IChangeLanguageCallbackReceiver.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/Text.h"

namespace core {

// A localized text between a fixed prefix and suffix, written into the label on its object when
// created and on each language change. Designer fields: "prefix", "localizableText", "suffix".
class CompositeLocalizableText final : public platform::EngineComponent,
                                       public IChangeLanguageCallbackReceiver,
                                       public ILocalizationKeysSource,
                                       public platform::JsonFields {
 public:
  // Uses the copy constructor, so members added later are copied without a change here.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<CompositeLocalizableText>(*this); }

  std::shared_ptr<platform::Text> TextComponent();
  void OnLanguageChanged() override;
  // Only the middle text has a key; prefix and suffix are the same in every language.
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const override { return {localizableText.LocalizationKeyValue()}; }

  // Joined without added blanks: "+", "Gold" and ":" give "+Gold:", so any spacing belongs in
  // these strings.
  std::string prefix;
  LocalizableText localizableText;
  std::string suffix;

 protected:
  void OnCreated() override { OnLanguageChanged(); }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("prefix", prefix);
    visitor.Field("localizableText", localizableText);
    visitor.Field("suffix", suffix);
  }

 private:
  // Passed to LabelLookup::Find() by TextComponent(); it is not a JSON field.
  platform::ObjectHandle<platform::Text> textComponent;
};

}  // namespace core
