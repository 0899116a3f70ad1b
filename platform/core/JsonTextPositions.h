#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Where the values of a JSON text stand, so a message about designer data can name the line: each
// value's JSON pointer ("" the root, "/objects/0/name") with the line it starts on. The text is read
// as far as it is JSON; a cut or broken text gives the values before the break.
class JsonTextPositions {
 public:
  explicit JsonTextPositions(std::string_view text);

  // The 1-based line the value starts on; nothing for a pointer the text does not hold.
  std::optional<int> LineOf(const std::string& pointer) const;
  // The pointer of the last value that starts in the text read, "" when there is none.
  std::string LastPointer() const { return values_.empty() ? std::string() : values_.back().first; }
  // The first value under the prefix whose last pointer token is the key, in text order.
  std::optional<std::pair<std::string, int>> FindKey(const std::string& prefix, const std::string& key) const;

  // The 1-based line of a byte offset.
  static int LineOfByte(std::string_view text, std::size_t byte);
  // The pointer of a value found inside the document by identity; nothing when it is not there.
  static std::optional<std::string> PointerTo(const nlohmann::json& document, const nlohmann::json* value);
  // A key or index as a pointer token ("~" and "/" escaped).
  static std::string PointerToken(const std::string& key);
  // The last token of a pointer, unescaped.
  static std::string LastToken(const std::string& pointer);

 private:
  std::vector<std::pair<std::string, int>> values_;
};

}  // namespace platform
