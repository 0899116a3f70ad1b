/*
 * Pins down how UI elements show and hide: when handlers run relative to OnShow and OnHide, when
 * the showing state changes, and which signals and reports come out. The elements, handlers, roots
 * and listeners write lines into one shared journal, so the order of lines is the order of calls.
 * A test acts and then compares Take(), which also empties the journal, so each comparison covers
 * just the steps since the one before. The journal outlives a single test, which is why the
 * fixture clears it in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/elements/IChildElementStatusChangedHandler.h"
#include "framework/ui/elements/NotifyParentsOnShowOnHide.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/elements/ObservableUIElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/reactive/Subject.h"
#include "tests/framework/ui/UiTestElements.h"

namespace core::testing {
namespace {

using platform::SceneObject;

class UIElementTest : public ::testing::Test {
 protected:
  void SetUp() override { SharedJournal().clear(); }

  // An element "Panel" with a handler that accepts the mask.
  std::shared_ptr<JournalElement> MakeElement(TransitionMode handlerMode = TransitionMode::Any,
                                              const std::string& name = "Panel") {
    const auto object = SceneObject::Create(name);
    const auto element = object->AddComponent<JournalElement>();
    // The handler sits on the element's own object and is attached before the first show or hide,
    // because the element looks its handlers up only once.
    object->AddComponent<JournalHandler>()->mode = handlerMode;
    return element;
  }

  // Copies before clearing, since SharedJournal() gives access to the one live journal.
  static Journal Take() {
    Journal taken = SharedJournal();
    SharedJournal().clear();
    return taken;
  }

  // Built before SetUp runs and destroyed after the test body's locals, so an engine exists for as
  // long as the test handles its objects.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

// On a show OnShow comes before the handlers; on a hide the handlers come before OnHide. Handlers
// run on a change of state and on the very first hide, while OnShow and OnHide run on every call
// here.
TEST_F(UIElementTest, StateTableOfShowAndHide) {
  const auto element = MakeElement();
  int purges = 0;
  int hides = 0;
  element->ObservableUiElement().OnPurgeAsObservable().Subscribe([&purges](const platform::Unit&) { ++purges; });
  element->ObservableUiElement().OnHideAsObservable().Subscribe([&hides](const platform::Unit&) { ++hides; });

  // Fresh: the first hide runs the handlers though the element was never shown.
  element->Hide(TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"handler-hide Panel", "hide Panel"}));
  // The flag turns true with the first hide, though nothing was shown. That is what separates a
  // fresh element, whose hide runs the handlers, from one already hidden, whose hide does not.
  EXPECT_TRUE(element->EverShowed());
  EXPECT_FALSE(element->IsShowing());
  // Hidden: a second hide runs OnHide only.
  element->Hide(TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"hide Panel"}));
  // Hidden to showing.
  element->Show({}, TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"show Panel", "handler-show Panel"}));
  EXPECT_TRUE(element->IsShowing());
  // Showing: a refresh runs OnShow only.
  element->Show(7, TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"show Panel"}));
  // A refresh still delivers its new context to OnShow, so content can change without the handlers
  // running again.
  EXPECT_EQ(element->contexts.back().Int(), 7);
  // Showing to hidden.
  element->Hide(TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"handler-hide Panel", "hide Panel"}));

  // The calls were hide, hide, show, show, hide: five purges and three hide signals. Repeated
  // calls that skip the handlers count as well.
  EXPECT_EQ(purges, 5) << "every show and every hide purges";
  EXPECT_EQ(hides, 3);
}

TEST_F(UIElementTest, AFreshElementShownFirstRunsItsShowHandlers) {
  const auto element = MakeElement();
  element->Show({}, TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"show Panel", "handler-show Panel"}));
  // Showing does not set this flag; the state table above sees it set after a hide.
  EXPECT_FALSE(element->EverShowed());
}

TEST_F(UIElementTest, HandlersActOnlyForTheModesOfTheirMask) {
  // The handler accepts Store alone, so the OpenOrClose calls below pass it by while OnShow and
  // OnHide still run.
  const auto element = MakeElement(TransitionMode::Store);
  element->Show({}, TransitionMode::OpenOrClose);
  element->Hide(TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"show Panel", "hide Panel"}));
  EXPECT_FALSE(element->IsShowing()) << "the state changes whether a handler acts or not";
  // One shared flag is enough: Store | Next overlaps the mask in Store, so the handler runs.
  element->Show({}, TransitionMode::Store | TransitionMode::Next);
  element->Hide(TransitionMode::Store);
  EXPECT_EQ(Take(), (Journal{"show Panel", "handler-show Panel", "handler-hide Panel", "hide Panel"}));
}

TEST_F(UIElementTest, WithoutElementHandlersTheStateAndSignalsStillChange) {
  const auto element = MakeElement();
  // The attached handler accepts any mode, so its absence from the journal comes from this switch
  // alone.
  element->useElementHandlers = false;
  int purges = 0;
  element->ObservableUiElement().OnPurgeAsObservable().Subscribe([&purges](const platform::Unit&) { ++purges; });
  element->Show({}, TransitionMode::OpenOrClose);
  EXPECT_TRUE(element->IsShowing());
  element->Hide(TransitionMode::OpenOrClose);
  EXPECT_FALSE(element->IsShowing());
  EXPECT_EQ(Take(), (Journal{"show Panel", "hide Panel"}));
  EXPECT_EQ(purges, 2);
}

TEST_F(UIElementTest, ElementsWhoseSignalsNobodyAskedForCarryNoSignalComponent) {
  const auto element = MakeElement();
  element->Show({}, TransitionMode::OpenOrClose);
  element->Hide(TransitionMode::OpenOrClose);
  // This has to come before any call to ObservableUiElement(), because that call itself attaches
  // the component.
  EXPECT_EQ(element->GetSceneObject()->GetComponent<ObservableUIElement>(), nullptr);
  // The first request attaches the component to the element's object, which owns it; later
  // requests return the same one, so earlier subscriptions stay valid.
  ObservableUIElement* attached = &element->ObservableUiElement();
  EXPECT_EQ(attached, element->GetSceneObject()->GetComponent<ObservableUIElement>().get());
  EXPECT_EQ(&element->ObservableUiElement(), &element->ObservableUiElement());
}

TEST_F(UIElementTest, HandlersAreLookedUpOnceInComponentOrder) {
  const auto element = MakeElement();
  const auto second = element->GetSceneObject()->AddComponent<JournalHandler>();
  // This first call performs the lookup and fixes the list: the handler from MakeElement at index
  // 0, the second one at index 1.
  ASSERT_EQ(element->ShowHandlers().size(), 2u);
  EXPECT_EQ(element->ShowHandlers()[1], second);
  element->GetSceneObject()->AddComponent<JournalHandler>();
  // HideHandlers() is asked for the first time after the third handler was added and still reports
  // two, so a single lookup fills both lists. Handlers must therefore be in place before the first
  // show, hide or query.
  EXPECT_EQ(element->HideHandlers().size(), 2u) << "handlers added later are not seen";
}

TEST_F(UIElementTest, TypedElementsShowOnlyTheirClassAndItsSubclasses) {
  const auto object = SceneObject::Create("Card");
  const auto card = object->AddComponent<CardElement>();
  int purges = 0;
  card->ObservableUiElement().OnPurgeAsObservable().Subscribe([&purges](const platform::Unit&) { ++purges; });
  auto model = std::make_shared<CardModel>();
  model->title = "plain";
  auto special = std::make_shared<SpecialCardModel>();
  special->title = "special";

  // An empty context, a number and an object of another class are each turned away before the
  // purge, so live subscriptions and the showing state are left alone.
  card->Show({}, TransitionMode::OpenOrClose);
  card->Show(3, TransitionMode::OpenOrClose);
  // The temporary string lives until the end of this statement, so it is rejected for its type and
  // not because it has expired.
  card->Show(std::make_shared<std::string>("text"), TransitionMode::OpenOrClose);
  EXPECT_FALSE(card->IsShowing());
  EXPECT_EQ(purges, 0) << "an ignored show fires nothing";

  card->Show(model, TransitionMode::OpenOrClose);
  card->Show(special, TransitionMode::OpenOrClose);
  EXPECT_EQ(card->shown, (std::vector<std::string>{"plain", "special"}));
  EXPECT_TRUE(card->IsShowing());

  // The context holds its object as a handle: once the model is gone, it is no card any more.
  UiContext held(model);
  // The local pointer must be the last owner for the check below to hold. The card was shown this
  // model earlier, so it must not keep it alive either; whoever shows a model has to hold on to
  // it.
  model.reset();
  EXPECT_FALSE(held.Is<CardModel>());
}

TEST_F(UIElementTest, UntilPurgeEndsAtTheNextShowOrHide) {
  const auto element = MakeElement();
  platform::Subject<int> values;
  std::vector<int> heard;
  int completions = 0;
  // Each call adds a new subscription that lasts until the next purge. It has to follow the Show
  // it belongs to, because that Show purges first and would end it at once.
  const auto subscribe = [&] {
    ObservableTriggerExtensions::UntilPurge(values.AsObservable(), *element)
        .Subscribe([&heard](const int& value) { heard.push_back(value); }, [&completions] { ++completions; });
  };
  element->Show({}, TransitionMode::OpenOrClose);
  subscribe();
  values.OnNext(1);
  element->Show({}, TransitionMode::OpenOrClose);  // a refresh ends it before OnShow could subscribe again
  values.OnNext(2);
  subscribe();
  values.OnNext(3);
  element->Hide(TransitionMode::OpenOrClose);
  values.OnNext(4);
  // The refresh cuts off 2 and the hide cuts off 4, leaving 1 and 3. Both subscriptions end
  // through the completion callback, hence two completions.
  EXPECT_EQ(heard, (std::vector<int>{1, 3}));
  EXPECT_EQ(completions, 2);
  // Ended subscriptions are also removed from the source, so repeated shows do not pile up
  // observers on a long-lived subject.
  EXPECT_FALSE(values.HasObservers());

  // UntilHide survives a refresh and ends at the hide; destroying the object ends what is left.
  std::vector<int> untilHide;
  element->Show({}, TransitionMode::OpenOrClose);
  ObservableTriggerExtensions::UntilHide(values.AsObservable(), *element).Subscribe([&untilHide](const int& v) { untilHide.push_back(v); });
  element->Show({}, TransitionMode::OpenOrClose);
  values.OnNext(5);
  element->Hide(TransitionMode::OpenOrClose);
  values.OnNext(6);
  EXPECT_EQ(untilHide, (std::vector<int>{5}));
  // The element is hidden by now, yet the subscription is accepted and stays open, since no later
  // show or hide comes to end it; the destruction below does.
  subscribe();
  element->GetSceneObject()->Destroy();
  EXPECT_FALSE(values.HasObservers());
}

TEST_F(UIElementTest, AFailingHandlerStopsTheShowBeforeTheStateChanges) {
  const auto element = MakeElement();
  // Three handlers now run in component order: the one from MakeElement, the failing one, and one
  // that must not be reached.
  element->GetSceneObject()->AddComponent<JournalHandler>()->fail = true;
  element->GetSceneObject()->AddComponent<JournalHandler>();
  EXPECT_THROW(element->Show({}, TransitionMode::OpenOrClose), std::runtime_error);
  // The single handler line belongs to the first handler; the failing one throws without leaving a
  // line, and the third never runs. OnShow has already run and is not undone.
  EXPECT_EQ(Take(), (Journal{"show Panel", "handler-show Panel"}));
  // The state is set after the handlers have finished, so an exception from one of them leaves the
  // element counted as hidden.
  EXPECT_FALSE(element->IsShowing());
}

TEST_F(UIElementTest, RootsShowThemselvesThenTheirChildrenAndHideTheChildrenFirst) {
  const auto screen = SceneObject::Create("Screen");
  const auto root = screen->AddComponent<JournalRoot>();
  const auto a = SceneObject::Create("A", screen)->AddComponent<JournalElement>();
  const auto b = SceneObject::Create("B", screen)->AddComponent<JournalElement>();
  // The list sets the order: A comes before B both when showing and when hiding. Hiding puts the
  // children ahead of the root but does not reverse them.
  root->uiElements = {platform::SceneReference<UIElement>(a), platform::SceneReference<UIElement>(b)};
  root->Show(4, TransitionMode::OpenOrClose);
  root->Hide(TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"show-self Screen", "show A", "show B", "hide A", "hide B", "hide-self Screen"}));
  // The root passes its own context on to its children, so B receives the 4 given to the root.
  EXPECT_EQ(b->contexts.at(0).Int(), 4);
}

// Hears the reports of the elements below it.
class ReportListener final : public platform::EngineComponent, public IChildElementStatusChangedHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ReportListener>(*this); }
  void OnChildShow(UIElement& element) override { SharedJournal().push_back(NameOf(*this) + " heard show " + NameOf(element)); }
  void OnChildHide(UIElement& element) override { SharedJournal().push_back(NameOf(*this) + " heard hide " + NameOf(element)); }
};

// Plain has no listener and is passed over, Middle takes the report, and Top hears nothing because
// the search ends at the first listener found.
TEST_F(UIElementTest, ReportsBubbleToTheNearestListeningAncestorOnly) {
  const auto top = SceneObject::Create("Top");
  top->AddComponent<ReportListener>();
  const auto middle = SceneObject::Create("Middle", top);
  middle->AddComponent<ReportListener>();
  const auto plain = SceneObject::Create("Plain", middle);
  const auto panelObject = SceneObject::Create("Panel", plain);
  const auto panel = panelObject->AddComponent<JournalElement>();
  panelObject->AddComponent<NotifyParentsOnShowOnHide>();
  // A listener on the element's own object is not asked: the report starts at the parent.
  panelObject->AddComponent<ReportListener>();

  // The notifier reports for Next and for Store alike. Its reports fall where a handler's lines
  // would: after OnShow on a show, before OnHide on a hide.
  panel->Show({}, TransitionMode::Next);
  panel->Hide(TransitionMode::Store);
  EXPECT_EQ(Take(), (Journal{"show Panel", "Middle heard show Panel", "Middle heard hide Panel", "hide Panel"}));

  const auto lonely = SceneObject::Create("Lonely");
  // With no parent to ask, the show completes and no report is made. The notifier is added before
  // the element here, so their order on the object does not matter for the show.
  lonely->AddComponent<NotifyParentsOnShowOnHide>();
  lonely->AddComponent<JournalElement>()->Show({}, TransitionMode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"show Lonely"}));
}

}  // namespace
}  // namespace core::testing
