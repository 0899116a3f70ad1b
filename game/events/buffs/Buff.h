#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "game/events/effects/GameEffectModifier.h"
#include "game/life/ITurnBased.h"
#include "platform/engine/assets/Picture.h"

namespace core {
class DescriptionComponent;
class NameComponent;
class PictureComponent;
}  // namespace core

namespace project {

class BuffLogic;
class BuffSettings;
class BuffStatusComponent;
class CurseComponent;
class GameEffect;
class GameEvent;
class GameEffectModifiersComponent;

// A lasting condition on an entity, an entity of its own built from a buff blueprint: for some years
// or for good its logic works on the entity it sits on (its Target), it may scale the stat effects of
// game events and keep other buffs off. A curse is a buff marked so, with a level and a lifting event.
// It is applied from its creation until Deactivate, which destroys its entity.
class Buff final : public core::MainController, public ITurnBased {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Buff;
  Buff() = default;
  explicit Buff(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Builds the buff of the blueprint in the current dimension for the target (which must have an
  // applied-buffs controller), references its invoker and target, initializes and activates it.
  // Nothing when the target has no such controller (logged), when an applied buff blocks the id (not
  // logged: each caller decides), or when no buff blueprint has the id (logged).
  static std::shared_ptr<Buff> TryCreateAndActivateBuff(const std::string& buffId, const core::EntityPtr& invoker,
                                                        const core::EntityPtr& target);

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the buff announces itself.
  void Initialize() override;
  // The main controller's disabling, then the entity leaves its dimension.
  void Disable() override;

  // Into the target's applied buffs, then the logic starts.
  void Activate();
  // Out of the target's applied buffs, the logic stops, the entity goes. Only the first call acts.
  void Deactivate();
  // False once deactivated.
  bool IsApplied() const { return !deactivated; }

  // The logic's yearly step, then one more year passed; a buff whose years are up is deactivated.
  void OnTurnStart() override;
  void OnTurnEnd() override;

  const std::string& Id() const { return id; }
  // With the tokens of the buff's invoker and target.
  std::string Name() const;
  std::string Description() const;
  std::shared_ptr<const platform::Picture> Picture() const;
  std::int32_t NumberOfTurns() const;
  std::int32_t TurnsPassed() const;
  // -1 for an endless buff.
  std::int32_t TurnsLeft() const;
  bool IsBuffBlocker() const { return !BlockedBuffsIds().empty(); }
  const std::vector<std::string>& BlockedBuffsIds() const;
  // Empty when the blueprint has none.
  const std::vector<GameEffectModifier>& GameEffectModifiers() const;
  // A buff without a curse component is no curse, of level 0.
  bool IsCurse() const;
  std::int32_t CurseLevel() const;
  // The id of the game event that lifts a curse; empty for a buff that is no curse. Saves and
  // validation name the event by it.
  std::string CurseRemoveGameEventId() const;
  // That event in the game-event catalog; nothing for a buff that is no curse or an id the catalog
  // does not hold.
  std::shared_ptr<GameEvent> CurseRemoveGameEvent() const;
  // The per-year effects of a game-effects logic; nothing for any other logic.
  std::vector<std::shared_ptr<GameEffect>> GameEffects() const;
  const std::shared_ptr<BuffLogic>& GetBuffLogic() const { return buffLogic; }
  core::EntityPtr Target() const;

 protected:
  // The logic controller the blueprint recorded.
  void PrimeInitialization() override;

 private:
  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<core::PictureComponent> pictureComponent;
  std::shared_ptr<BuffSettings> buffSettings;
  std::shared_ptr<BuffStatusComponent> buffStatusComponent;
  std::shared_ptr<GameEffectModifiersComponent> gameEffectModifiersComponent;
  std::shared_ptr<CurseComponent> curseComponent;
  std::shared_ptr<BuffLogic> buffLogic;
  bool deactivated = false;
};

}  // namespace project
