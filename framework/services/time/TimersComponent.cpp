/*
 * Holds an entity's timers in the order they were added and puts them under the entity's
 * modifiers. Adding a timer asks the modifiers controller to act on the record, and a reset takes
 * the speed factors off again. Saving and loading hand the whole list to the shared list helpers.
 */
#include "framework/services/time/TimersComponent.h"

#include <utility>

#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/services/modifiers/ModifiersController.h"
#include "platform/core/Exceptions.h"

namespace core {

void TimersComponent::Add(std::shared_ptr<Timer> timer) {
  if (!timer) throw platform::ArgumentException("A timers record takes no empty timer");
  timers.push_back(std::move(timer));
  // The push comes first, so the new timer is already in the list when the modifiers are applied.
  if (const auto controller = GetModifiersController()) controller->UpdateModifiers(*this);
}

// Add accepts repeated names; the earliest added one wins.
std::shared_ptr<Timer> TimersComponent::Find(std::string_view timerName) const {
  for (const auto& timer : timers)
    if (timer->TimerName() == timerName) return timer;
  return nullptr;
}

void TimersComponent::ResetToBase() {
  for (const auto& timer : timers) {
    timer->timeFactorCurrent = Timer::TimeFactorBase;
    // The factor is reset before this call, so the alarm time is worked out at base speed.
    if (!timer->IsElapsed()) timer->UpdateAlarmTimer();
  }
}

void TimersComponent::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  WriteBinarySerializableList(writer, timers, context);
}

void TimersComponent::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  timers = ReadObjectsList<Timer>(reader, context);
}

}  // namespace core
