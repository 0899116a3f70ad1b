/*
 * Sends one spawned object round a closed route of waypoints by an endlessly looping tween
 * sequence. Play resolves the waypoints, takes the object from the asset system at the first one
 * and appends a move for each leg; the tweens then drive it with no frame update here. Stop ends
 * the sequence and gives the object back.
 */
#include "framework/ui/effects/MoveByWaypointsEffect.h"

#include <cmath>

#include "framework/services/assets/AssetSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tweens/Tweens.h"

namespace core {

namespace {

float Distance(platform::Vector3 a, platform::Vector3 b) {
  const float x = a.x - b.x;
  const float y = a.y - b.y;
  const float z = a.z - b.z;
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

void MoveByWaypointsEffect::Play(const std::any&) {
  if (isPlaying) return;
  isPlaying = true;
  std::vector<std::shared_ptr<platform::SceneObject>> points;
  // Waypoints that resolve to nothing are left out, so the route joins their neighbours directly.
  for (const auto& waypoint : waypoints)
    if (auto point = waypoint.Get()) points.push_back(std::move(point));
  if (points.size() < 2) return;
  const auto& first = points.front()->GetTransform();
  const auto travelling = AssetSystem::GetAsset(effect, first.Position(), first.Rotation(), GetSceneObject());
  if (!travelling) return;
  travelling->SetActive(true);
  instance = travelling;
  const float pace = speed > 0 ? speed : 1;
  sequence = platform::Tweens::NewSequence();
  for (std::size_t i = 1; i <= points.size(); ++i) {
    const auto& from = points[i - 1]->GetTransform().Position();
    // The remainder wraps the last leg back to the start: three points give 0 to 1, 1 to 2 and 2
    // to 0. Restarting the loop therefore causes no jump.
    const auto& to = points[i % points.size()]->GetTransform().Position();
    // Time is distance over pace, so legs of 10 and 4 units at speed 2 take 5 and 2 seconds.
    auto move = platform::Tweens::Move(travelling, to, Distance(from, to) / pace);
    move->SetEase(platform::Ease::Linear);
    sequence->Append(move);
  }
  sequence->SetLoops(platform::Tween::InfiniteLoops, platform::LoopType::Restart);
  sequence->Play();
}

void MoveByWaypointsEffect::Stop() {
  const auto travelling = instance.Get();
  if (!isPlaying || !travelling) return;
  isPlaying = false;
  // The tween has to end before the release, or it would go on moving an object already handed
  // back.
  if (sequence && sequence->IsPlaying()) sequence->Kill();
  sequence.reset();
  AssetSystem::Release(travelling);
  instance = {};
}

void MoveByWaypointsEffect::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  for (std::size_t i = 0; i < waypoints.size(); ++i) visitor.Required("waypoints[" + std::to_string(i) + "]", waypoints[i]);
}

void MoveByWaypointsEffect::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  VisualEffect::VisitJsonFields(visitor);
  visitor.Field("waypoints", waypoints);
  visitor.Field("speed", speed);
  visitor.Field("effect", effect);
}

}  // namespace core
