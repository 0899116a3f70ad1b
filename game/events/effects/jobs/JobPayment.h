#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/registry/TypeAlias.h"

namespace core {
class Entity;
}

namespace project {

class GameEffect;
class GameEffectResult;
class Job;
class MoneyController;

// What the two pay kinds share: the invoking job and the target's purse, each missing one logged
// ("job == null", "moneyController == null"), and their result texts.
class JobPayment {
 public:
  struct Parties {
    std::shared_ptr<Job> job;
    std::shared_ptr<MoneyController> money;
  };
  // Both, or nothing after the log.
  static std::optional<Parties> Find(const GameEffect& effect);
  static std::string IconText();
  static std::string VerbalText();
  // The amount with its plus sign, in the money colour.
  static std::string ResultText(const GameEffectResult& result);
  // Toward zero, saturating at the int32 range.
  static std::int32_t Truncated(float amount);
  static void CheckAimedAtWorker(core::TypeAlias targetAlias, std::vector<std::string>& problems);
};

}  // namespace project
