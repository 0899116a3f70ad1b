#pragma once

#include <string>
#include <string_view>

#include "platform/engine/objects/EngineObject.h"

namespace platform {

// Base of the designers' data assets (settings records, blueprints, the asset database): objects read
// from the data folder and shared by everyone who loads them. Destroyed only when the bundle they
// came from is unloaded with its objects.
class DataAsset : public EngineObject {
 public:
  // The asset's name: the asset id it was loaded under.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void Destroy() override { MarkDestroyed(); }

  // Runs once after the loader has read the asset, as the engine enables a loaded data asset; the
  // origin names the file for messages.
  virtual void OnLoaded(std::string_view origin) { (void)origin; }

 protected:
  DataAsset() = default;

 private:
  std::string name_;
};

}  // namespace platform
