/*
 * Opens a JSON bundle in two stages. Loading checks the document's shape and indexes its assets by
 * name, without decoding them; LoadAsset later decodes one through AssetTypes and keeps the
 * result, so repeated reads share one object. The index points into the parsed document, which the
 * bundle therefore holds for its whole life. Unloading is final and ends further reads.
 */
#include "platform/engine/assets/AssetBundle.h"

#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/core/JsonTextPositions.h"
#include "platform/core/Log.h"
#include "platform/engine/assets/AssetSource.h"
#include "platform/engine/assets/BundleDocuments.h"
#include "platform/engine/assets/AssetTypes.h"

namespace platform {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  std::error_code error;
  // A missing file gives nothing without a log entry, since asking for an absent bundle is no
  // error here; a file that exists but cannot be parsed is logged below.
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  std::shared_ptr<const nlohmann::json> document;
  try {
    document = BundleDocuments::Parse(file);
  } catch (const std::exception& failure) {
    Log::Error("Cannot read the bundle " + file.string() + ": " + failure.what());
    return nullptr;
  }
  return FromDocument(std::move(document), file);
}

std::shared_ptr<AssetBundle> AssetBundle::FromDocument(std::shared_ptr<const nlohmann::json> document, const std::filesystem::path& file) {
  auto bundle = std::make_shared<AssetBundle>();
  bundle->file_ = file;
  const std::string origin = file.string();
  try {
    // The bundle takes its share of the document before indexing, because the entries keep raw
    // pointers into it. The document must not be null.
    bundle->document_ = std::move(document);
    const nlohmann::json& content = *bundle->document_;
    if (!content.is_object() || !content.contains("assets") || !content.at("assets").is_object())
      throw FormatException("a bundle is an object with an \"assets\" object");
    // Unknown members are logged but do not stop the load, whereas one malformed asset entry
    // refuses the whole bundle.
    for (const auto& [member, value] : content.items())
      if (member != "assets") Log::Error("Unknown member '" + member + "' of the bundle " + origin);
    for (const auto& [name, entry] : content.at("assets").items()) {
      if (!entry.is_object() || !entry.contains("type") || !entry.at("type").is_string() || !entry.contains("asset"))
        throw FormatException("the asset " + name + " needs a \"type\" text and an \"asset\"");
      for (const auto& [member, value] : entry.items())
        if (member != "type" && member != "asset")
          Log::Error("Unknown member '" + member + "' of the asset " + name + " in the bundle " + origin);
      bundle->entries_.emplace(name, Entry{entry.at("type").get<std::string>(), &entry.at("asset")});
    }
  } catch (const std::exception& failure) {
    Log::Error("Cannot read the bundle " + origin + ": " + failure.what());
    return nullptr;
  }
  return bundle;
}

std::shared_ptr<EngineObject> AssetBundle::LoadAsset(std::string_view name) {
  if (unloaded_) return nullptr;
  if (const auto loaded = loaded_.find(name); loaded != loaded_.end()) return loaded->second;
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) return nullptr;
  // The origin names file and asset for messages, and the pointer lets an error find its line:
  // "Npc" stands at "/assets/Npc/asset". The name goes through PointerToken because a raw "/" in
  // it would start a new pointer segment. While AssetTypes is strict, a decoding error leaves this
  // method as an exception.
  auto asset = AssetTypes::Decode(entry->second.typeName,
                                  AssetSource::FromJsonIn(*entry->second.asset, file_.string() + " (" + entry->first + ")", file_,
                                                          "/assets/" + JsonTextPositions::PointerToken(entry->first) + "/asset"));
  // A failed decode is not kept, so the next read of the name tries again and logs again.
  if (asset) loaded_.emplace(entry->first, asset);
  return asset;
}

// Looks at the index alone: true does not promise that the asset decodes, and the answer stays the
// same after Unload.
bool AssetBundle::Contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloaded_) return;
  // Set before the objects are destroyed, so a LoadAsset call made during their destruction gets
  // nothing.
  unloaded_ = true;
  if (unloadAllLoadedObjects)
    for (const auto& [name, asset] : loaded_) asset->Destroy();
  loaded_.clear();
}

}  // namespace platform
