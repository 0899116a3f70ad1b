#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/EngineJson.h"
#include "platform/core/JsonFieldVisitor.h"

namespace platform {

// Field JSON written once: a class lists its saved fields in VisitJsonFields, which serves writing,
// reading and the check of designer data for names no field takes.
//   void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
//     visitor.Field("major", major);
//     visitor.Field("labels", labels);
//   }
class JsonFields : public IEngineJsonFields {
 public:
  void WriteJsonFields(nlohmann::json& fields) const final;
  // Members no field takes are ignored: the engine's overwrite of an object from JSON.
  void ReadJsonFields(const nlohmann::json& fields) final;
  // As ReadJsonFields, answering the members no field took. JSON that is not an object raises FormatException.
  std::vector<std::string> ReadJsonFieldsCollectingUnknown(const nlohmann::json& fields, std::string_view origin = {});
  // Reads designer data: each member no field took is written to the error log as
  // "Unknown field '<member>' of <class> in <origin>" and skipped.
  void ReadDesignerFields(const nlohmann::json& fields, std::string_view origin);

 protected:
  // Names every saved field once. When writing, the visitor only reads the members.
  virtual void VisitJsonFields(JsonFieldVisitor& visitor) = 0;
};

}  // namespace platform
