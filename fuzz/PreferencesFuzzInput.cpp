/*
 * Reads the bytes as preferences, writes the kept values and reads them again, aborting on any
 * difference. The input itself may be broken, but the file written from it may not.
 */
#include "fuzz/PreferencesFuzzInput.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "platform/engine/preferences/PreferencesFile.h"

namespace fuzzing {

namespace {

bool SameValue(const platform::MemoryPreferencesStore::Value& a, const platform::MemoryPreferencesStore::Value& b) {
  const float* realA = std::get_if<float>(&a);
  const float* realB = std::get_if<float>(&b);
  // NaN never equals itself, so a plain comparison would report a kept NaN as changed.
  if (realA && realB && std::isnan(*realA)) return std::isnan(*realB);
  return a == b;
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "preferences fuzz: %s\n", what);
  std::abort();
}

}  // namespace

void RunPreferencesInput(std::span<const std::uint8_t> bytes) {
  const auto first = platform::PreferencesFile::Read(bytes);
  // Broken must imply at least one problem; problems without broken are allowed.
  Require(!first.broken || !first.problems.empty(), "a broken file is read with no problem told");
  const auto written = platform::PreferencesFile::Write(first.values);
  const auto second = platform::PreferencesFile::Read(written);
  Require(second.problems.empty(), "the written file does not read back whole");
  // With equal sizes and every first key found below, the second read cannot hold an extra key.
  Require(second.values.size() == first.values.size(), "the written file does not keep every value");
  for (const auto& [key, value] : first.values) {
    const auto found = second.values.find(key);
    Require(found != second.values.end(), "a key is lost in the round trip");
    // Texts come back with replacement characters only where they were not UTF-8, which reading
    // already replaced.
    Require(SameValue(found->second, value), "a value changes in the round trip");
  }
}

}  // namespace fuzzing
