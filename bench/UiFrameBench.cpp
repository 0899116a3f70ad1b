/*
 * Times three per-frame jobs of the user interface on one screen of cards: laying it out, walking
 * it to draw, and finding what lies under a point. Each benchmark builds its own CardScreen, which
 * creates an engine and then the scene objects in it. The drawing and raycast benchmarks run the
 * layout once before their loops, because both depend on the rectangles it computes.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecordingRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawWalk.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"

namespace {

using namespace platform;

// A screen of the size the game shows: a canvas with a column of 40 cards, each a picture and two texts.
class CardScreen {
 public:
  CardScreen() {
    Screen::SetSize(1080, 1920);
    const auto canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<GraphicRaycaster>();
    const auto column = Child("Column", canvasObject, {0, 1}, {1, 1}, {0.5f, 1});
    // The group sets the size of the cards and does not stretch them. 40 cards asking for 140 with
    // 39 gaps of 10 come to 5990 before any padding, far more than the screen's height of 1920.
    auto group = column->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    column->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 40; ++i) {
      const auto card = Child("Card" + std::to_string(i), column, {0, 0}, {0, 0}, {0.5f, 0.5f});
      card->AddComponent<Image>();
      card->AddComponent<LayoutElement>()->preferredHeight = 140;
      Child("Icon", card, {0, 0}, {0, 1}, {0, 0.5f})->AddComponent<Image>();
      // The name takes the upper half of the card and the line below it the lower half.
      auto name = Child("Name", card, {0, 0.5f}, {1, 1}, {0.5f, 0.5f})->AddComponent<Text>();
      name->SetText("Card number " + std::to_string(i));
      auto line = Child("Line", card, {0, 0}, {1, 0.5f}, {0.5f, 0.5f})->AddComponent<Text>();
      line->SetText("<sprite=1><color=#D9A61A>1 250</color> per year, a line that wraps on narrow cards");
    }
  }

  // Member initializers run before the constructor's body, so the engine exists when the first
  // scene object is created.
  Engine engine{std::make_shared<ManualClock>()};

 private:
  static std::shared_ptr<SceneObject> Child(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                            Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    auto object = SceneObject::Create(name, parent);
    auto rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    // With no extra size, a rectangle is exactly as large as the area between its anchors.
    rect->sizeDelta = {0, 0};
    return object;
  }
};

void BM_UiLayoutOfACardScreen(benchmark::State& state) {
  CardScreen screen;
  // Nothing changes between passes, so this is the cost of updating a screen that is already laid
  // out, except in the first pass.
  for (auto _ : state) UiLayout::UpdateAll();
}
BENCHMARK(BM_UiLayoutOfACardScreen);

void BM_UiDrawWalkOfACardScreen(benchmark::State& state) {
  CardScreen screen;
  UiLayout::UpdateAll();
  RecordingRenderer renderer;
  for (auto _ : state) {
    UiDrawWalk::Draw(renderer);
    benchmark::DoNotOptimize(renderer.Commands().data());
  }
}
BENCHMARK(BM_UiDrawWalkOfACardScreen);

void BM_UiRaycastOfACardScreen(benchmark::State& state) {
  CardScreen screen;
  UiLayout::UpdateAll();
  // The point is at half the width of the 1080 by 1920 screen.
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({540, 1500}));
}
BENCHMARK(BM_UiRaycastOfACardScreen);

}  // namespace
