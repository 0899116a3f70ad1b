#pragma once

#include <memory>

#include "game/events/buffs/BuffLogic.h"

namespace project {

class GameEffectsComponent;

// Applies the blueprint's game effects at every start of a year, the buff's entity invoking them: so
// Target is the buffed entity and Invoker the buff. Their results are not kept.
class GameEffectsBuffLogic final : public BuffLogic {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEffectsBuffLogic;
  GameEffectsBuffLogic() = default;
  explicit GameEffectsBuffLogic(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SetEntity(const core::EntityPtr& entity) override;

  void StartApplying() override {}
  void StopApplying() override {}
  void OnTurnStart() override;
  void OnTurnEnd() override {}

  // Nothing when the blueprint has none.
  const std::shared_ptr<GameEffectsComponent>& GetGameEffectsComponent() const { return gameEffectsComponent; }

 private:
  std::shared_ptr<GameEffectsComponent> gameEffectsComponent;
};

}  // namespace project
