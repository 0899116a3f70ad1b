/*
 * Lists the members of the read JSON that were never visited, followed by the paths collected from
 * nested records; a writing visitor yields an empty list.
 */
#include "platform/core/JsonFieldVisitor.h"

#include <algorithm>

namespace platform {

std::vector<std::string> JsonFieldVisitor::UnknownMembers() const {
  std::vector<std::string> unknown;
  if (!reading_ || !reading_->is_object()) return unknown;
  for (const auto& [member, value] : reading_->items())
    if (std::find(visited_.begin(), visited_.end(), member) == visited_.end()) unknown.push_back(member);
  unknown.insert(unknown.end(), nestedUnknown_.begin(), nestedUnknown_.end());
  return unknown;
}

}  // namespace platform
