#include "platform/engine/assets/DesignerDataError.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/JsonTextPositions.h"
#include "platform/core/JsonValueException.h"
#include "platform/engine/assets/AssetSource.h"

namespace platform {

namespace {

// The first name in quotes of a message ("Field 'sizeDelta': ...", "\"position\" must be ...").
std::optional<std::string> QuotedName(const std::string& message) {
  for (std::size_t at = 0; at < message.size(); ++at) {
    const char quote = message[at];
    if (quote != '\'' && quote != '"') continue;
    const std::size_t end = message.find(quote, at + 1);
    if (end == std::string::npos) return std::nullopt;
    // For "Field 'sizeDelta': ..." the quotes are at 6 and 16, giving the 9 characters from 7. An
    // empty pair is skipped, and the search goes on after its closing quote.
    if (end > at + 1) return message.substr(at + 1, end - at - 1);
    at = end;
  }
  return std::nullopt;
}

bool IsIndex(const std::string& token) {
  return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The field a pointer ends at, named by its last key and the indexes after it: "/objects/2" is
// "objects[2]", "/objects/1/fields/number" is "number".
std::string FieldName(const std::string& pointer) {
  std::vector<std::string> tokens;
  std::string rest = pointer;
  while (!rest.empty()) {
    // Tokens are taken off the pointer's end, so inserting at the front restores their order.
    tokens.insert(tokens.begin(), JsonTextPositions::LastToken(rest));
    const std::size_t slash = rest.rfind('/');
    rest = slash == std::string::npos ? std::string() : rest.substr(0, slash);
  }
  std::string indexes;
  // Walks back from the end, gathering indexes until a key turns up: "/grid/1/2" collects "[2]",
  // then "[1][2]", and returns "grid[1][2]". A pointer with no key gives the indexes alone, and an
  // empty one gives an empty name.
  for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
    if (!IsIndex(*it)) return *it + indexes;
    indexes = "[" + *it + "]" + indexes;
  }
  return indexes;
}

}  // namespace

DesignerDataException DesignerDataError::At(std::string_view file, int line, std::string_view field, std::string_view why) {
  std::string message = std::string(file) + ":" + std::to_string(line) + ": ";
  // With a field the text reads "a.json:12: field 'size': why"; an empty name drops the middle
  // part.
  if (!field.empty()) message += "field '" + std::string(field) + "': ";
  return DesignerDataException(message + std::string(why));
}

DesignerDataException DesignerDataError::NotJson(std::string_view file, std::string_view text, const nlohmann::json::parse_error& error) {
  // The parser counts bytes from 1 and uses 0 for no position, so byte 5 becomes offset 4 and 0
  // stays 0.
  const std::size_t byte = error.byte > 0 ? error.byte - 1 : 0;
  // The field being written where the text breaks.
  const JsonTextPositions before(text.substr(0, std::min(byte, text.size())));
  return At(file, JsonTextPositions::LineOfByte(text, byte), FieldName(before.LastPointer()),
            std::string("not JSON: ") + error.what());
}

DesignerDataException DesignerDataError::Refused(std::string_view file, std::string_view text, const nlohmann::json& document,
                                           const std::string& part, const std::exception& error) {
  const JsonTextPositions positions(text);
  const std::string why = error.what();
  if (const auto* value = dynamic_cast<const JsonValueException*>(&error)) {
    if (const auto pointer = JsonTextPositions::PointerTo(document, value->Value()))
      if (const auto line = positions.LineOf(*pointer)) return At(file, *line, FieldName(*pointer), why);
  }
  // The quoted name counts only if it is a key under the part; otherwise the message falls back to
  // the part's own line.
  if (const auto name = QuotedName(why))
    if (const auto found = positions.FindKey(part, *name)) return At(file, found->second, *name, why);
  return At(file, positions.LineOf(part).value_or(1), FieldName(part), why);
}

DesignerDataException DesignerDataError::OfAsset(const AssetSource& source, const std::exception& error) {
  const std::string why = error.what();
  // Without a known file there is no line to give, so the origin stands in its place; the same
  // happens when the file cannot be read again.
  if (!source.TextFile()) return DesignerDataException(source.Origin() + ": " + why);
  std::vector<std::uint8_t> bytes;
  try {
    // The text is read again because the source's parsed JSON holds no line positions.
    bytes = FileSystem::ReadAllBytes(*source.TextFile());
  } catch (const std::exception&) {
    return DesignerDataException(source.Origin() + ": " + why);
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::string file = source.TextFile()->string();
  const JsonTextPositions positions(text);
  const auto* value = dynamic_cast<const JsonValueException*>(&error);
  if (value) {
    try {
      if (const auto inner = JsonTextPositions::PointerTo(source.Json(), value->Value())) {
        // The inner pointer is relative to the inline value, so the value's own place goes in
        // front: "/assets/Npc/asset" and "/size" make "/assets/Npc/asset/size". For a file source
        // that prefix is empty.
        const std::string pointer = source.Pointer() + *inner;
        if (const auto line = positions.LineOf(pointer)) return At(file, *line, FieldName(pointer), why);
      }
    } catch (const std::exception&) {
      // A source that is not JSON has no value to place.
    }
  }
  if (const auto name = QuotedName(why))
    if (const auto found = positions.FindKey(source.Pointer(), *name)) return At(file, found->second, *name, why);
  return At(file, positions.LineOf(source.Pointer()).value_or(1), FieldName(source.Pointer()), why);
}

}  // namespace platform
