#pragma once

#include "game/events/effects/GameEffect.h"

namespace project {

// Resolves (or expires) every active problem about the invoker's target; one result per problem with
// its name. An invoker without a target is logged and gives no result.
class FinishAllTargetProblemsGameEffect final : public GameEffect {
 public:
  bool isResolve = false;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("isResolve", isResolve); }
};

}  // namespace project
