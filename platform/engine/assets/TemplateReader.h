#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/objects/SceneObject.h"

namespace platform {

// Reads a scene-object template of the designer data, a tree of objects:
//   {"name": "Marker", "active": true, "position": [x, y, z], "rotation": [x, y, z, w], "scale": [x, y, z],
//    "components": [{"kind": "AssetPool", "fields": {...}}], "children": [ ...objects... ]}
// Every member but "name" may be left out. Component kinds come from SceneComponentKinds; their
// "fields" are the component's field JSON. Unknown kinds, fields and members are written to the error
// log with the origin and skipped; JSON that is not an object tree raises FormatException. References
// between objects (SceneReference) are paths from the root, bound once the tree is read: a required one
// that leads nowhere raises FormatException.
class TemplateReader {
 public:
  static std::shared_ptr<SceneObject> Read(const nlohmann::json& tree, std::string_view origin);
};

}  // namespace platform
