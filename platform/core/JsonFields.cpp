/*
 * Routes both directions through the one VisitJsonFields list, with the visitor's mode deciding
 * whether fields are written or read. Both reading entry points share the collecting read and
 * differ in whether they drop or log the unknown members.
 */
#include "platform/core/JsonFields.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace platform {

void JsonFields::WriteJsonFields(nlohmann::json& fields) const {
  JsonFieldVisitor visitor = JsonFieldVisitor::Writing(fields);
  // Writing takes the fields by reference but never changes them.
  const_cast<JsonFields*>(this)->VisitJsonFields(visitor);
}

void JsonFields::ReadJsonFields(const nlohmann::json& fields) { ReadJsonFieldsCollectingUnknown(fields); }

std::vector<std::string> JsonFields::ReadJsonFieldsCollectingUnknown(const nlohmann::json& fields, std::string_view origin) {
  if (!fields.is_object()) throw FormatException("The fields of " + DynamicTypeName(*this) + " must be a JSON object");
  JsonFieldVisitor visitor = JsonFieldVisitor::Reading(fields, std::string(origin));
  // Fields are set one by one, so if one raises, those visited before it keep their new values.
  VisitJsonFields(visitor);
  return visitor.UnknownMembers();
}

void JsonFields::ReadDesignerFields(const nlohmann::json& fields, std::string_view origin) {
  // Logging starts only after the whole read has succeeded.
  for (const std::string& member : ReadJsonFieldsCollectingUnknown(fields, origin))
    Log::Error("Unknown field '" + member + "' of " + DynamicTypeName(*this) + " in " + std::string(origin));
}

}  // namespace platform
