/*
 * Drives the event panel through the running game: a blueprint is written as JSON, an event
 * instance is made from it and enqueued, and the panel that comes up is read and tapped as a
 * player would. The fixture starts a life and empties the event queue first, because the tests
 * expect the event they enqueue to be current at once. Its helpers read the panel afresh at each
 * call, so they follow whatever event is showing. One test skips the panel and checks the static
 * grouping of results, and the last measures the laid-out panel at two screen sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/life/SexWithGameEffect.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Npc.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/creatures/HealthStat.h"
#include "game/screens/events/GameEffectsGroup.h"
#include "game/screens/events/GameEventPanel.h"
#include "game/screens/events/OutcomeButton.h"
#include "platform/engine/assets/Picture.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {
namespace {

// Carries the literal text along with its key, which lets a test compare what the panel shows with
// the text it passed in.
nlohmann::json Text(const std::string& key, const std::string& text) {
  return {{"localizationKey", key}, {"tempValue", text}, {"defineNewKey", true}};
}

// The restriction keys are written only when prerequisites are given: the default json value is
// null, so Outcome("Visit") stays unrestricted. An empty array is not null and would still write
// an empty restriction. The key comes from the name, so two outcomes of one name share a key.
nlohmann::json Outcome(const std::string& name, const nlohmann::json& prerequisites = nlohmann::json()) {
  nlohmann::json outcome = {{"hasName", true}, {"nameLT", Text("Test.Outcome." + name, name)}, {"type", 0}, {"directGameEventId", ""}};
  if (!prerequisites.is_null()) {
    outcome["hasRestrictions"] = true;
    outcome["restrictions"] = {{"hasHeroRestriction", true}, {"heroRestriction", {{"typedPrerequisites", prerequisites}}}};
  }
  return outcome;
}

// A condition of the type (0 show, 1 block, 2 price) that the stat be at least the minimum.
nlohmann::json AtLeast(int type, int statAlias, float min) {
  // The minimum counts as met when reached, so a minimum of 0 is a condition that a stat of 0
  // meets. restrictMin has to be set along with min for the bound to be part of the condition.
  return {{"type", type}, {"prerequisite", {{"kind", "StatPrerequisite"}, {"targetStatAlias", statAlias}, {"restrictMin", true}, {"min", min}}}};
}

// Values for the type argument of AtLeast; a Show condition decides whether the outcome gets a
// button, a Price condition is written on the button and decides whether it can be pressed.
constexpr int Show = 0;
constexpr int Price = 2;
constexpr int Money = 20091;
constexpr int ActionPoints = 20038;
constexpr int Health = 20024;
constexpr int Happiness = 20023;

// Holds no state of its own; what the tests look at lives in the world of the base class and in
// the panel on the notification stack.
class GameEventPanelTest : public GameScreensWorld {
 protected:
  void SetUp() override {
    StartLife();
    // The start-up's loading screen takes every touch until it is gone.
    Wait(1.5f);
    // Events left over from the start of the year would stand before the one a test enqueues, and
    // Current() would then not be the test's instance.
    AnswerWhatIsWaiting();
    // Cleared last, so that the checks on log.Errors() see only what the test itself caused.
    log.Clear();
  }

  // An event of the catalog's form, made and handed to the queue about the target.
  std::shared_ptr<GameEventInstance> Happen(const std::string& id, const nlohmann::json& settings, const core::EntityPtr& target = nullptr,
                                            const std::string& picture = {}) {
    // nlohmann reads a braced list of pairs that each begin with a string as an object, and other
    // lists as an array. The inner braces therefore become component objects and the outer ones
    // the array that push_back extends.
    nlohmann::json builders = {{{"component", "TypeComponent"}, {"value", {{"alias", 10021}}}},
                               {{"component", "NameComponent"}, {"value", {{"localizableText", Text(id + ".Name", id + " name")}}}},
                               {{"component", "DescriptionComponent"}, {"value", {{"description", Text(id + ".Description", id + " text")}}}},
                               {{"component", "GameEventSettings"}, {"value", settings}}};
    // Without a path the component is left out altogether instead of being given an empty picture.
    if (!picture.empty()) builders.push_back({{"component", "PictureComponent"}, {"value", {{"picture", picture}}}});
    AddBlueprint(id, builders);
    // The event is created by its id, so the blueprint has to be registered before this line.
    const auto event = core::ECF::CreateWithEntityBuilder<GameEvent>(id, core::DimensionsUtility::GetDimension(core::DimensionName::Game));
    event->Initialize();
    return event->CreateAndEnqueueInstance(target, nullptr, false);
  }

  std::shared_ptr<GameEventPanel> Panel() const { return Stack()->gameEventPanel.Get(); }
  std::shared_ptr<GameEventInstance> Current() const { return life->Events()->CurrentInstance(); }

  // Takes the buttons in the order of the group's children and skips children of another type. The
  // result is a copy of the list and does not follow later changes of the panel.
  std::vector<std::shared_ptr<OutcomeButton>> Buttons() const {
    std::vector<std::shared_ptr<OutcomeButton>> buttons;
    for (const auto& child : Panel()->outcomesGroup.Get()->Children())
      if (const auto button = std::dynamic_pointer_cast<OutcomeButton>(child)) buttons.push_back(button);
    return buttons;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& button : Buttons()) captions.push_back(button->outcomeNameText.Get()->GetText());
    return captions;
  }
  // Matches Captions() index by index, since both walk the same list of buttons.
  std::vector<bool> Pressable() const {
    std::vector<bool> pressable;
    for (const auto& button : Buttons()) pressable.push_back(button->button.Get()->Interactable());
    return pressable;
  }
  // Asks for the whole hierarchy, so a finish button that is itself active inside a hidden panel
  // does not count as showing.
  bool FinishShows() const { return Panel()->finishWithoutOutcomeButton.Get()->GetSceneObject()->ActiveInHierarchy(); }

  // What the year began with, answered as a player would: the first button that can be pressed.
  void AnswerWhatIsWaiting() {
    // An answer can bring up a further event, so the loop goes on until none is current. The bound
    // of 50 ends it when taps lead nowhere, and the assertion after it then fails.
    for (int i = 0; i < 50 && Current(); ++i) {
      const auto buttons = Buttons();
      const auto pressable = std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return b->button.Get()->Interactable(); });
      // FAIL returns from this helper only, not from its caller. As it is called from SetUp,
      // googletest still skips the test body after such a failure.
      if (FinishShows())
        Tap(*Panel()->finishWithoutOutcomeButton.Get()->GetSceneObject());
      else if (pressable != buttons.end())
        Tap(*(*pressable)->GetSceneObject());
      else
        FAIL() << "nothing to press on " << Current()->Name();
    }
    ASSERT_EQ(Current(), nullptr);
  }

  // Gives the first related character that is an Npc, or null when there is none, which is why the
  // tests assert on it before use.
  std::shared_ptr<Npc> Relative() const {
    for (const auto& character : hero->Relations()->GetCharacters())
      if (const auto npc = std::dynamic_pointer_cast<Npc>(character)) return npc;
    return nullptr;
  }
};

TEST_F(GameEventPanelTest, AnEventAboutACharacterShowsItsTextsAndItsResultsTheHerosGroupFirst) {
  const auto relative = Relative();
  ASSERT_NE(relative, nullptr);
  // The outcomes are wrapped in json::array because a braced list with one json value in it may be
  // taken as that value itself and not as an array of one. The effects need no wrapping, as there
  // are two objects.
  const nlohmann::json settings = {
      {"gameEffects",
       {{{"kind", "StatGameEffect"}, {"statAlias", Health}, {"floatValue", -5}, {"targetAlias", 1015}},
        {{"kind", "StatGameEffect"}, {"statAlias", Happiness}, {"floatValue", 3}}}},
      {"outcomes", nlohmann::json::array({Outcome("Visit")})}};
  const auto instance = Happen("Test.Visit", settings, relative->GetEntity(), "pictures/events/love.png");
  ASSERT_EQ(Current(), instance);
  const auto panel = Panel();
  ASSERT_EQ(panel->CurrentGe(), instance) << "the event manager showed it through the stack";
  EXPECT_TRUE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  EXPECT_EQ(panel->nameText.Get()->GetText(), "Test.Visit name");
  EXPECT_TRUE(panel->headerGO.Get()->ActiveSelf());
  EXPECT_EQ(panel->descriptionText.Get()->GetText(), "Test.Visit text");
  ASSERT_NE(panel->picture.Get()->GetPicture(), nullptr);
  EXPECT_EQ(panel->picture.Get()->GetPicture()->Location(), "pictures/events/love.png");

  // The relative's result came first, yet the hero's group leads.
  std::vector<std::string> headers;
  std::vector<std::size_t> cards;
  // Unlike Buttons(), this loop does not skip foreign children: one that is not a GameEffectsGroup
  // fails the test.
  for (const auto& child : panel->gameEffectsGroupsGroup.Get()->Children()) {
    const auto group = std::dynamic_pointer_cast<GameEffectsGroup>(child);
    ASSERT_NE(group, nullptr);
    headers.push_back(group->header.Get()->GetText());
    cards.push_back(group->Children().size());
  }
  std::string relation = hero->Relations()->GetRelation(*relative)->Name(relative->GetGender());
  // The header writes the relation in lower case. The cast to unsigned char is needed because
  // std::tolower is undefined for negative values, which a plain char can hold.
  std::transform(relation.begin(), relation.end(), relation.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_EQ(headers, (std::vector<std::string>{"Effects:", "Effects (" + relative->FullName() + ", " + relation + "):"}));
  EXPECT_EQ(cards, (std::vector<std::size_t>{1, 1}));
  // The space after the name stays even when no price follows it.
  EXPECT_EQ(Captions(), std::vector<std::string>{"Visit "});
  Tap(*Buttons()[0]->GetSceneObject());
  EXPECT_TRUE(instance->IsOccured());
  // The streamed front() is evaluated only when the expectation fails, that is when there is at
  // least one error, so it is not called on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GameEventPanelTest, EachOfferedOutcomeHasAButtonWithItsPricePressableWhenTheHeroMayTakeIt) {
  // Four outcomes, three buttons: the first has no condition, the second asks for 1000000 of
  // Money, the third has two prices with a minimum of 0, and the last needs a Health of 1000 to be
  // shown. That gives the pressable row true, false, true.
  const nlohmann::json settings = {
      {"outcomes",
       {Outcome("Say yes"), Outcome("Buy the house", nlohmann::json::array({AtLeast(Price, Money, 1000000)})),
        Outcome("Travel", nlohmann::json::array({AtLeast(Price, Money, 0), AtLeast(Price, ActionPoints, 0)})),
        Outcome("A secret", nlohmann::json::array({AtLeast(Show, Health, 1000)}))}}};
  const auto instance = Happen("Test.Choices", settings);
  const auto panel = Panel();
  ASSERT_EQ(panel->CurrentGe(), instance);

  // The unshowable outcome has no button; the unaffordable one shows its price and cannot be pressed;
  // two glyphs of price go to a second, smaller line, one stays on the name's.
  const auto captions = Captions();
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_EQ(captions[0], "Say yes ");
  EXPECT_TRUE(captions[1].starts_with("Buy the house <sprite=")) << captions[1];
  EXPECT_EQ(captions[1].find('\n'), std::string::npos) << captions[1];
  EXPECT_TRUE(captions[2].starts_with("Travel \n<size=75%><sprite=")) << captions[2];
  EXPECT_EQ(Pressable(), (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(FinishShows());

  // The content keeps room at its bottom for the buttons over it, from the next frame on.
  Frame(0.016f);
  const auto outcomes = panel->outcomesGroup.Get()->GetSceneObject()->GetComponent<platform::RectTransform>();
  // The lower bound makes sure that there is real room; the equality below would also hold if both
  // sides were zero. The cast there drops the fraction, so a height of 312.7 would give a padding
  // of 312.
  EXPECT_GT(panel->contentVLGroup.Get()->padding.bottom, 300);
  EXPECT_EQ(panel->contentVLGroup.Get()->padding.bottom, static_cast<int>(outcomes->Size().y));

  Tap(*Buttons()[1]->GetSceneObject());
  EXPECT_EQ(Current(), instance) << "a button that cannot be pressed answers nothing";
  Tap(*Buttons()[0]->GetSceneObject());
  EXPECT_EQ(Current(), nullptr);
  EXPECT_TRUE(instance->IsOccured());

  // Hidden, the panel holds nothing, has no buttons and is back at its top.
  EXPECT_EQ(panel->CurrentGe(), nullptr);
  EXPECT_TRUE(Buttons().empty());
  EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->scrollRect.Get()->VerticalNormalizedPosition(), 1);
  EXPECT_FALSE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GameEventPanelTest, AnEventWithoutOutcomesOrWithNoneOfferedIsFinishedByTheFinishButton) {
  // No outcome at all, and no picture or name of its own: the template's picture, no header.
  AddBlueprint("Test.Plain", {{{"component", "TypeComponent"}, {"value", {{"alias", 10021}}}},
                              {{"component", "GameEventSettings"}, {"value", nlohmann::json::object()}}});
  // Built by hand because Happen() gives each event a name and a description, and this one must
  // have neither.
  const auto plainEvent = core::ECF::CreateWithEntityBuilder<GameEvent>("Test.Plain", core::DimensionsUtility::GetDimension(core::DimensionName::Game));
  plainEvent->Initialize();
  const auto plain = plainEvent->CreateAndEnqueueInstance(nullptr, nullptr, false);
  ASSERT_EQ(Panel()->CurrentGe(), plain);
  EXPECT_TRUE(FinishShows());
  EXPECT_TRUE(Buttons().empty());
  EXPECT_FALSE(Panel()->headerGO.Get()->ActiveSelf()) << "an empty name hides the header";
  EXPECT_EQ(Panel()->picture.Get()->GetPicture()->Location(), "pictures/events/event.png");
  Tap(*Panel()->finishWithoutOutcomeButton.Get()->GetSceneObject());
  EXPECT_TRUE(plain->IsOccured());
  EXPECT_EQ(Current(), nullptr);

  // Offered when it came, then no longer once the hero's health fell while another panel lay over it:
  // shown again, it offers the finish button rather than nothing at all.
  const auto instance = Happen("Test.WhileHealthy", {{"outcomes", nlohmann::json::array({Outcome("Run", nlohmann::json::array({AtLeast(Show, Health, 50)}))})}});
  ASSERT_EQ(Buttons().size(), 1u);
  // Emptied so that the exact comparison below sees what is logged from here on, when the panel
  // comes back.
  log.Clear();
  Stack()->AddNotification(nullptr, NotificationType::Settings);
  // A base of 10 falls below the minimum of 50, so the outcome's Show condition no longer holds
  // when the panel is shown again.
  hero->GetEntity()->Get<HealthStat>()->SetBase(10);
  Stack()->RemoveNotification(nullptr, NotificationType::Settings);
  ASSERT_EQ(Panel()->CurrentGe(), instance);
  EXPECT_TRUE(Buttons().empty());
  EXPECT_TRUE(FinishShows());
  // The whole list is compared, so the message has to come exactly once and alone.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Test.WhileHealthy name offers none of its outcomes to its target; it can only be finished"}));
  Tap(*Panel()->finishWithoutOutcomeButton.Get()->GetSceneObject());
  EXPECT_TRUE(instance->IsOccured());
  EXPECT_EQ(Current(), nullptr);
}

// Whose group a result joins: the character it concerns, else the hero.
TEST_F(GameEventPanelTest, ResultsAboutAnythingButACharacterAndSexWithResultsJoinTheHerosGroup) {
  const auto relative = Relative();
  ASSERT_NE(relative, nullptr);
  const core::EntityId heroId = hero->GetEntity()->Id();
  const core::EntityId relativeId = relative->GetEntity()->Id();
  // An entity that is no character and has no name.
  auto thing = std::make_shared<core::Entity>();
  core::DimensionsUtility::GetDimension(core::DimensionName::Game)->AddEntity(thing);
  const core::EntityId eventId = thing->Id();
  // The effect is optional because most results here are grouped by their target alone.
  const auto Result = [](const core::EntityId& target, std::shared_ptr<GameEffect> effect = nullptr) {
    auto result = std::make_shared<GameEffectResult>();
    result->targetId = target;
    result->gameEffect = std::move(effect);
    return result;
  };
  const auto sexWith = std::make_shared<SexWithGameEffect>();
  // Expected grouping by index: 1 (no character), 2 (the hero), 3 (a sex-with effect, though its
  // target is the relative) and 4 (an empty id) join the hero; 0 and 5 stay with the relative.
  // Each group keeps the order of the input, and the hero's group leads although a relative's
  // result came first.
  const std::vector<std::shared_ptr<GameEffectResult>> results = {
      Result(relativeId), Result(eventId), Result(heroId), Result(relativeId, sexWith), Result(core::EntityId{}), Result(relativeId)};
  const auto groups = GameEventPanel::GroupByCharacter(results, heroId);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->key, heroId);
  EXPECT_EQ(groups[0]->results, (std::vector<std::shared_ptr<GameEffectResult>>{results[1], results[2], results[3], results[4]}));
  EXPECT_EQ(groups[1]->key, relativeId);
  EXPECT_EQ(groups[1]->results, (std::vector<std::shared_ptr<GameEffectResult>>{results[0], results[5]}));
  // The question marks are split over two literals because two of them followed by a closing
  // parenthesis form a trigraph, which compilers that honour trigraphs would replace.
  EXPECT_EQ(GameEffectsGroup::HeaderText(eventId), "Effects (??" "?):") << "an entity without a name";
}

// At the phone's size and in a landscape window: the panel on the screen, the buttons in the panel,
// apart, each holding its caption; the pictures are kept under LIFESIM_SCREENSHOTS.
TEST_F(GameEventPanelTest, APanelWithThreeOutcomesFitsThePhoneAndALandscapeWindow) {
  Screens().HideUiElements(core::UiElementType::All, core::TransitionMode::OpenOrClose);
  // Gives the closing transitions time to end, so that nothing of the other screens is left in the
  // pictures.
  Wait(2);
  const nlohmann::json settings = {
      {"gameEffects",
       {{{"kind", "StatGameEffect"}, {"statAlias", Happiness}, {"floatValue", 3}},
        {{"kind", "StatGameEffect"}, {"statAlias", Health}, {"floatValue", -5}}}},
      {"outcomes",
       {Outcome("Return it to its owner"), Outcome("Keep the money", nlohmann::json::array({AtLeast(Price, Money, 1000000)})),
        Outcome("Ask around the neighbourhood", nlohmann::json::array({AtLeast(Price, Money, 0), AtLeast(Price, ActionPoints, 1)}))}}};
  Happen("Test.Wallet", settings, nullptr, "pictures/events/money.png");
  const auto panel = Panel();
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{540, 960}, {1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    harness->SetScreenSize(width, height);
    Frame(0.016f);
    // The content's bottom padding follows the buttons from the next frame on, so one frame after
    // the resize is not enough before measuring.
    Frame(0.016f);
    platform::UiLayout::UpdateAll();
    core::testing::ScreenshotRenderer renderer(width, height);
    renderer.DrawFrame();
    renderer.Save("GameEventPanel-" + std::to_string(width) + "x" + std::to_string(height));

    const auto canvas = platform::Canvas::RootCanvasOf(*panel->GetSceneObject());
    // World rectangles are in canvas units, and the scale turns them into pixels: at a scale of 2,
    // a width of 100 becomes 200.
    const float scale = canvas->ScaleFactor();
    const auto area = [scale](const platform::SceneObject& object) {
      const auto rect = object.GetComponent<platform::RectTransform>()->WorldRect();
      return platform::Rect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    };
    // Half a pixel of tolerance absorbs rounding: on a screen 960 high a top edge at 960.4 passes
    // and one at 960.6 does not.
    const auto inside = [](const platform::Rect& inner, const platform::Rect& outer) {
      return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.XMax() <= outer.XMax() + 0.5f && inner.YMax() <= outer.YMax() + 0.5f;
    };
    const platform::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const platform::Rect panelArea = area(*panel->GetSceneObject());
    EXPECT_TRUE(inside(panelArea, screen));
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const platform::Rect button = area(*buttons[i]->GetSceneObject());
      EXPECT_TRUE(inside(button, panelArea)) << i;
      if (i > 0) {
        // The y axis points up, so the button before must have its lower edge at or above this
        // one's top. With the former at y 200, a button from 130 to 190 passes and one from 130 to
        // 210 overlaps.
        EXPECT_GE(area(*buttons[i - 1]->GetSceneObject()).y, button.YMax()) << "in order, apart: " << i;
      }
      const auto label = buttons[i]->outcomeNameText.Get();
      // Left unscaled, because the preferred height it is compared with is in canvas units too.
      const auto labelRect = label->GetSceneObject()->GetComponent<platform::RectTransform>()->WorldRect();
      EXPECT_LE(label->PreferredHeight(), labelRect.height + 1) << "the caption fits its button: " << i;
    }
    // At least 576 of 960 pixels on the phone and 432 of 720 in landscape.
    EXPECT_GE(panelArea.height, 0.6f * static_cast<float>(height)) << "the panel uses the screen";
  }
}

}  // namespace
}  // namespace project::testing
