/*
 * Multiplies a stat effect's amount by the school points of the invoking study, read through one
 * shared function that SetSchoolPointsReader installs. Until that is installed the points, and so
 * the amounts, are 0.
 */
#include "game/events/effects/stat/StudyStatGameEffect.h"

#include <algorithm>
#include <limits>

namespace project {

namespace {

// A function-local static is built on first use, so the reader can be installed during static
// initialisation too.
StudyStatGameEffect::SchoolPointsReader& Reader() {
  static StudyStatGameEffect::SchoolPointsReader reader;
  return reader;
}

}  // namespace

void StudyStatGameEffect::SetSchoolPointsReader(SchoolPointsReader reader) { Reader() = std::move(reader); }

std::int32_t StudyStatGameEffect::SchoolPoints() const {
  const auto from = Invoker();
  if (!from || from->Type() != core::TypeAlias::Study || !Reader()) return 0;
  return Reader()(*from).value_or(0);
}

float StudyStatGameEffect::FloatValue() const { return floatValue * static_cast<float>(SchoolPoints()); }

std::int32_t StudyStatGameEffect::IntValue() const {
  // Widened before multiplying, so a large product is clamped to int32 and does not overflow.
  const std::int64_t value = static_cast<std::int64_t>(intValue) * SchoolPoints();
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace project
