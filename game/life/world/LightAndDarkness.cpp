/*
 * Compares two float stats held on one entity and records a winner in a status component.
 * SetEntity must have run with a real entity before the other methods, since they dereference the
 * pointers it fills. A victory check reads both stats, sets one flag and queues that side's event
 * id.
 */
#include "game/life/world/LightAndDarkness.h"

#include <string>

#include "framework/entities/core/Entity.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "game/life/world/DarknessStat.h"
#include "game/life/world/LightAndDarknessSettings.h"
#include "game/life/world/LightAndDarknessStatusComponent.h"
#include "game/life/world/LightStat.h"
#include "platform/core/Log.h"

namespace project {

void LightAndDarkness::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  if (!entity) return;
  lightStat = entity->GetOrAdd<LightStat>();
  darknessStat = entity->GetOrAdd<DarknessStat>();
  // Unlike the other three, the settings are not added when missing, so this can be null;
  // CheckVictory tests for that.
  lightAndDarknessSettings = entity->GetShared<LightAndDarknessSettings>();
  status = entity->GetOrAdd<LightAndDarknessStatusComponent>();
}

void LightAndDarkness::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<LightAndDarkness>(shared_from_this()));
}

float LightAndDarkness::Light() const { return lightStat->Current(); }

float LightAndDarkness::Darkness() const { return darknessStat->Current(); }

// Adds to the base value, while Light reads the current one.
void LightAndDarkness::AddLight(float value) { lightStat->SetBase(lightStat->Base() + value); }

void LightAndDarkness::AddDarkness(float value) { darknessStat->SetBase(darknessStat->Base() + value); }

bool LightAndDarkness::IsLightWon() const { return status->isLightWon; }

bool LightAndDarkness::IsDarknessWon() const { return status->isDarknessWon; }

void LightAndDarkness::CheckVictory() {
  // Either flag ends checking for good, so a later swing cannot produce a second winner.
  if (status->isLightWon || status->isDarknessWon) return;
  if (!lightAndDarknessSettings) {
    platform::Log::Error("LightAndDarkness has no LightAndDarknessSettings in its blueprint");
    return;
  }
  const float lead = Light() - Darkness();
  const float margin = lightAndDarknessSettings->victoryCondition;
  std::string eventId;
  // The comparison is strict: with a margin of 10, 25 against 15 decides nothing, 26 against 15
  // wins for light, and 15 against 26 gives -11, a win for darkness.
  if (lead > margin) {
    platform::Log::Info("Light has won!");
    status->isLightWon = true;
    eventId = lightAndDarknessSettings->lightVictoryEventId;
  } else if (lead < -margin) {
    platform::Log::Info("Darkness has won!");
    status->isDarknessWon = true;
    eventId = lightAndDarknessSettings->darknessVictoryEventId;
  } else {
    return;
  }
  if (const auto queue = GameEventsQueueLookup::Find())
    queue->EnqueueEvent(eventId);
  else
    platform::Log::Error("No game-event manager to queue the victory event " + eventId);
}

}  // namespace project
