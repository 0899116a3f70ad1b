/*
 * Indexes the designer's entries by key and answers lookups from that index.
 */
#include "framework/services/localization/LocalizationSource.h"

namespace core {

// The table holds copies of the patterns, so changes to entries show only after another Prepare.
// Building it aside also drops keys that are no longer listed.
void LocalizationSource::Prepare() {
  std::unordered_map<std::string, Pattern> table;
  table.reserve(entries.size());
  for (const PatternEntry& entry : entries) table.insert_or_assign(entry.key, entry.pattern);
  patternsTable = std::move(table);
}

std::string LocalizationSource::Localize(const std::string& key, const Tokens& tokens) const {
  const auto found = patternsTable.find(key);
  return found == patternsTable.end() ? key : found->second.Localize(tokens);
}

}  // namespace core
