/*
 * Drives the UI with rays and pointer gestures and checks which objects are hit and which events
 * reach them. A test builds a small tree of boxes, attaches recorder components to some of them,
 * and then sends input through the harness, as whole taps and drags or as single down, move and up
 * calls. The recorders append to one log shared with the fixture, so comparing that log proves
 * both the receivers and the order of delivery. The button tests read state and listener calls
 * instead, and the last one changes the input module while it is still delivering an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IDropHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/widgets/Button.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

// Writes every pointer event it hears as "<name>.<event>".
class EventRecorder final : public EngineComponent,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler,
                            public IDropHandler {
 public:
  EventRecorder(std::shared_ptr<Log> log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}
  // The copy constructor copies the log pointer, not the log, so a clone writes to the same log
  // under the same name.
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<EventRecorder>(*this); }

  void OnPointerDown(PointerEventData&) override { Record("down"); }
  void OnPointerUp(PointerEventData&) override { Record("up"); }
  void OnPointerClick(PointerEventData&) override { Record("click"); }
  void OnPointerEnter(PointerEventData&) override { Record("enter"); }
  void OnPointerExit(PointerEventData&) override { Record("exit"); }
  void OnBeginDrag(PointerEventData&) override { Record("begin-drag"); }
  void OnDrag(PointerEventData&) override { Record("drag"); }
  void OnEndDrag(PointerEventData&) override { Record("end-drag"); }
  void OnDrop(PointerEventData&) override { Record("drop"); }

 private:
  // Entries from different recorders interleave in one vector, so their order there is the order
  // of delivery across the whole tree.
  void Record(const char* event) { log_->push_back(name_ + "." + event); }
  std::shared_ptr<Log> log_;
  std::string name_;
};

// Declared only in this test, so the platform has no special case for it: it shows that bubbling
// works by interface type alone.
class IChildTapped {
 public:
  virtual ~IChildTapped() = default;
  virtual void OnChildTapped(const std::string& child) = 0;
};

// Keeps the names it is told in order of arrival, so a test can check that the handler ran exactly
// once.
class TapCollector final : public EngineComponent, public IChildTapped {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<TapCollector>(*this); }
  void OnChildTapped(const std::string& child) override { taps.push_back(child); }
  std::vector<std::string> taps;
};

// GoogleTest builds a new fixture for each test, so the log starts out empty; a test clears it
// only between its own gestures.
class EventSystemTest : public testing::UiTest {
 protected:
  // Gives the name of the first hit, relying on RaycastAll to list the frontmost object first. An
  // empty string means that nothing was hit, so the boxes under test need names that are not
  // empty.
  std::string TopAt(Vector2 point) {
    const auto hits = EventSystem::RaycastAll(point);
    return hits.empty() ? "" : hits.front().object.Get()->Name();
  }
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

// The checks build on one tree, so their order matters. The point (150, 150) lies in both boxes,
// (50, 50) only in Back and (450, 450) in neither, which tells "passed through" apart from
// "missed".
TEST_F(EventSystemTest, RaysHitFrontToBackAndGroupsMasksAndRaycastersBlockThem) {
  const auto back = Box("Back", canvasObject, {0, 0, 400, 400});
  const auto front = Box("Front", canvasObject, {100, 100, 100, 100});
  EXPECT_EQ(TopAt({150, 150}), "Front") << "the later sibling is drawn over the earlier";
  EXPECT_EQ(TopAt({50, 50}), "Back");
  EXPECT_EQ(TopAt({450, 450}), "");
  // The ray does not stop at the front object: both boxes under the point are listed.
  EXPECT_EQ(EventSystem::RaycastAll({150, 150}).size(), 2u);

  front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(TopAt({150, 150}), "Back") << "a group that does not block rays lets them through";
  // The group blocks rays again before the image's own flag goes off, so the next result can only
  // come from raycastTarget.
  front->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  front->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(TopAt({150, 150}), "Back");

  // A higher canvas is in front of the whole lower one, until its raycaster is off.
  const auto overlay = SceneObject::Create("Overlay");
  overlay->AddComponent<Canvas>()->sortOrder = 5;
  // A constant pixel size does not follow the window size, so the 60 x 60 popup still covers (30,
  // 30) whatever the window measures.
  overlay->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  const auto raycaster = overlay->AddComponent<GraphicRaycaster>();
  Box("Popup", overlay, {0, 0, 60, 60});
  harness.Layout();
  EXPECT_EQ(TopAt({30, 30}), "Popup");
  // Only the raycaster goes off. The overlay's canvas and popup stay as they are, yet the ray now
  // reaches Back on the lower canvas.
  raycaster->SetEnabled(false);
  EXPECT_EQ(TopAt({30, 30}), "Back");

  // A mask clips the hits of what lies below it.
  const auto viewport = Box("Viewport", canvasObject, {500, 0, 100, 100});
  // The child spans x from 500 to 800 but the viewport ends at 600. So x = 550 lies in both, while
  // x = 700 lies in the child and outside the mask. Back ends at 400, so nothing else can answer
  // there.
  viewport->AddComponent<RectMask>();
  Box("Inside", viewport, {0, 0, 300, 50});
  harness.Layout();
  EXPECT_EQ(TopAt({550, 25}), "Inside");
  EXPECT_EQ(TopAt({700, 25}), "");
  // The yes-or-no query must agree with the ray: clipped content does not count as UI under the
  // pointer.
  EXPECT_TRUE(EventSystem::IsPointerOverUi(Vector2{550, 25}));
  EXPECT_FALSE(EventSystem::IsPointerOverUi(Vector2{700, 25}));

  // Inactive objects and disabled canvases are never hit.
  viewport->SetActive(false);
  EXPECT_EQ(TopAt({550, 25}), "");
  // The point (50, 50) lies in the popup too, but its raycaster is still off, so Back was the only
  // possible hit and goes away with its canvas.
  canvas->SetEnabled(false);
  EXPECT_EQ(TopAt({50, 50}), "");
}

// A modal layer made before the screens it must cover: its nested canvas's sort order keeps it above
// its later siblings, for the eye and for the pointer alike; equal orders keep the making order.
TEST_F(EventSystemTest, ANestedCanvasIsDrawnAndHitAmongItsSiblingsByItsSortOrder) {
  const auto modal = Box("Modal", canvasObject, {0, 0, 100, 100});
  modal->AddComponent<Canvas>()->sortOrder = 5;
  Box("Dialog", modal, {10, 10, 50, 50});
  const auto below = Box("Below", canvasObject, {0, 0, 100, 100});
  below->AddComponent<Canvas>()->sortOrder = -1;
  Box("Screen", canvasObject, {0, 0, 100, 100});
  Box("LaterScreen", canvasObject, {0, 0, 100, 100});
  harness.Layout();

  std::vector<std::string> drawn;
  for (const auto& command : harness.Draw()) drawn.push_back(command.source);
  // By order: Below at -1, then the two screens at 0 in the order they were made, then Modal at 5.
  // Dialog follows Modal directly because a nested canvas moves with its whole subtree.
  EXPECT_EQ(drawn, (std::vector<std::string>{"Canvas/Below", "Canvas/Screen", "Canvas/LaterScreen", "Canvas/Modal", "Canvas/Modal/Dialog"}));
  // Dialog covers 10 to 60 on both axes, so (20, 20) hits it and (80, 80) falls on the modal layer
  // around it.
  EXPECT_EQ(TopAt({20, 20}), "Dialog");
  EXPECT_EQ(TopAt({80, 80}), "Modal") << "the layer swallows what lies below it";

  // At order 0 the modal layer ties with the screens and the making order decides. It was made
  // before them, so LaterScreen, made last, is now on top.
  modal->GetComponent<Canvas>()->sortOrder = 0;
  EXPECT_EQ(TopAt({80, 80}), "LaterScreen");
}

// Icon has no recorder, so a press on it has to climb to Card. Panel has one too, which shows
// which events stop at the nearest handler and which go to every handler on the way up.
TEST_F(EventSystemTest, ATapBubblesToTheNearestHandlerAndADragEndsWithADrop) {
  const auto panel = Box("Panel", canvasObject, {0, 0, 500, 500});
  panel->AddComponent<EventRecorder>(log, "panel");
  const auto card = Box("Card", panel, {10, 10, 200, 200});
  card->AddComponent<EventRecorder>(log, "card");
  Box("Icon", card, {10, 10, 50, 50});
  const auto target = Box("Target", panel, {300, 10, 100, 100});
  target->AddComponent<EventRecorder>(log, "target");

  harness.Tap("Canvas/Panel/Card/Icon");
  // Enter and exit reach both card and panel, the inner one first, since the pointer is over both.
  // Down, up and click stop at the card, so the panel logs none of them. The exits come last
  // because a lifted touch is no longer over anything.
  EXPECT_EQ(*log, (Log{"card.enter", "panel.enter", "card.down", "card.up", "card.click", "card.exit", "panel.exit"}));

  log->clear();
  // Icon covers x from 20 to 70 and y from 20 to 70. Moved 300 to the right it falls within 320 to
  // 370, inside Target's 300 to 400, so the release is over Target wherever on the icon the drag
  // began.
  harness.Drag("Canvas/Panel/Card/Icon", {300, 0}, 4);
  // The drag target is the card (the nearest drag handler); the drop goes to what is under the release.
  const Log expectedStart{"card.enter", "panel.enter", "card.down", "card.begin-drag"};
  // A shorter log must end the test here, because the next line reads up to begin() + 4.
  ASSERT_GE(log->size(), expectedStart.size());
  EXPECT_EQ(Log(log->begin(), log->begin() + 4), expectedStart);
  // From here on only presence is checked, not order or count: the number of drag events depends
  // on the steps, and the enters and exits on what the pointer crosses.
  EXPECT_NE(std::find(log->begin(), log->end(), "card.drag"), log->end());
  EXPECT_NE(std::find(log->begin(), log->end(), "target.drop"), log->end());
  EXPECT_EQ(std::find(log->begin(), log->end(), "card.click"), log->end()) << "a drag is no click";
  EXPECT_NE(std::find(log->begin(), log->end(), "card.end-drag"), log->end());

  // Any interface bubbles the same way.
  const auto collector = panel->AddComponent<TapCollector>();
  // The search climbs from Icon past Card, neither of which has the interface, and stops at Panel.
  // The return value is the object that handled the call.
  const auto handler = ExecuteEvents::ExecuteHierarchy<IChildTapped>(
      harness.Find("Canvas/Panel/Card/Icon"), [](IChildTapped& h) { h.OnChildTapped("Icon"); });
  EXPECT_EQ(handler, panel);
  EXPECT_EQ(collector->taps, (std::vector<std::string>{"Icon"}));
  // The search only goes up: started at the canvas, it does not find the collector on the panel
  // below and returns null.
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IChildTapped>(canvasObject, [](IChildTapped&) {}), nullptr);
}

// The pointer travels (5, 4), about 6.4 pixels. The recorder also handles drags, so a drag would
// show in the log; instead the events are the same as for a plain tap.
TEST_F(EventSystemTest, AMoveWithinTheThresholdStaysAClick) {
  Box("Card", canvasObject, {0, 0, 200, 200})->AddComponent<EventRecorder>(log, "card");
  auto& input = harness.Input();
  input.PointerDown(0, {100, 100});
  input.PointerMove(0, {105, 104});
  input.PointerUp(0, {105, 104});
  EXPECT_EQ(*log, (Log{"card.enter", "card.down", "card.up", "card.click", "card.exit"}));
}

TEST_F(EventSystemTest, TheDeliveryGateDecidesPressesClicksAndDrops) {
  const auto allowed = Box("Allowed", canvasObject, {0, 0, 100, 100});
  allowed->AddComponent<EventRecorder>(log, "allowed");
  const auto child = Box("Child", allowed, {10, 10, 20, 20});
  const auto other = Box("Other", canvasObject, {200, 0, 100, 100});
  other->AddComponent<EventRecorder>(log, "other");
  // Walks from the target up through its parents, so the allowed object opens the gate for
  // everything inside it. A null target skips the loop and is refused. The kind of delivery is
  // ignored: press, click and drop get the same answer.
  harness.Input().SetDeliveryGate([&](PointerDelivery, const std::shared_ptr<SceneObject>& target) {
    for (auto object = target; object; object = object->Parent())
      if (object == allowed) return true;
    return false;
  });
  harness.Tap("Canvas/Allowed/Child");
  harness.Tap("Canvas/Other");
  // Hover still reaches the object that is not allowed; press, click and the exit of a lifted touch do not.
  EXPECT_EQ(*log, (Log{"allowed.enter", "allowed.down", "allowed.up", "allowed.click", "allowed.exit", "other.enter"}));
  log->clear();
  harness.Drag("Canvas/Allowed", {250, 0}, 3);
  // The drag's source is allowed, so it still hears the end of its drag even though the drop on
  // the other object is refused.
  EXPECT_NE(std::find(log->begin(), log->end(), "allowed.end-drag"), log->end());
  EXPECT_EQ(std::find(log->begin(), log->end(), "other.drop"), log->end()) << "the drop is not delivered";
  (void)child;
}

TEST_F(EventSystemTest, AButtonFollowsThePointerAndCallsItsListeners) {
  const auto object = Box("Button", canvasObject, {0, 0, 100, 100});
  const auto button = object->AddComponent<Button>();
  const auto image = object->GetComponent<Image>();
  engine.Tick(0.01f);
  std::vector<int> calls;
  // The handle is kept so that this listener alone can be removed later; the second one is never
  // removed by handle.
  const auto first = button->OnClick().AddListener([&] { calls.push_back(1); });
  button->OnClick().AddListener([&] { calls.push_back(2); });
  auto& input = harness.Input();

  EXPECT_EQ(button->CurrentState(), SelectionState::Normal);
  // The mouse can hover without a press, which gives the highlighted state that comes before any
  // button goes down.
  input.PointerMove(PointerInputModule::MousePointerId, {50, 50});
  EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted);
  input.PointerDown(PointerInputModule::MousePointerId, {50, 50});
  EXPECT_EQ(button->CurrentState(), SelectionState::Pressed);
  EXPECT_EQ(image->Tint(), button->pressedColor);
  input.PointerUp(PointerInputModule::MousePointerId, {50, 50});
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // The pointer is still over the button after the release, so being selected takes precedence
  // over being highlighted.
  EXPECT_EQ(button->CurrentState(), SelectionState::Selected);
  input.PointerMove(PointerInputModule::MousePointerId, {500, 400});
  input.PointerDown(PointerInputModule::MousePointerId, {500, 400});
  input.PointerUp(PointerInputModule::MousePointerId, {500, 400});
  EXPECT_EQ(button->CurrentState(), SelectionState::Normal) << "a press elsewhere deselects";

  // Only the second listener is left, so the next tap adds a single 2 to the calls.
  button->OnClick().RemoveListener(first);
  harness.Tap("Canvas/Button");
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));

  // Not interactable through a group: no click, the disabled look.
  object->AddComponent<CanvasGroup>()->interactable = false;
  engine.Tick(0.01f);
  EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
  EXPECT_EQ(image->Tint(), button->disabledColor);
  harness.Tap("Canvas/Button");
  // The tap on the disabled button adds nothing: the count stays at the three calls made so far.
  EXPECT_EQ(calls.size(), 3u);
  object->GetComponent<CanvasGroup>()->interactable = true;
  button->OnClick().RemoveAllListeners();
  harness.Tap("Canvas/Button");
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

// "New life" switches to restricted input inside its own click: the module goes off in the middle of
// delivering the release, and must come out of it whole and clean.
TEST_F(EventSystemTest, AClickThatSwitchesTheModuleOffEndsThePressCleanly) {
  const auto object = Box("Button", canvasObject, {0, 0, 100, 100});
  const auto button = object->AddComponent<Button>();
  engine.Tick(0.01f);
  auto& input = harness.Input();
  int clicks = 0;
  // Runs inside PointerUp, so the module is disabled while the call that delivers the click is
  // still on the stack.
  button->OnClick().AddListener([&] {
    ++clicks;
    input.SetEnabled(false);
  });
  // The same steps run for the mouse and for touch 0, since both must end the press in the same
  // way.
  for (const int pointer : {PointerInputModule::MousePointerId, 0}) {
    input.PointerMove(pointer, {50, 50});
    input.PointerDown(pointer, {50, 50});
    input.PointerUp(pointer, {50, 50});
    // The pointer's record must outlive the switch-off; the assertion also guards the dereferences
    // that follow.
    ASSERT_NE(input.PointerData(pointer), nullptr);
    EXPECT_FALSE(input.PointerData(pointer)->pressed);
    EXPECT_EQ(input.PointerData(pointer)->pointerPress.Get(), nullptr);
    // The position is still (50, 50), over the button, so an empty pointerEnter shows that the
    // hover was dropped with the module and not by a move.
    EXPECT_EQ(input.PointerData(pointer)->pointerEnter.Get(), nullptr) << "the pointer is over nothing";
    // Without this the second pass would begin with the module still off from the first click.
    input.SetEnabled(true);
  }
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace platform
