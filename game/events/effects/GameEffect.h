#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "game/events/effects/GameEffectResult.h"
#include "game/life/records/DesignerRecord.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

// One configured change to the game world, a designer record of one kind. The record is shared by all
// its uses and keeps the target and invoker of its latest calculation (weakly), so one record's
// calculation is not re-entrant. Every path answers a list of results: a failure logs and answers none.
class GameEffect : public platform::DataAsset, public DesignerRecord {
 public:
  static constexpr std::string_view FamilyName = "game effect";

  // Which entity the effect changes, resolved from the invoker.
  core::TypeAlias targetAlias = core::TypeAlias::Hero;
  // The chance, 0 to 1, that the effect applies at all.
  float probability = 1;

  // Applies the effect once for the invoker: resolves the target, draws the probability, then the
  // kind's change.
  std::vector<std::shared_ptr<GameEffectResult>> Calculate(const core::EntityPtr& invoker);
  // Target, Invoker, Hero and LightAndDarkness from the running game; any other alias is the invoker's
  // reference under it.
  core::EntityPtr GetEntityByTypeAlias(core::TypeAlias alias) const;
  // The value truncated toward zero in the thousands format: "+" in the positive colour above 0, its
  // own minus in the negative colour below 0, a plain 0 otherwise (the sign read before truncation).
  static std::string GetNumericResultText(float value);

  core::EntityPtr Target() const { return target.lock(); }
  core::EntityPtr Invoker() const { return invoker.lock(); }

  // True for the kinds whose target the designer does not choose.
  virtual bool DontSpecifyTarget() const { return false; }
  virtual std::string ExpectedIconText();
  virtual std::string ExpectedVerbalText();
  virtual std::string ExpectedResultText();
  virtual std::string IconText(const GameEffectResult& result);
  virtual std::string VerbalText(const GameEffectResult& result);
  virtual std::string ResultText(const GameEffectResult& result);
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  virtual std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() = 0;
  // The fields of the kind after the shared ones.
  virtual void VisitEffectFields(platform::JsonFieldVisitor& visitor) { (void)visitor; }

 private:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) final;

  std::weak_ptr<core::Entity> target;
  std::weak_ptr<core::Entity> invoker;
};

}  // namespace project
