/*
 * Answers the version from the installed source if there is one, otherwise from the last value
 * set.
 */
#include "framework/foundation/serialization/RunningVersion.h"

namespace core {

namespace {
std::int32_t fixedVersion = RunningVersion::DefaultVersion;
// Built on first use, so a source can be installed even during static initialization.
std::function<std::int32_t()>& Source() {
  static std::function<std::int32_t()> source;
  return source;
}
}  // namespace

std::int32_t RunningVersion::Get() { return Source() ? Source()() : fixedVersion; }
void RunningVersion::Set(std::int32_t version) { fixedVersion = version; }
void RunningVersion::SetSource(std::function<std::int32_t()> source) { Source() = std::move(source); }

}  // namespace core
