#pragma once

#include <string>
#include <vector>

#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"

namespace core {

// Designer lists of components on objects of the template: each path names an object, whose first
// component is meant. Every entry is required.
class ComponentList {
 public:
  static void Visit(platform::TemplateReferenceVisitor& visitor, const char* field,
                    std::vector<platform::SceneReference<platform::EngineComponent>>& components) {
    for (std::size_t i = 0; i < components.size(); ++i)
      visitor.Required(std::string(field) + "[" + std::to_string(i) + "]", components[i]);
  }
};

}  // namespace core
