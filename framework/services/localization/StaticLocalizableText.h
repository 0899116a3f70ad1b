#pragma once

#include <memory>
#include <vector>

#include "framework/services/localization/IChangeLanguageCallbackReceiver.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/Text.h"

namespace core {

// Writes its localized text into the label on its object when created and on each language change.
// Designer field: "localizableText".
class StaticLocalizableText final : public platform::EngineComponent,
                                    public IChangeLanguageCallbackReceiver,
                                    public ILocalizationKeysSource,
                                    public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<StaticLocalizableText>(*this); }

  // The cached label while it exists, else the one on the same object (cached); nothing without one.
  std::shared_ptr<platform::Text> TextComponent();
  void OnLanguageChanged() override;
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const override { return {localizableText.LocalizationKeyValue()}; }

  LocalizableText localizableText;

 protected:
  void OnCreated() override { OnLanguageChanged(); }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("localizableText", localizableText); }

 private:
  platform::ObjectHandle<platform::Text> textComponent;
};

}  // namespace core
