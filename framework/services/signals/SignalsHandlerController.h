#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/entities/controllers/DisablePriority.h"
#include "framework/entities/controllers/EntityController.h"

namespace core {

class ISignalHandler;
class Signal;
class SignalEntry;
class SignalsEffectsComponent;

// Decides what the player sees of an entity's signals: first the handlers running for the entity
// (newest first), then the matching rows of the entity's table of reactions, in table order. A row
// this system has no handler for (a UI notification, a visual effect with nowhere to go, an unknown
// type) is logged and skipped, so a signal never breaks the operation that sent it.
class SignalsHandlerController final : public EntityController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SignalsHandlerController;
  SignalsHandlerController() = default;
  explicit SignalsHandlerController(BlankTag) {}

  // The entity's existing handler; nothing for an entity without one or outside every live dimension.
  static std::shared_ptr<SignalsHandlerController> ExistingOn(const Entity& entity);

  TypeAlias GetTypeAlias() const override { return Alias; }
  int GetDisablePriority() const override { return DisablePriority::SignalsHandlerController; }
  // Forgets the running handlers without stopping them.
  void Disable() override;

  void HandleSignal(const Signal& signal);

  // Raises NotImplementedException: notifications are not defined in this system.
  [[noreturn]] void ShowPanelMessage(const SignalEntry& row, const Signal& signal);
  // Takes the effect's object from the asset system and shows it on the picked entity's main UI item;
  // the object goes back when it cannot be shown.
  void ShowVisualEffect(const SignalEntry& row, const Signal& signal);
  // To the picked entity's handler (picked relative to the invoker), never back to this entity.
  void RedirectToEntity(const SignalEntry& row, const Signal& signal);
  // To the first signal handler on this entity's scene object or its children.
  void RedirectToSceneObject(const SignalEntry& row, const Signal& signal);
  void CustomSignalHandling(const SignalEntry& row, const Signal& signal);

  // Adds unless already present.
  void AddToActiveHandlers(const std::shared_ptr<ISignalHandler>& handler);
  void RemoveFromActiveHandlers(const ISignalHandler& handler);
  std::size_t ActiveHandlersCount() const { return activeHandlers.size(); }

 private:
  void CarryOut(const SignalEntry& row, const Signal& signal);
  void LogSkipped(const SignalEntry& row, const Signal& signal, std::string_view reason) const;
  const SignalsEffectsComponent* Effects();

  std::shared_ptr<SignalsEffectsComponent> signalsEffectsComponent;
  // Running effects are engine components their objects own: held weakly.
  std::vector<std::weak_ptr<ISignalHandler>> activeHandlers;
};

}  // namespace core
