#pragma once

#include <memory>

#include "game/events/buffs/BuffLogic.h"

namespace core {
class ModifierComponent;
class StatModifier;
}  // namespace core

namespace project {

// Changes a stat of the buffed entity through a stat modifier of its own, made from the blueprint
// named by the buff's ModifierComponent while the buff is applied. The modifier is an entity of its own,
// referenced from the buff's entity under StatModifier and saved with it.
class StatModifierBuffLogic final : public BuffLogic {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::StatModifierBuffLogic;
  StatModifierBuffLogic() = default;
  explicit StatModifierBuffLogic(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SetEntity(const core::EntityPtr& entity) override;
  // The modifier is found again through the reference.
  void OnAfterLoaded() override;

  // Builds the modifier and adds it to the buffed entity's modifiers; a missing blueprint or target
  // is logged and changes nothing.
  void StartApplying() override;
  // The modifier leaves its controller and its entity goes.
  void StopApplying() override;
  void OnTurnStart() override {}
  void OnTurnEnd() override {}

  // Nothing before applying or when it could not be made.
  std::shared_ptr<core::StatModifier> Modifier() const { return modifier.lock(); }

 private:
  std::shared_ptr<core::ModifierComponent> modifierComponent;
  // The modifier's entity may be destroyed by others (its own expiry, a cancel of all modifiers).
  std::weak_ptr<core::StatModifier> modifier;
};

}  // namespace project
