#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/services/localization/PatternEntry.h"
#include "framework/services/localization/Tokens.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// The texts of one language, a data asset: designer entries, indexed by key once by Prepare.
// Designer fields: "entries", each {"key", "pattern": {"pattern", "tokenKeys", "innerPatternKeys"}}.
class LocalizationSource final : public platform::DataAsset, public platform::JsonFields {
 public:
  // A later entry of a key replaces an earlier one.
  void Prepare();
  // The key's pattern localized with the tokens; a key the table lacks (or a source not prepared)
  // gives the key itself.
  std::string Localize(const std::string& key, const Tokens& tokens) const;
  bool Contains(const std::string& key) const { return patternsTable.contains(key); }

  std::vector<PatternEntry> entries;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("entries", entries); }

 private:
  std::unordered_map<std::string, Pattern> patternsTable;
};

}  // namespace core
