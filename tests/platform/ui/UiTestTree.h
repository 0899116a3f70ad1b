/*
 * Builds the smallest UI tree a test can lay out, draw and click on, with an engine beneath it.
 * The fixture's constructor makes the canvas, and tests then hang rectangles on it through Panel
 * and Box. Time moves only as the harness is told to run frames, because the engine reads a manual
 * clock.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponentKinds.h"
#include "platform/ui/testing/UiTestHarness.h"

namespace platform::testing {

// An engine with one screen-sized canvas (one pixel a canvas unit) and a harness on it.
class UiTest : public ::testing::Test {
 protected:
  UiTest(int width = 1000, int height = 500) : harness(width, height) {
    UiComponentKinds::Use();
    canvasObject = SceneObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    canvasObject->AddComponent<GraphicRaycaster>();
  }

  // A child with a rectangle of the anchors, position, size and pivot.
  static std::shared_ptr<SceneObject> Panel(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                            Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size,
                                            Vector2 pivot = {0.5f, 0.5f}) {
    auto object = SceneObject::Create(name, parent);
    auto rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    // With pivot {0.5, 0.5} the position places the rectangle's middle; with {0, 0} it places its
    // corner.
    rect->pivot = pivot;
    return object;
  }

  // A filled panel that the pointer hits.
  static std::shared_ptr<SceneObject> Box(const std::string& name, const std::shared_ptr<SceneObject>& parent, Rect area) {
    // Both anchors sit on the parent's {0, 0} corner, so sizeDelta is the full size. An area of
    // {10, 20, 100, 50} starts 10 and 20 units from that corner.
    auto object = Panel(name, parent, {0, 0}, {0, 0}, {area.x, area.y}, {area.width, area.height}, {0, 0});
    object->AddComponent<Image>();
    return object;
  }

  // Declared ahead of the harness and the scene objects: members are built in this order and
  // destroyed in reverse, so the engine outlives them all.
  Engine engine{std::make_shared<ManualClock>()};
  UiTestHarness harness;
  std::shared_ptr<SceneObject> canvasObject;
  std::shared_ptr<Canvas> canvas;
};

}  // namespace platform::testing
