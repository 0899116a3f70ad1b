#pragma once

#include <memory>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/expirations/IExpiring.h"

namespace core {

class BlueprintComponent;
class ExpirationController;
class ModifierLogicController;
class ModifiersController;
class StatComponent;
class StatIdComponent;

// The main controller of a modifier entity: it changes one stat of its target for as long as it
// lives. The target and its modifiers controller are kept weakly: either may go first.
class StatModifier : public MainController, public IExpiring {
 public:
  static constexpr TypeAlias Alias = TypeAlias::StatModifier;

  StatModifier() = default;
  explicit StatModifier(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  // The main controller's step, then the entity's stat id.
  void SetEntity(const EntityPtr& entity) override;
  // The main controller's disabling, then the modifier entity leaves its dimension.
  void Disable() override;

  // The stat of the target this modifier changes; None when the entity names none.
  TypeAlias StatId() const;
  void SetStatId(TypeAlias statId);
  bool IsActive() const;
  // The blueprint name of the modifier entity; empty for an entity without a blueprint.
  const std::string& ModifierId();
  std::int32_t OrderKey() const;
  // The target: the one set by SetModificationTarget, else the entity referenced under Stat.
  EntityPtr ExpiringMessageTarget();
  TimeSpan TimeTillExpired() const;
  // The target's modifiers controller (got or created and initialized); nothing without a target.
  std::shared_ptr<ModifiersController> GetModifiersController();
  const std::shared_ptr<ModifierLogicController>& GetModifierLogicController() const { return modifierLogicController; }

  // Expires: disables itself.
  void OnExpired() override;
  // Remembers the target and references it from the modifier entity under Stat.
  virtual void SetModificationTarget(const EntityPtr& entity, const std::shared_ptr<ModifiersController>& controller);
  virtual void ModifyStat(StatComponent& stat);

  // The expiry starts as the modifier is applied, or when asked, or is cancelled.
  void Apply();
  void StartExpirationManually();
  void CancelExpiration();

 protected:
  // The expiration controller (got or created, initialized and recorded) and the logic controller.
  void PrimeInitialization() override;
  // Leaves the target's modifiers (rebuilding its stat), then the main controller's step.
  void DisableSendMessages() override;

 private:
  ExpirationController& RequireExpiration() const;

  std::shared_ptr<StatIdComponent> statIdComponent;
  std::weak_ptr<Entity> modifierTarget;
  std::weak_ptr<ModifiersController> modifiersController;
  std::shared_ptr<BlueprintComponent> blueprintComponent;
  std::shared_ptr<ModifierLogicController> modifierLogicController;
  std::shared_ptr<ExpirationController> expirationController;
};

}  // namespace core
