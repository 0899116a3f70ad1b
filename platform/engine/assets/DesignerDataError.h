#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

class AssetSource;

// Designer data that cannot be used, placed in its file; readers that meet one from a file they read
// pass it on as it is, since the innermost file is the one at fault.
class DesignerDataException : public FormatException {
 public:
  using FormatException::FormatException;
};

// The one message for designer JSON that cannot be used: "<file>:<line>: field '<field>': <why>", the
// line and field those of the value at fault as near as the failure tells.
class DesignerDataError {
 public:
  // The text does not parse.
  static DesignerDataException NotJson(std::string_view file, std::string_view text, const nlohmann::json::parse_error& error);
  // A reader refused part of the parsed document: a JsonValueException points at its value; any other
  // failure is placed at the first key under the part that the message names in quotes, else at the
  // part itself (a JSON pointer, "/objects/2").
  static DesignerDataException Refused(std::string_view file, std::string_view text, const nlohmann::json& document,
                                 const std::string& part, const std::exception& error);
  // An asset that does not decode: placed by its value in the file it stands in when the source knows
  // that file, else named by the source's origin.
  static DesignerDataException OfAsset(const AssetSource& source, const std::exception& error);
  static DesignerDataException At(std::string_view file, int line, std::string_view field, std::string_view why);
};

}  // namespace platform
