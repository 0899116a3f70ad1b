#include "framework/services/time/TimersComponent.h"

#include <algorithm>
#include <utility>

#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/services/modifiers/ModifiersController.h"
#include "platform/core/Exceptions.h"

namespace core {

void TimersComponent::Add(std::shared_ptr<Timer> timer) {
  if (!timer) throw platform::ArgumentException("A timers record takes no empty timer");
  timers.push_back(std::move(timer));
  if (const auto controller = GetModifiersController()) controller->UpdateModifiers(*this);
}

bool TimersComponent::Remove(const Timer& timer) {
  const auto found = std::find_if(timers.begin(), timers.end(), [&](const std::shared_ptr<Timer>& held) { return held.get() == &timer; });
  if (found == timers.end()) return false;
  timers.erase(found);
  return true;
}

std::shared_ptr<Timer> TimersComponent::Find(std::string_view timerName) const {
  for (const auto& timer : timers)
    if (timer->TimerName() == timerName) return timer;
  return nullptr;
}

void TimersComponent::ResetToBase() {
  for (const auto& timer : timers) {
    timer->timeFactorCurrent = Timer::TimeFactorBase;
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
