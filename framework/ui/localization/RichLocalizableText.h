#pragma once

#include <memory>
#include <vector>

#include "framework/services/localization/IChangeLanguageCallbackReceiver.h"
#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/ui/localization/RichTextEntry.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/Text.h"

namespace core {

// A label joined from rich entries, written when created and on each language change.
// Designer field: "entries".
class RichLocalizableText final : public platform::EngineComponent,
                                  public IChangeLanguageCallbackReceiver,
                                  public ILocalizationKeysSource,
                                  public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RichLocalizableText>(*this); }

  void OnLanguageChanged() override;
  // The pairs of all entries, in entry order.
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const override;

  std::vector<RichTextEntry> entries;

 protected:
  void OnCreated() override { OnLanguageChanged(); }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("entries", entries); }

 private:
  platform::ObjectHandle<platform::Text> textComponent;
};

}  // namespace core
