/*
 * Turns a JSON tree into a template object by recursion, with one TreeReading per top-level read
 * holding the state that the recursion shares. Read fills an object: first the part it names, then
 * its own transform, components, children and active flag on top. ReadPart and ReadChild call back
 * into Read, whose overPart flag says whether the object already has content to match or starts
 * empty. Malformed structure throws and ends the whole read, while unknown members and kinds are
 * logged and passed over. References are bound once the tree that holds them is complete.
 */
#include "platform/engine/assets/TemplateReader.h"

#include <algorithm>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/assets/DataFolder.h"
#include "platform/engine/assets/DesignerDataError.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneComponentKinds.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/engine/objects/TemplateReferences.h"

namespace platform {

namespace {

constexpr const char* KnownMembers[] = {"name", "template", "active", "position", "rotation", "scale", "components", "children"};

// A wrong length or the first entry that is not a number ends the scan and raises the one error:
// "position": [1, 2] fails on its size of 2.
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

// JsonFields is tried first because it also takes the origin; a component that is both goes that
// way. One that is neither stays on the object, and its fields are logged as an error.
void ReadFields(EngineComponent& component, const std::string& kind, const nlohmann::json& fields, const std::string& origin) {
  if (auto* visited = dynamic_cast<JsonFields*>(&component))
    visited->ReadDesignerFields(fields, origin);
  else if (auto* plain = dynamic_cast<IEngineJsonFields*>(&component))
    plain->ReadJsonFields(fields);
  else
    Log::Error("The component kind '" + kind + "' has no fields, yet " + origin + " gives some");
}

bool NamesObject(const nlohmann::json& tree) { return tree.is_object() && tree.contains("name") && tree.at("name").is_string(); }

// One template read, with the parts it nests: the chain of parts being read (to refuse one that nests
// itself) and the kind each component was made as (so an object laid over a part finds its components).
class TreeReading {
 public:
  // overPart is true when the object came from a part, so components and children are matched
  // against what it holds before new ones are made. Members the tree leaves out change nothing: a
  // part's position stays unless the tree over it gives one.
  void Read(SceneObject& object, const nlohmann::json& tree, const std::string& origin, bool overPart) {
    if (tree.contains(TemplateReader::PartMember)) {
      if (overPart)
        throw FormatException("'" + SceneObjectPath::Of(object) + "' in " + origin +
                              " is an object of a part and cannot be replaced by another part");
      ReadPart(object, tree.at(TemplateReader::PartMember), origin);
      // From here the object holds the part's content, so the rest of this tree is laid over it:
      // with a part that has a child "Label", a child "Label" written here changes that one
      // instead of adding a second.
      overPart = true;
    }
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
      for (const auto& entry : tree.at("components")) ReadComponent(object, entry, origin, overPart);
    }
    if (tree.contains("children")) {
      if (!tree.at("children").is_array()) throw FormatException("\"children\" must be an array in " + origin);
      for (const auto& childTree : tree.at("children")) ReadChild(object, childTree, origin, overPart);
    }
    // Last, so the objects above are complete whatever the flag.
    if (tree.contains("active")) {
      if (!tree.at("active").is_boolean()) throw FormatException("\"active\" must be true or false in " + origin);
      object.SetActive(tree.at("active").get<bool>());
    }
  }

 private:
  void ReadPart(SceneObject& object, const nlohmann::json& value, const std::string& origin) {
    if (!value.is_string())
      throw FormatException("\"template\" of '" + object.Name() + "' in " + origin + " must be a location in the resources folder");
    // Normalised so that two spellings of one file compare equal in the chain:
    // "templates/a/../b.json" becomes "templates/b.json".
    const std::string location = std::filesystem::path(value.get<std::string>()).lexically_normal().generic_string();
    // parts_ holds just the parts still open around this one, so one part may be used twice side
    // by side, while A naming B naming A is refused with the chain "A > B > A".
    if (std::find(parts_.begin(), parts_.end(), location) != parts_.end()) {
      std::string chain;
      for (const std::string& part : parts_) chain += part + " > ";
      throw FormatException("The template part '" + location + "' nests itself (" + chain + location + ") in " + origin);
    }
    const auto file = DataFolder::Resolve(Resources::Folder, location);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error))
      throw FormatException("The template part '" + location + "' that '" + object.Name() + "' names in " + origin +
                            " is not a file of the resources folder");
    const std::string partOrigin = file->string();
    nlohmann::json partTree;
    const std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(*file);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
      partTree = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::parse_error& parseError) {
      throw DesignerDataError::NotJson(partOrigin, text, parseError);
    }
    // The part's name is required but not applied: the object keeps the name from the tree that
    // names the part.
    if (!NamesObject(partTree)) throw FormatException("A template in " + partOrigin + " must be an object with a \"name\" text");
    parts_.push_back(location);
    // A field the part's own file gets wrong is placed at its line there, not at the template naming it.
    try {
      Read(object, partTree, partOrigin, false);
    } catch (const DesignerDataException&) {
      throw;
    } catch (const std::exception& error) {
      throw DesignerDataError::Refused(partOrigin, text, partTree, "", error);
    }
    parts_.pop_back();
    // The part's paths lead from its own root; bound now, they are left alone by the templates around it.
    const auto self = std::static_pointer_cast<SceneObject>(object.shared_from_this());
    TemplateReferences::Resolve(self, partOrigin);
    TemplateReferences::Settle(self);
  }

  void ReadComponent(SceneObject& object, const nlohmann::json& entry, const std::string& origin, bool overPart) {
    if (!entry.is_object() || !entry.contains("kind") || !entry.at("kind").is_string())
      throw FormatException("A component of '" + object.Name() + "' in " + origin + " needs a \"kind\" text");
    const std::string kind = entry.at("kind").get<std::string>();
    for (const auto& [member, value] : entry.items())
      if (member != "kind" && member != "fields")
        Log::Error("Unknown member '" + member + "' of the component " + kind + " in " + origin);
    // Only an object over a part looks for a component to reuse; a fresh object with two entries
    // of one known kind gets two components.
    std::shared_ptr<EngineComponent> component = overPart ? Existing(object, kind) : nullptr;
    if (!component) {
      component = SceneComponentKinds::Get().AddTo(object, kind);
      if (!component) {
        Log::Error("Unknown component kind '" + kind + "' in " + origin);
        return;
      }
      kinds_.emplace(component, kind);
    }
    if (entry.contains("fields")) ReadFields(*component, kind, entry.at("fields"), origin);
  }

  void ReadChild(SceneObject& object, const nlohmann::json& childTree, const std::string& origin, bool overPart) {
    if (!NamesObject(childTree)) throw FormatException("Every scene object in " + origin + " needs a \"name\" text");
    const std::string name = childTree.at("name").get<std::string>();
    const auto self = std::static_pointer_cast<SceneObject>(object.shared_from_this());
    if (overPart) {
      // The name is tried as a path first, so "Frame/Label" reaches a deeper object of the part. A
      // result that is the object itself does not count as a match.
      if (const auto existing = SceneObjectPath::Find(self, name); existing && existing != self) {
        Read(*existing, childTree, origin, true);
        return;
      }
      // A plain name without a match becomes a new child below, but a path with a slash can only
      // mean an existing object, so it is an error.
      if (name.find('/') != std::string::npos)
        throw FormatException("'" + name + "' names no object of the part '" + object.Name() + "' in " + origin);
    }
    const auto child = SceneObject::Create(name, self);
    Read(*child, childTree, origin, false);
  }

  // Takes the first component in the object's order that this reading made under the kind;
  // components it did not make have no entry in kinds_ and are passed over.
  std::shared_ptr<EngineComponent> Existing(const SceneObject& object, const std::string& kind) const {
    for (const auto& component : object.Components()) {
      const auto made = kinds_.find(component);
      if (made != kinds_.end() && made->second == kind) return component;
    }
    return nullptr;
  }

  std::vector<std::string> parts_;
  std::map<std::shared_ptr<EngineComponent>, std::string> kinds_;
};

}  // namespace

// Each call starts a new TreeReading, so the chain and the kinds do not carry over. Resolve runs
// last, so a reference may name an object written later in the tree than the one that holds it.
std::shared_ptr<SceneObject> TemplateReader::Read(const nlohmann::json& tree, std::string_view origin) {
  const std::string where(origin);
  if (!NamesObject(tree)) throw FormatException("A template in " + where + " must be an object with a \"name\" text");
  auto root = SceneObject::CreateTemplate(tree.at("name").get<std::string>());
  TreeReading().Read(*root, tree, where, false);
  TemplateReferences::Resolve(root, where);
  return root;
}

}  // namespace platform
