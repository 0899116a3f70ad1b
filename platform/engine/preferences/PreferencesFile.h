#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/preferences/MemoryPreferencesStore.h"

namespace platform {

// The preferences file's text: {"ints": {key: n}, "floats": {key: x}, "strings": {key: text}}.
// Read value by value, so one bad value costs only itself: a value of the wrong kind, a number out of
// range, a section that is not an object, and everything after the point where the text stops being
// JSON (a cut file) are skipped, each with a line in problems. Bytes that are not UTF-8 are read as
// replacement characters.
class PreferencesFile {
 public:
  struct Result {
    std::map<std::string, MemoryPreferencesStore::Value> values;
    // One line per thing left out; empty when the whole file was read.
    std::vector<std::string> problems;
    // The text is not JSON to its end (a cut or broken file); what came before the break is kept.
    bool broken = false;
  };

  using Values = std::map<std::string, MemoryPreferencesStore::Value>;

  static Result Read(std::span<const std::uint8_t> bytes);
  // Reals that JSON cannot hold (infinities, NaN) are written as their text, texts that are not UTF-8
  // with replacement characters.
  static std::vector<std::uint8_t> Write(const Values& values);
};

}  // namespace platform
