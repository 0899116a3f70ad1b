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
//
// An object may be a part, another template file named by its location in the resources folder
// ("template": "templates/ui/parts/Button.json"): the part's tree is read (its references bound within
// it), renamed, and then the object's own members are laid over it. A component whose kind the object
// already has gives that component its fields; other components and children are added; a child whose
// name (or path, "Frame/Label") names an object of the part is laid over that object the same way.
// Paths the object writes are read from the root of the template that writes them. A part that is
// missing or nests itself raises FormatException naming the file.
class TemplateReader {
 public:
  static constexpr std::string_view PartMember = "template";

  static std::shared_ptr<SceneObject> Read(const nlohmann::json& tree, std::string_view origin);
};

}  // namespace platform
