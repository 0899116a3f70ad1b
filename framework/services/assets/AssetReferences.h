#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/objects/EngineObject.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// What the asset system has loaded: data assets and other objects, and templates, by asset id. The
// first entry of an id stays; the pool shares these caches.
class AssetReferences {
 public:
  std::shared_ptr<platform::EngineObject> ObjectReference(const std::string& assetId) const;
  void AddObjectReference(const std::string& assetId, std::shared_ptr<platform::EngineObject> object);
  std::shared_ptr<platform::SceneObject> TemplateReference(const std::string& assetId) const;
  void AddTemplateReference(const std::string& assetId, std::shared_ptr<platform::SceneObject> sceneObjectTemplate);
  bool HasTemplateReference(const std::string& assetId) const { return templateReferences.contains(assetId); }
  bool HasObjectReference(const std::string& assetId) const { return objectReferences.contains(assetId); }

 private:
  std::map<std::string, std::shared_ptr<platform::EngineObject>> objectReferences;
  std::map<std::string, std::shared_ptr<platform::SceneObject>> templateReferences;
};

}  // namespace core
