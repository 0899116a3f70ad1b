/*
 * Turns a blueprint id into a problem text, where the empty string means that the id passed. The
 * lookup comes first, so an unknown id is reported as unknown and not as the wrong kind.
 */
#include "game/events/validation/BlueprintIds.h"

#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/IEntityBlueprint.h"
#include "framework/entities/core/TypeComponent.h"

namespace project {

std::string BlueprintIds::TypeProblem(const std::string& id, core::TypeAlias type, const std::string& what) {
  const auto blueprint = core::BlueprintLookup::Find(id);
  if (!blueprint) return "no blueprint '" + id + "'";
  // None accepts any blueprint that exists; the text in what is then unused and may be empty.
  if (type == core::TypeAlias::None) return {};
  const auto typed = std::dynamic_pointer_cast<core::TypeComponent>(blueprint->GetComponent(core::TypeAlias::TypeComponent));
  // A blueprint without a type component counts as the wrong kind too.
  return typed && typed->alias == type ? std::string() : "'" + id + "' is no " + what;
}

std::string BlueprintIds::ComponentProblem(const std::string& id, core::TypeAlias component, const std::string& what) {
  const auto blueprint = core::BlueprintLookup::Find(id);
  if (!blueprint) return "no blueprint '" + id + "'";
  return blueprint->GetComponent(component) ? std::string() : "'" + id + "' is no " + what;
}

void BlueprintIds::CheckTypes(const std::vector<std::string>& ids, core::TypeAlias type, const std::string& what, const std::string& field,
                              std::vector<std::string>& problems) {
  // Only failing ids add a line: a bad second id in field F is told as F[1].
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (std::string problem = TypeProblem(ids[i], type, what); !problem.empty())
      problems.push_back(field + "[" + std::to_string(i) + "]: " + problem);
}

}  // namespace project
