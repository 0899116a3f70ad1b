/*
 * Pairs a key with its Pattern and exposes both through IEntry as well as through JSON fields.
 */
#pragma once

#include <string>

#include "framework/services/localization/IEntry.h"
#include "framework/services/localization/Pattern.h"
#include "platform/core/JsonFields.h"

namespace core {

// One row of a localization source: a key and its pattern.
class PatternEntry final : public IEntry<std::string, Pattern>, public platform::JsonFields {
 public:
  PatternEntry() = default;
  PatternEntry(std::string key, Pattern pattern) : key(std::move(key)), pattern(std::move(pattern)) {}

  // Key and Value return references into this entry, so they hold only while the entry lives and
  // its fields stay unchanged.
  const std::string& Key() const override { return key; }
  const Pattern& Value() const override { return pattern; }

  std::string key;
  Pattern pattern;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("key", key);
    visitor.Field("pattern", pattern);
  }
};

}  // namespace core
