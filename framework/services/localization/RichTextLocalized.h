#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/IChangeLanguageCallbackReceiver.h"
#include "framework/services/localization/ImmutableToken.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/Text.h"

namespace core {

// A key localized with fixed tokens into the label on its object, when created and on each language
// change. Designer fields: "key", "tokens" ({"key", "content"} each).
class RichTextLocalized final : public platform::EngineComponent, public IChangeLanguageCallbackReceiver, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RichTextLocalized>(*this); }

  void OnLanguageChanged() override;
  void Refresh() { OnLanguageChanged(); }

  std::string key;
  std::vector<ImmutableToken> tokens;

 protected:
  void OnCreated() override { OnLanguageChanged(); }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("key", key);
    visitor.Field("tokens", tokens);
  }

 private:
  platform::ObjectHandle<platform::Text> textComponent;
};

}  // namespace core
