/*
 * Routes text lookups to the application's localization system and stops those that lead back to
 * themselves. The state is static and shared by all callers: the lookup function, the system it
 * last gave, the nesting depth and the cycle flag. A system may call Localize again for inner
 * keys, and the depth counts these calls.
 */
#include "framework/services/localization/Localization.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace core {

namespace {

Localization::SystemLookup& Lookup() {
  static Localization::SystemLookup lookup;
  return lookup;
}

// Held weakly, so the cache never keeps a system alive; once it is destroyed, Current asks the
// lookup again.
std::weak_ptr<ILocalizationSystem>& Cached() {
  static std::weak_ptr<ILocalizationSystem> cached;
  return cached;
}

bool& ReportedNoSystem() {
  static bool reported = false;
  return reported;
}

int& Depth() {
  static int depth = 0;
  return depth;
}

// Set when a lookup nests too deep; every lookup inside the same outermost one then stops at once,
// so a pattern that repeats a cyclic key costs a few calls, not one per path.
bool& CycleFound() {
  static bool found = false;
  return found;
}

// Restores the depth on every way out, exceptions included; a count left too high would make later
// lookups look nested.
class DepthScope {
 public:
  DepthScope() { ++Depth(); }
  ~DepthScope() { --Depth(); }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;
};

}  // namespace

std::shared_ptr<ILocalizationSystem> Localization::Current() {
  if (auto cached = Cached().lock()) return cached;
  // Calling an empty std::function throws, hence the test before the call.
  std::shared_ptr<ILocalizationSystem> found = Lookup() ? Lookup()() : nullptr;
  if (found) Cached() = found;
  return found;
}

std::string Localization::Localize(const std::string& key, const Tokens& tokens) {
  const auto system = Current();
  if (!system) {
    if (!ReportedNoSystem()) {
      ReportedNoSystem() = true;
      platform::Log::Warning(fmt::format("No localization system yet: \"{}\" and every later text show their keys", key));
    }
    return key;
  }
  if (CycleFound()) return key;
  // With a limit of 8, calls at depths 0 to 7 reach the system; a ninth nested call sees depth 8,
  // sets the flag and returns its key.
  if (Depth() >= MaxNestingDepth) {
    CycleFound() = true;
    platform::Log::Error(fmt::format(
        "Localization of \"{}\" nests deeper than {} levels: its inner keys or tokens lead back to themselves", key,
        MaxNestingDepth));
    return key;
  }
  const bool outermost = Depth() == 0;
  std::string text;
  {
    const DepthScope scope;
    text = system->Localize(key, tokens);
  }
  // Only the outermost call clears the flag, after all inner ones have returned. It drops the
  // partly built text for its own key, and the next lookup starts fresh.
  if (outermost && CycleFound()) {
    CycleFound() = false;
    return key;
  }
  return text;
}

// Forgetting the cached system matters: while it lived, Current would go on returning it and never
// ask the new lookup.
void Localization::SetSystemLookup(SystemLookup lookup) {
  Lookup() = std::move(lookup);
  Cached().reset();
  ReportedNoSystem() = false;
}

}  // namespace core
