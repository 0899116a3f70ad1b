/*
 * Delivers a signal in two passes: first to the running handlers that accept it, then to the
 * matching rows of the entity's table. CarryOut picks the action for a row by its handling type
 * and turns the two expected refusals into log lines, so the remaining rows still run.
 * Redirections pass the same signal to another entity's controller or to a handler on the scene
 * object. The handler list holds weak references, and the table is looked up on first use and then
 * kept.
 */
#include "framework/services/signals/SignalsHandlerController.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/MissingMainUiItemException.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/signals/CustomSignalHandler.h"
#include "framework/services/signals/EffectBehaviour.h"
#include "framework/services/signals/ISignalHandler.h"
#include "framework/services/signals/Signal.h"
#include "framework/services/signals/SignalsEffectsComponent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

std::shared_ptr<SignalsHandlerController> SignalsHandlerController::ExistingOn(const Entity& entity) {
  // Entities in these two dimensions get null before any lookup, so callers must test the result.
  if (entity.GetDimensionName() == DimensionName::None || entity.GetDimensionName() == DimensionName::Test) return nullptr;
  return entity.GetExisting<SignalsHandlerController>();
}

void SignalsHandlerController::Disable() { activeHandlers.clear(); }

void SignalsHandlerController::HandleSignal(const Signal& signal) {
  // Newest first; a handler may remove itself (or others) while it handles.
  for (std::size_t i = activeHandlers.size(); i-- > 0;) {
    // The size is read again because a handler may have shortened the list. With three handlers,
    // if the one at index 2 clears the list, indexes 1 and 0 both fail this test and are skipped.
    if (i >= activeHandlers.size()) continue;
    // The locked pointer keeps the handler alive through its own call, even if it removes itself;
    // an expired entry locks to null and is passed over.
    const auto handler = activeHandlers[i].lock();
    if (handler && handler->CanHandleSignal(signal)) handler->HandleSignal(*this, signal);
  }
  const SignalsEffectsComponent* effects = Effects();
  if (!effects) return;
  // The table is scanned even when a running handler has taken the signal, and a match does not
  // end the scan.
  for (const SignalEntry& row : effects->signalsEntries)
    if (row.Matches(signal.Context(), signal.Status())) CarryOut(row, signal);
}

void SignalsHandlerController::CarryOut(const SignalEntry& row, const Signal& signal) {
  // Designer data this system cannot carry out (the not-implemented rows and picks, an effect or a
  // redirection that needs the main UI item no entity has, an unknown type) is logged and the sender
  // goes on; any other error is a programming error and is not hidden.
  try {
    switch (row.handlingType) {
      case SignalHandlingType::VisualEffect: ShowVisualEffect(row, signal); return;
      case SignalHandlingType::UiNotification: ShowPanelMessage(row, signal); return;
      case SignalHandlingType::RedirectToEntity: RedirectToEntity(row, signal); return;
      case SignalHandlingType::RedirectToSceneObject: RedirectToSceneObject(row, signal); return;
      case SignalHandlingType::Custom: CustomSignalHandling(row, signal); return;
      case SignalHandlingType::Debug: platform::Log::Info(fmt::format("Пришел сигнал [{}]", signal.ToString())); return;
      // None leaves the switch like a value without an enumerator, and both reach the log line
      // below; the other cases return.
      case SignalHandlingType::None: break;
    }
    LogSkipped(row, signal,
               fmt::format("Specified argument was out of the range of valid values. (Parameter 'handlingType') Actual value was {}.",
                           static_cast<std::int32_t>(row.handlingType)));
  } catch (const platform::NotImplementedException& refusal) {
    LogSkipped(row, signal, refusal.what());
  } catch (const MissingMainUiItemException& refusal) {
    LogSkipped(row, signal, refusal.what());
  }
}

void SignalsHandlerController::LogSkipped(const SignalEntry& row, const Signal& signal, std::string_view reason) const {
  // The number after "row" is the handling type, not the row's position in the table.
  platform::Log::Error(fmt::format("{}: row {} skipped for {}: {}", ToString(), static_cast<std::int32_t>(row.handlingType),
                                   signal.ToString(), reason));
}

void SignalsHandlerController::ShowPanelMessage(const SignalEntry&, const Signal&) {
  // CarryOut catches this and logs the text, so the row is skipped and the next one is tried.
  throw platform::NotImplementedException("В этом проекте не понятно, что такое UiNotification");
}

void SignalsHandlerController::ShowVisualEffect(const SignalEntry& row, const Signal& signal) {
  if (!AssetSystem::Instance()) return;
  const auto instance = AssetSystem::GetAsset(row.visualEffect);
  if (!instance) return;
  const auto behaviour = instance->GetComponent<EffectBehaviour>();
  // The pick starts from this controller's own entity, whereas RedirectToEntity starts from the
  // signal's invoker. An object without an EffectBehaviour picks nobody and is released below.
  const EntityPtr picked = behaviour ? row.entityPick.PickEntity(e) : nullptr;
  if (!picked) {
    // Taken from the pool but not shown: it goes back.
    AssetSystem::Release(instance);
    return;
  }
  try {
    picked->GetMainUiItem();
  } catch (...) {
    // Release comes before the rethrow so that the pooled object is returned, while CarryOut still
    // gets the exception and can log a missing main UI item.
    AssetSystem::Release(instance);
    throw;
  }
  (void)signal;
}

void SignalsHandlerController::RedirectToEntity(const SignalEntry& row, const Signal& signal) {
  const EntityPtr picked = row.entityPick.PickEntity(signal.Invoker());
  // Handing the signal back to this entity would match the same row again and recurse without end.
  if (!picked || picked == e) return;
  if (const auto handler = ExistingOn(*picked)) handler->HandleSignal(signal);
}

void SignalsHandlerController::RedirectToSceneObject(const SignalEntry&, const Signal& signal) {
  const SceneObjectPtr sceneObject = SceneObject();
  if (!sceneObject) return;
  const auto handlers = sceneObject->GetComponentsInChildren<ISignalHandler>();
  // Only the first handler found is called, and CanHandleSignal is not asked here, unlike for the
  // running handlers.
  if (!handlers.empty()) handlers.front()->HandleSignal(*this, signal);
}

void SignalsHandlerController::CustomSignalHandling(const SignalEntry& row, const Signal& signal) {
  if (const auto handler = row.CustomHandler()) handler->HandleSignal(*this, signal);
}

void SignalsHandlerController::AddToActiveHandlers(const std::shared_ptr<ISignalHandler>& handler) {
  // A null handler would otherwise be stored as an entry that can never lock.
  if (!handler) return;
  const bool present = std::any_of(activeHandlers.begin(), activeHandlers.end(),
                                   [&](const std::weak_ptr<ISignalHandler>& held) { return held.lock() == handler; });
  // New handlers go to the end, which HandleSignal visits first; adding one already present leaves
  // it in its old place.
  if (!present) activeHandlers.push_back(handler);
}

void SignalsHandlerController::RemoveFromActiveHandlers(const ISignalHandler& handler) {
  // Compares addresses, so an expired entry, which locks to null, never matches; a handler that is
  // not in the list changes nothing.
  const auto found = std::find_if(activeHandlers.begin(), activeHandlers.end(),
                                  [&](const std::weak_ptr<ISignalHandler>& held) { return held.lock().get() == &handler; });
  if (found != activeHandlers.end()) activeHandlers.erase(found);
}

const SignalsEffectsComponent* SignalsHandlerController::Effects() {
  // Only a successful lookup is kept, so an entity without the table is asked again at the next
  // signal. The member shares ownership, which keeps the returned raw pointer valid.
  if (!signalsEffectsComponent && e) signalsEffectsComponent = e->GetShared<SignalsEffectsComponent>();
  return signalsEffectsComponent.get();
}

}  // namespace core
