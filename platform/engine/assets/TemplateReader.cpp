#include "platform/engine/assets/TemplateReader.h"

#include <algorithm>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/assets/SceneComponentKinds.h"
#include "platform/engine/objects/TemplateReferences.h"

namespace platform {

namespace {

constexpr const char* KnownMembers[] = {"name", "active", "position", "rotation", "scale", "components", "children"};

std::vector<float> Numbers(const nlohmann::json& tree, const char* member, std::size_t count, const std::string& origin) {
  const nlohmann::json& value = tree.at(member);
  bool valid = value.is_array() && value.size() == count;
  std::vector<float> numbers;
  for (std::size_t i = 0; valid && i < count; ++i) {
    valid = value[i].is_number();
    if (valid) numbers.push_back(value[i].get<float>());
  }
  if (!valid)
    throw FormatException("\"" + std::string(member) + "\" must be an array of " + std::to_string(count) + " numbers in " + origin);
  return numbers;
}

void ReadComponent(SceneObject& object, const nlohmann::json& entry, const std::string& origin) {
  if (!entry.is_object() || !entry.contains("kind") || !entry.at("kind").is_string())
    throw FormatException("A component of '" + object.Name() + "' in " + origin + " needs a \"kind\" text");
  const std::string kind = entry.at("kind").get<std::string>();
  for (const auto& [member, value] : entry.items())
    if (member != "kind" && member != "fields")
      Log::Error("Unknown member '" + member + "' of the component " + kind + " in " + origin);
  const auto component = SceneComponentKinds::Get().AddTo(object, kind);
  if (!component) {
    Log::Error("Unknown component kind '" + kind + "' in " + origin);
    return;
  }
  if (!entry.contains("fields")) return;
  const nlohmann::json& fields = entry.at("fields");
  if (auto* visited = dynamic_cast<JsonFields*>(component.get()))
    visited->ReadDesignerFields(fields, origin);
  else if (auto* plain = dynamic_cast<IEngineJsonFields*>(component.get()))
    plain->ReadJsonFields(fields);
  else
    Log::Error("The component kind '" + kind + "' has no fields, yet " + origin + " gives some");
}

void ReadObject(SceneObject& object, const nlohmann::json& tree, const std::string& origin) {
  for (const auto& [member, value] : tree.items())
    if (std::find(std::begin(KnownMembers), std::end(KnownMembers), member) == std::end(KnownMembers))
      Log::Error("Unknown member '" + member + "' of the scene object '" + object.Name() + "' in " + origin);
  Transform& transform = object.GetTransform();
  if (tree.contains("position")) {
    const auto p = Numbers(tree, "position", 3, origin);
    transform.SetLocalPosition({p[0], p[1], p[2]});
  }
  if (tree.contains("rotation")) {
    const auto r = Numbers(tree, "rotation", 4, origin);
    transform.SetLocalRotation({r[0], r[1], r[2], r[3]});
  }
  if (tree.contains("scale")) {
    const auto s = Numbers(tree, "scale", 3, origin);
    transform.SetLocalScale({s[0], s[1], s[2]});
  }
  if (tree.contains("components")) {
    if (!tree.at("components").is_array()) throw FormatException("\"components\" must be an array in " + origin);
    for (const auto& entry : tree.at("components")) ReadComponent(object, entry, origin);
  }
  if (tree.contains("children")) {
    if (!tree.at("children").is_array()) throw FormatException("\"children\" must be an array in " + origin);
    const auto self = std::static_pointer_cast<SceneObject>(object.shared_from_this());
    for (const auto& childTree : tree.at("children")) {
      if (!childTree.is_object() || !childTree.contains("name") || !childTree.at("name").is_string())
        throw FormatException("Every scene object in " + origin + " needs a \"name\" text");
      const auto child = SceneObject::Create(childTree.at("name").get<std::string>(), self);
      ReadObject(*child, childTree, origin);
    }
  }
  // Last, so the objects above are complete whatever the flag.
  if (tree.contains("active")) {
    if (!tree.at("active").is_boolean()) throw FormatException("\"active\" must be true or false in " + origin);
    object.SetActive(tree.at("active").get<bool>());
  }
}

}  // namespace

std::shared_ptr<SceneObject> TemplateReader::Read(const nlohmann::json& tree, std::string_view origin) {
  const std::string where(origin);
  if (!tree.is_object() || !tree.contains("name") || !tree.at("name").is_string())
    throw FormatException("A template in " + where + " must be an object with a \"name\" text");
  auto root = SceneObject::CreateTemplate(tree.at("name").get<std::string>());
  ReadObject(*root, tree, where);
  TemplateReferences::Resolve(root, where);
  return root;
}

}  // namespace platform
