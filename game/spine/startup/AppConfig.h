#pragma once

#include <string>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

// The application's settings, fetched by type. Designer fields: "configs" (blueprint ids: one AppTemp
// entity each at start-up, in order; one must carry the LocalizationController), "maxInactiveTimeBeforeReload"
// (seconds out of focus during a game before the game reloads, 15), "storeURL" (the game's store page).
class AppConfig final : public platform::DataAsset, public platform::JsonFields {
 public:
  std::vector<std::string> configs;
  int maxInactiveTimeBeforeReload = 15;
  std::string storeURL;

  const std::string& StoreURL() const { return storeURL; }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("configs", configs);
    visitor.Field("maxInactiveTimeBeforeReload", maxInactiveTimeBeforeReload);
    visitor.Field("storeURL", storeURL);
  }
};

}  // namespace project
