#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "game/events/outcomes/Probabilities.h"
#include "game/events/problems/ProblemInfo.h"
#include "platform/core/JsonFields.h"

namespace project {

// Which problems a source creates, how many may be active at once, and its yearly roll; designer data
// of a problem source's blueprint.
class ProblemSourceSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ProblemSourceSettings;
  static constexpr bool ReadOnly = true;

  ProblemSourceSettings() = default;
  explicit ProblemSourceSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // At least one candidate with a positive weight and a maximum of at least one; the roll's terms.
  void CheckData(std::vector<std::string>& problems) const;

  std::vector<ProblemInfo> possibleProblems;
  std::int32_t maxNumberOfProblems = 0;
  // Rolled without an invoker.
  Probabilities probabilities;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("possibleProblems", possibleProblems);
    visitor.Field("maxNumberOfProblems", maxNumberOfProblems);
    visitor.Field("probabilities", probabilities);
  }
};

}  // namespace project
