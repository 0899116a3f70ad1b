/*
 * Turns the ground rectangle and the running markers into draw commands for the context's
 * renderer. The main camera projects their world corners to pixel rectangles, while clip and alpha
 * come from the context. The ground is sent first so that the markers land on top of it.
 */
#include "platform/ui/camera/WorldView.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/camera/WorldMarker.h"

namespace platform {

namespace {

// The pixel rectangle (y down) spanned by two ground points seen through the camera.
Rect ScreenRect(const Camera& camera, Vector3 a, Vector3 b, int screenHeight) {
  // The corners may come in any order. Camera pixels count up from the bottom, so the higher y
  // becomes the top edge: with height 1080 and y values 300 and 500, top is 580 and the height
  // 200.
  const Vector2 p = camera.WorldToScreenPoint(a);
  const Vector2 q = camera.WorldToScreenPoint(b);
  const float left = std::min(p.x, q.x);
  const float top = static_cast<float>(screenHeight) - std::max(p.y, q.y);
  return {left, top, std::abs(p.x - q.x), std::abs(p.y - q.y)};
}

}  // namespace

std::shared_ptr<const Picture> WorldView::GetPicture() const {
  // The location is remembered even when the lookup gives nothing, so it is tried once per value
  // of the field and not on each draw.
  if (pictureLooked_ != picture) {
    pictureLooked_ = picture;
    picture_ = !picture.empty() && Engine::Exists() && Engine::Current().Application().HasFolders() ? Picture::AtLocation(picture)
                                                                                                    : nullptr;
  }
  return picture_;
}

void WorldView::Draw(const UiDrawContext& context) const {
  const auto camera = Camera::Main();
  if (!camera || !camera->IsActiveAndEnabled()) return;
  DrawCommand ground;
  // The y of groundMin and groundMax is the world's z; the ground lies at height 0.
  ground.rect = ScreenRect(*camera, {groundMin.x, 0, groundMin.y}, {groundMax.x, 0, groundMax.y}, context.screenHeight);
  ground.color = DrawnColor();
  ground.color.a *= context.alpha;
  ground.clip = context.clip;
  ground.source = context.source;
  if (auto shown = GetPicture()) {
    ground.kind = DrawKind::Picture;
    ground.picture = std::move(shown);
  }
  context.renderer.Draw(ground);

  // Engine::Current needs no check here: Camera::Main gives a camera only while an engine exists.
  for (const auto& marker : Engine::Current().Scenes().FindObjectsOfType<WorldMarker>()) {
    const Vector3 at = marker->GetSceneObject()->GetTransform().Position();
    // The marker is centred on its object: size 2 at x 10 spans 9 to 11. The object's height is
    // ignored.
    const float half = marker->size / 2;
    DrawCommand spot;
    spot.rect = ScreenRect(*camera, {at.x - half, 0, at.z - half}, {at.x + half, 0, at.z + half}, context.screenHeight);
    spot.color = marker->color;
    spot.color.a *= context.alpha;
    spot.clip = context.clip;
    spot.source = marker->GetSceneObject()->Name();
    context.renderer.Draw(spot);
  }
}

void WorldView::VisitJsonFields(JsonFieldVisitor& visitor) {
  Graphic::VisitJsonFields(visitor);
  visitor.Field("picture", picture);
  visitor.Field("groundMin", groundMin);
  visitor.Field("groundMax", groundMax);
}

}  // namespace platform
