/*
 * Checks the geometry that links viewport points, world points and the ground plane. Vectors and
 * planes are tested first, then an orthographic view, once unturned and once looking down. The
 * last test joins them by projecting a ground point, casting a ray back through the result and
 * meeting the plane again.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/OrthographicProjection.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorMath, NormalizedKeepsDirectionAndLeavesZeroAlone) {
  EXPECT_EQ(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f));
  EXPECT_EQ(Vector3(0, -2, 0).Normalized(), Vector3(0, -1, 0));
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
}

TEST(PlaneMath, RaysMeetTheGroundAheadOnlyAndNeverWhenLevel) {
  const Plane ground = Plane::Ground();
  EXPECT_EQ(ground.Raycast({{0, 10, 0}, {0, -1, 0}}), 10.0f);
  // The hit is 8 below and the direction is 2 long, so the answer is 4 steps of that direction and
  // not 8 units.
  EXPECT_EQ(ground.Raycast({{2, 8, 0}, {0, -2, 0}}), 4.0f) << "distance counts in direction lengths";
  EXPECT_FALSE(ground.Raycast({{0, 10, 0}, {0, 1, 0}})) << "the ground is behind";
  EXPECT_FALSE(ground.Raycast({{0, 10, 0}, {1, 0, 0}})) << "level rays never meet it";
  // The offset is the negated height: points on this plane have y - 3 = 0, so a ray from height 10
  // travels 7.
  const Plane raised{Vector3::Up(), -3};  // height 3
  EXPECT_EQ(raised.Raycast({{0, 10, 0}, {0, -1, 0}}), 7.0f);
}

TEST(OrthographicProjectionMath, UnturnedViewMapsItsBoxOntoTheViewport) {
  OrthographicProjection view;
  view.position = {10, 20, 30};
  view.orthographicSize = 4;  // 8 high
  view.aspect = 2;            // 16 wide
  view.nearClipPlane = 1;

  const Ray centre = view.ViewportPointToRay({0.5f, 0.5f});
  EXPECT_EQ(centre.origin, Vector3(10, 20, 31));
  EXPECT_EQ(centre.direction, Vector3::Forward());
  // The half height is 4 and the half width 4 * 2 = 8, so the lower left corner is (10 - 8, 20 -
  // 4). Rays start on the near plane, at z = 30 + 1.
  EXPECT_EQ(view.ViewportPointToRay({0, 0}).origin, Vector3(2, 16, 31));
  EXPECT_EQ(view.ViewportPointToRay({1, 1}).origin, Vector3(18, 24, 31));
  EXPECT_EQ(view.ViewportPointToRay({0.75f, 0.25f}).origin, Vector3(14, 18, 31));

  // The third component is the depth from the view's position, not from its near plane: 35 - 30 =
  // 5.
  EXPECT_EQ(view.WorldToViewportPoint({10, 20, 35}), Vector3(0.5f, 0.5f, 5));
  EXPECT_EQ(view.WorldToViewportPoint({18, 16, 30}), Vector3(1, 0, 0));
  EXPECT_EQ(view.WorldToViewportPoint({-6, 20, 40}), Vector3(-0.5f, 0.5f, 10)) << "outside the view, beyond 0..1";

  EXPECT_EQ(OrthographicProjection::ViewportToScreen({0.25f, 0.5f}, {1000, 500}), Vector2(250, 250));
  EXPECT_EQ(OrthographicProjection::ScreenToViewport({250, 250}, {1000, 500}), Vector2(0.25f, 0.5f));
}

TEST(OrthographicProjectionMath, ViewLookingDownTurnsItsAxesWithIt) {
  OrthographicProjection view;
  view.position = {0, 10, 0};
  view.rotation = Quaternion::Euler(90, 0, 0);  // forward turns to down, up to forward
  view.orthographicSize = 2;
  view.aspect = 1;
  view.nearClipPlane = 0;

  const Ray centre = view.ViewportPointToRay({0.5f, 0.5f});
  ExpectNear(centre.origin, {0, 10, 0});
  ExpectNear(centre.direction, {0, -1, 0});
  ExpectNear(view.ViewportPointToRay({1, 1}).origin, {2, 10, 2});
  // The view is 4 wide and 4 high, and its up axis is now world z. So x gives 0.5 + 1/4, y gives
  // 0.5 - 2/4, and the depth is the height of 10.
  ExpectNear(view.WorldToViewportPoint({1, 0, -2}), {0.75f, 0, 10});

  // There and back: a ground point seen through its viewport point is found again on the ground.
  const Vector3 world{-1.5f, 0, 0.5f};
  const Vector3 seen = view.WorldToViewportPoint(world);
  const Ray ray = view.ViewportPointToRay({seen.x, seen.y});
  // The result of Raycast is dereferenced unchecked, which holds here because the ray starts at
  // height 10 and points down.
  ExpectNear(ray.GetPoint(*Plane::Ground().Raycast(ray)), world);
}

}  // namespace
}  // namespace platform
