#pragma once

#include <memory>
#include <vector>

#include "framework/services/localization/ImmutableToken.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Fixed tokens that designer-configured events register globally. Designer field: "tokens".
class LocalizationDraftBehaviour final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<LocalizationDraftBehaviour>(*this); }

  // Each token in order (a later one replaces an earlier of the same key); nothing without a
  // localization system.
  void RegisterDraftTokens() const;

  std::vector<ImmutableToken> tokens;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("tokens", tokens); }
};

}  // namespace core
