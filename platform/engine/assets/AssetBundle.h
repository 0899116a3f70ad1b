#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/objects/EngineObject.h"

namespace platform {

// A bundle file: one JSON file holding several assets by name, each with its asset type:
//   {"assets": {"Npc": {"type": "core::EntityBuilder", "asset": {...}}, ...}}
// An asset is decoded when it is first read and kept by the bundle until the bundle is unloaded.
class AssetBundle {
 public:
  // The bundle in the file; nothing when there is no file or it is no bundle (reported with the file).
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  // The bundle in a parsed document, the file only naming it in reports; nothing when it is no bundle.
  static std::shared_ptr<AssetBundle> FromDocument(std::shared_ptr<const nlohmann::json> document, const std::filesystem::path& file);

  // The named asset, decoded on first read; nothing for a name the bundle lacks, an asset that does
  // not decode (reported), or an unloaded bundle.
  std::shared_ptr<EngineObject> LoadAsset(std::string_view name);
  bool Contains(std::string_view name) const;

  // The bundle is dead from now on. With unloadAllLoadedObjects the assets read from it are destroyed
  // too; else they stay usable by whoever holds them.
  void Unload(bool unloadAllLoadedObjects);
  bool IsUnloaded() const { return unloaded_; }

  const std::filesystem::path& File() const { return file_; }

 private:
  struct Entry {
    std::string typeName;
    const nlohmann::json* asset;  // inside document_
  };

  std::filesystem::path file_;
  std::shared_ptr<const nlohmann::json> document_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, std::shared_ptr<EngineObject>, std::less<>> loaded_;
  bool unloaded_ = false;
};

}  // namespace platform
