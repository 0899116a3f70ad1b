/*
 * Averages the frame rate over a batch of frames and writes it to the text on the same object.
 */
#include "game/screens/tech/DraftFpsCounter.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

void DraftFpsCounter::OnCreated() {
  const auto object = GetSceneObject();
  text = object ? object->GetComponent<platform::Text>() : nullptr;
}

void DraftFpsCounter::OnFrameUpdate() {
  // Unscaled time, so a changed game time scale does not alter the figure.
  elapsedTime += platform::Engine::Current().Time().UnscaledDeltaTime();
  ++elapsedFrames;
  if (elapsedFrames < framesBuffer) return;
  // 80 frames in 1.6 seconds show as 50.00. A batch with no elapsed time leaves the old text.
  if (const auto label = text.Get(); label && elapsedTime > 0)
    label->SetText(fmt::format("{:.2f}", static_cast<double>(elapsedFrames) / elapsedTime));
  ResetCounters();
}

}  // namespace project
