#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/objects/SceneObject.h"

namespace platform {

// The two walks over every ITemplateReferences component of a tree.
class TemplateReferences {
 public:
  // Binds each reference by its path from the root. A required one that is unset or leads nowhere
  // raises FormatException naming the origin, the object, the field and the path; an optional one
  // that leads nowhere is logged.
  static void Resolve(const std::shared_ptr<SceneObject>& root, std::string_view origin);
  // Forgets the paths of the references once they are resolved, so a template that nests this tree as a part binds
  // again only the paths it writes itself (they lead from its own root).
  static void Settle(const std::shared_ptr<SceneObject>& root);
  // After copying: references of the copy that lead into the original tree are bound to the
  // corresponding objects of the copy; those that lead elsewhere stay.
  static void Remap(const SceneObject& originalRoot, const std::shared_ptr<SceneObject>& copyRoot);
};

}  // namespace platform
