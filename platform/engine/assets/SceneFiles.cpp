/*
 * Registers each scene file under its stem, with a callback that holds the resolved path. No scene
 * is read until that callback runs: then the file is read and parsed, and each tree in turn
 * becomes a template and an instance of it with the same active flag. The first failure ends the
 * load with an exception, after the trees before it have been instantiated.
 */
#include "platform/engine/assets/SceneFiles.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/assets/DataFolder.h"
#include "platform/engine/assets/DesignerDataError.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scenes/SceneManager.h"

namespace platform {

namespace {

constexpr const char* SceneFolder = "scenes";

void Build(const std::filesystem::path& file) {
  const std::string origin = file.string();
  std::vector<std::uint8_t> bytes;
  try {
    bytes = FileSystem::ReadAllBytes(file);
  } catch (const std::exception& error) {
    throw FormatException(origin + ": the scene cannot be read: " + error.what());
  }
  // A view into bytes, which must outlive it: the error paths below still need the text to find
  // the line at fault.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  nlohmann::json scene;
  try {
    scene = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw DesignerDataError::NotJson(origin, text, error);
  }
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
    throw DesignerDataError::At(origin, 1, "objects", "a scene is an object with an \"objects\" list");
  for (const auto& [member, value] : scene.items())
    if (member != "objects") Log::Error("Unknown member '" + member + "' of the scene in " + origin);
  // Counts along with the loop to point at the failing tree: when the third one fails, the part is
  // "/objects/2".
  std::size_t index = 0;
  for (const nlohmann::json& tree : scene["objects"]) {
    try {
      const auto prototype = TemplateReader::Read(tree, origin);
      const auto object = SceneObject::Instantiate(*prototype);
      object->SetActive(prototype->ActiveSelf());
    } catch (const DesignerDataException&) {
      throw;  // a file the scene names is at fault, and the message names it
    } catch (const std::exception& error) {
      throw DesignerDataError::Refused(origin, text, scene, "/objects/" + std::to_string(index), error);
    }
    ++index;
  }
}

}  // namespace

int SceneFiles::RegisterAll(SceneManager& scenes, const std::filesystem::path& dataFolder) {
  const std::filesystem::path folder = dataFolder / SceneFolder;
  std::error_code error;
  // The error_code form keeps a missing folder from throwing: it counts as no scenes.
  if (!std::filesystem::is_directory(folder, error)) return 0;
  int registered = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    // Through the data folder's checks, so a link out of the folder is refused.
    const auto file = DataFolder::Resolve(dataFolder, SceneFolder, entry.path().filename().string());
    if (!file) {
      Log::Error("Scene file " + entry.path().string() + " lies outside the data folder: skipped");
      continue;
    }
    // The path is copied into the callback, since file ends with this pass of the loop.
    scenes.RegisterScene(name, [path = *file](Scene&) { Build(path); });
    ++registered;
  }
  return registered;
}

}  // namespace platform
