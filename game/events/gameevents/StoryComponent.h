/*
 * Holds one localizable text, filled from JSON and localized on request with the caller's tokens.
 * It also exposes the text's key and key-value pair.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/localization/LocalizableText.h"
#include "platform/core/JsonFields.h"

namespace project {

// A game event's line for the hero's life story. Lives in the blueprint.
class StoryComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::StoryComponent;
  static constexpr bool ReadOnly = true;

  StoryComponent() = default;
  explicit StoryComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  std::string Story(const core::Tokens& tokens = {}) const { return story.Localize(tokens); }
  // Wraps the single key in a list; a second text field would have to be added here and in
  // LocalizationKeyValue.
  std::vector<std::string> LocalizationKeys() const { return {story.LocalizationKey()}; }
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const { return {story.LocalizationKeyValue()}; }

  core::LocalizableText story;

 protected:
  // The string is the field's name in the JSON data, so changing it would stop existing data from
  // loading.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("story", story); }
};

}  // namespace project
