/*
 * Checks the notification stack as a list of type and target pairs whose newest entry is shown on
 * the panel of its type. Most tests replace the game's panels with recording ones, which write
 * each show and hide to one shared log and turn the target back into its test name. A table of
 * steps adds, removes and destroys, then compares the list, the last step's log and the
 * background. Further tests cover a panel that opens another entry before closing its own, types
 * that have no panel, and the end of a session with the game's own panels.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/MainController.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/ui/elements/UIElement.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/engine/objects/SceneObject.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

// A panel that writes "<name> shows <target>" and "<name> hides" to the shared log.
class RecordingPanel final : public core::UIElement {
 public:
  // The log and the names are shared, not copied: the panels are made in SetUp, before any target
  // exists, and must see the names that are added later.
  RecordingPanel(std::shared_ptr<std::vector<std::string>> log, std::string name,
                 std::shared_ptr<std::map<const void*, std::string>> names)
      : log(std::move(log)), name(std::move(name)), names(std::move(names)) {}
  // The copy shares the same log and names, so a cloned panel writes to the same place under the
  // same name.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RecordingPanel>(*this); }

 protected:
  void OnShow(const core::UiContext& context, core::TransitionMode) override {
    log->push_back(name + " shows " + NameOf(context));
  }
  void OnHide(core::TransitionMode) override { log->push_back(name + " hides"); }

 private:
  // Defined further down, because it needs the full types of Record and Watched.
  std::string NameOf(const core::UiContext& context) const;

  std::shared_ptr<std::vector<std::string>> log;
  std::string name;
  std::shared_ptr<std::map<const void*, std::string>> names;
};

// A plain record of the model, and an entity's main controller: what panels are shown with.
struct Record {
  std::string name;
};

class Watched final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Item;
  core::TypeAlias GetTypeAlias() const override { return Alias; }
};

// An empty context is settled first. A record carries its own name, while a Watched has none and
// is looked up by address; at() throws for one that Target did not register. Any other target
// shows as "?" in the log, so a comparison with the expected lines fails visibly.
std::string RecordingPanel::NameOf(const core::UiContext& context) const {
  if (context.IsEmpty()) return "nothing";
  if (const auto record = context.As<Record>()) return record->name;
  if (const auto watched = context.As<Watched>()) return names->at(watched.get());
  return "?";
}

// The game's stack from the first scene with recording panels in its slots; the job details' slot is
// emptied, to stand for a type whose panel the game lacks.
class NotificationsScreenTest : public StartupWorld {
 protected:
  void SetUp() override {
    Launch();
    stack = NotificationsScreen::Get();
    ASSERT_NE(stack, nullptr);
    for (const NotificationType type : {NotificationType::NpcDetails, NotificationType::Interaction, NotificationType::ItemDetails,
                                        NotificationType::Settings, NotificationType::SchoolDetails, NotificationType::StudyDetails}) {
      // The panel is named after its type, which gives log lines such as "NpcDetails shows A".
      const std::string name = NotificationTypeName(type);
      const auto panel = platform::SceneObject::Create(name, stack->GetSceneObject())
                             ->AddComponent<RecordingPanel>(panelLog, name, names);
      Slot(type).Set(panel);
    }
    stack->findJobDetailsPanel.Set(nullptr);
  }

  // The default case returns the study details' slot, so a type added to the list in SetUp needs
  // its own case here, or it would replace that panel.
  platform::SceneReference<core::UIElement>& Slot(NotificationType type) {
    switch (type) {
      case NotificationType::NpcDetails:
        return stack->npcDetailsPanel;
      case NotificationType::Interaction:
        return stack->interactionsPanel;
      case NotificationType::ItemDetails:
        return stack->itemDetailsPanel;
      case NotificationType::Settings:
        return stack->settingsPanel;
      case NotificationType::SchoolDetails:
        return stack->schoolDetailsPanel;
      default:
        return stack->studyDetailsPanel;
    }
  }

  // "A", "B": records; "E1", "E2": entities' main controllers; "": no target.
  NotificationTarget Target(const std::string& name) {
    // The same name gives the same object until the maps are cleared. The stack compares targets
    // by identity, so this is what makes "A" added twice the same pair. The empty name must be
    // handled before its first character is read.
    if (name.empty()) return nullptr;
    if (name[0] == 'E') {
      if (!watched.count(name)) {
        const auto made = core::ECF::CreateWithNewEntity<Watched>(core::DimensionsUtility::GetDimension(core::DimensionName::AppTemp));
        // Assignment matters here: once a case's controllers are gone, a new one may get an old
        // address, and its name must then replace the former one.
        watched[name] = made;
        (*names)[made.get()] = name;
      }
      return watched[name];
    }
    if (!records.count(name)) records[name] = std::make_shared<Record>(Record{name});
    return records[name];
  }

  // Turns the stack into text, oldest first, by looking each target up in both maps: an entry of
  // type NpcDetails with record A becomes "NpcDetails A". A target found in neither map reads
  // "nothing", just as a missing one does.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (const Notification& entry : stack->Notifications().ToVector()) {
      std::string target = "nothing";
      for (const auto& [name, record] : records)
        if (NotificationTarget(record) == entry.target) target = name;
      for (const auto& [name, controller] : watched)
        if (NotificationTarget(controller) == entry.target) target = name;
      entries.push_back(NotificationTypeName(entry.type) + " " + target);
    }
    return entries;
  }

  std::shared_ptr<NotificationsScreen> stack;
  // Separate from the fixture's log, which collects errors.
  std::shared_ptr<std::vector<std::string>> panelLog = std::make_shared<std::vector<std::string>>();
  // Holds Watched controllers only. The addresses serve as keys and are not followed.
  std::shared_ptr<std::map<const void*, std::string>> names = std::make_shared<std::map<const void*, std::string>>();
  // These two maps own the targets, so the objects stay alive while the entries are compared with
  // them.
  std::map<std::string, std::shared_ptr<Record>> records;
  std::map<std::string, std::shared_ptr<Watched>> watched;
};

struct Step {
  // Destroy looks only at the target; the type in such a step just tells the reader which entry is
  // meant.
  enum Kind { Add, Remove, Destroy } kind;
  NotificationType type;
  std::string target;
};

struct Case {
  std::string rule;
  std::vector<Step> steps;
  // The list afterwards, oldest first.
  std::vector<std::string> entries;
  // What the panels did in the last step.
  std::vector<std::string> lastStep;
  // Whether the transparent background is up after the last step. In the table it is true exactly
  // where entries remain.
  bool background;
};

constexpr auto Npc = NotificationType::NpcDetails;
constexpr auto Item = NotificationType::ItemDetails;
constexpr auto Interaction = NotificationType::Interaction;
constexpr auto Settings = NotificationType::Settings;
constexpr auto School = NotificationType::SchoolDetails;

TEST_F(NotificationsScreenTest, TheStackShowsItsNewestEntryAndTheNewestSurvivorWhenItGoes) {
  // For example, Npc A, Item B, Npc A: the list grows to two entries, then the third step takes
  // out the old Npc A and puts it on top, leaving "ItemDetails B", "NpcDetails A" and no
  // duplicate. The expected log covers that third step alone: the item panel hides, then the npc
  // panel shows A. When two entries share a panel, it still hides before it shows the other
  // target.
  const std::vector<Case> cases = {
      {"the pair on top again changes nothing",
       {{Step::Add, Npc, "A"}, {Step::Add, Npc, "A"}},
       {"NpcDetails A"},
       {},
       true},
      {"a lower pair added again moves to the top",
       {{Step::Add, Npc, "A"}, {Step::Add, Item, "B"}, {Step::Add, Npc, "A"}},
       {"ItemDetails B", "NpcDetails A"},
       {"ItemDetails hides", "NpcDetails shows A"},
       true},
      {"two targets of one type share the panel, which shows the newer",
       {{Step::Add, Npc, "A"}, {Step::Add, Npc, "B"}},
       {"NpcDetails A", "NpcDetails B"},
       {"NpcDetails hides", "NpcDetails shows B"},
       true},
      {"removing the newer of two shows the same panel with the older target",
       {{Step::Add, Npc, "A"}, {Step::Add, Npc, "B"}, {Step::Remove, Npc, "B"}},
       {"NpcDetails A"},
       {"NpcDetails hides", "NpcDetails shows A"},
       true},
      {"removing a lower entry changes nothing that shows",
       {{Step::Add, Npc, "A"}, {Step::Add, Item, "B"}, {Step::Remove, Npc, "A"}},
       {"ItemDetails B"},
       {},
       true},
      {"removing the top shows the newest survivor",
       {{Step::Add, Npc, "A"}, {Step::Add, Interaction, "B"}, {Step::Add, Item, "C"}, {Step::Remove, Npc, "A"},
        {Step::Remove, Item, "C"}},
       {"Interaction B"},
       {"ItemDetails hides", "Interaction shows B"},
       true},
      {"removing the last entry hides the background",
       {{Step::Add, Npc, "A"}, {Step::Remove, Npc, "A"}},
       {},
       {"NpcDetails hides"},
       false},
      {"removing a pair that is not there does nothing",
       {{Step::Add, Npc, "A"}, {Step::Remove, Item, "A"}, {Step::Remove, Npc, "B"}},
       {"NpcDetails A"},
       {},
       true},
      {"a target about to be destroyed leaves as if removed",
       {{Step::Add, Interaction, "E1"}, {Step::Add, Npc, "E2"}, {Step::Destroy, Npc, "E2"}},
       {"Interaction E1"},
       {"NpcDetails hides", "Interaction shows E1"},
       true},
      {"a destroyed target lower in the list leaves unseen",
       {{Step::Add, Interaction, "E1"}, {Step::Add, Npc, "A"}, {Step::Destroy, Interaction, "E1"}},
       {"NpcDetails A"},
       {},
       true},
      {"a target moved up leaves once, by its newest entry's watch",
       {{Step::Add, Interaction, "E1"}, {Step::Add, Npc, "A"}, {Step::Add, Interaction, "E1"}, {Step::Destroy, Interaction, "E1"}},
       {"NpcDetails A"},
       {"Interaction hides", "NpcDetails shows A"},
       true},
      {"an entry removed before its target goes is not touched again",
       {{Step::Add, Interaction, "E1"}, {Step::Remove, Interaction, "E1"}, {Step::Add, Npc, "A"}, {Step::Destroy, Interaction, "E1"}},
       {"NpcDetails A"},
       {},
       true},
      {"entries without a target match by their type alone",
       {{Step::Add, Settings, ""}, {Step::Add, School, ""}, {Step::Add, Settings, ""}},
       {"SchoolDetails nothing", "Settings nothing"},
       {"SchoolDetails hides", "Settings shows nothing"},
       true},
      {"an entry without a target leaves by its type",
       {{Step::Add, Settings, ""}, {Step::Add, School, ""}, {Step::Remove, School, ""}},
       {"Settings nothing"},
       {"SchoolDetails hides", "Settings shows nothing"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // Goes through the vector from ToVector, as each removal changes the list itself.
    for (const auto& entry : stack->Notifications().ToVector()) stack->RemoveNotification(entry.target, entry.type);
    ASSERT_FALSE(stack->CurrentNotification());
    // A controller disabled in one case must not serve in the next, so E1 and E2 are made anew.
    // Records have no such state and are kept.
    watched.clear();
    for (const Step& step : c.steps) {
      // Cleared before each step, so only the last step's lines remain. When the pair on top is
      // added again, the log ends empty although the first step wrote "NpcDetails shows A".
      panelLog->clear();
      if (step.kind == Step::Add) stack->AddNotification(Target(step.target), step.type);
      if (step.kind == Step::Remove) stack->RemoveNotification(Target(step.target), step.type);
      // Disabling is the signal the stack must react to; the map still owns the controller. Only a
      // name that an earlier step of the same case has used can be found here.
      if (step.kind == Step::Destroy) watched.at(step.target)->Disable();
    }
    EXPECT_EQ(Entries(), c.entries);
    EXPECT_EQ(*panelLog, c.lastStep);
    EXPECT_EQ(Screens().IsShowing(UiElementType::BackgroundTransparent), c.background);
    const auto current = stack->CurrentNotification();
    // Must stop the test on a mismatch before the entry is compared below.
    ASSERT_EQ(current.has_value(), !c.entries.empty());
    if (current) {
      EXPECT_EQ(*current, stack->Notifications()[stack->Notifications().Count() - 1]) << "the newest entry is current";
    }
    // This log is not cleared between cases, so an error from one case is reported again in those
    // after it.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  }
}

// A button that acts on the model and opens a new entry before it removes its own leaves the new one up.
TEST_F(NotificationsScreenTest, AnEntryOpenedBeforeTheActingPanelClosesItselfStaysShowing) {
  const NotificationTarget a = Target("A");
  const NotificationTarget b = Target("B");
  stack->AddNotification(a, Item);
  // Leaves out the opening of the first entry, so the log holds only the two steps that follow.
  panelLog->clear();
  stack->AddNotification(b, Npc);
  // The entry already lies below the new one, so it leaves the list without a word from the
  // panels; the hide in the log comes from the add before it.
  stack->RemoveNotification(a, Item);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"NpcDetails B"}));
  EXPECT_EQ(*panelLog, (std::vector<std::string>{"ItemDetails hides", "NpcDetails shows B"}));
}

TEST_F(NotificationsScreenTest, ATypeWithoutItsPanelLogsAndShowsNothingNotEvenTheBackground) {
  const NotificationTarget a = Target("A");
  // A known type with an emptied slot is named in its error, while None and a number cast to the
  // type get the general message.
  for (const auto& [type, error] : std::vector<std::pair<NotificationType, std::string>>{
           {NotificationType::FindJobDetails, "No panel shows the notifications of type FindJobDetails"},
           {static_cast<NotificationType>(42), "Something went wrong"},
           {NotificationType::None, "Something went wrong"}}) {
    // The name is asked for the cast number too, so NotificationTypeName must return something for
    // a value outside its list.
    SCOPED_TRACE(NotificationTypeName(type));
    log.Clear();
    stack->AddNotification(a, type);
    // Compares the whole list, so each add must log exactly one error.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{error});
    EXPECT_FALSE(Screens().IsShowing(UiElementType::BackgroundTransparent)) << "nothing would answer a touch on it";
    stack->RemoveNotification(a, type);
    EXPECT_EQ(stack->Notifications().Count(), 0u);
  }
  // The entry above it still shows its panel, and the background.
  stack->AddNotification(a, NotificationType::FindJobDetails);
  stack->AddNotification(a, Npc);
  EXPECT_TRUE(Screens().IsShowing(UiElementType::BackgroundTransparent));
  EXPECT_EQ(panelLog->back(), "NpcDetails shows A");
}

// A fixture of its own, since the tests of one suite must share one fixture class and these need a
// running game with its real panels.
class SessionsOfTheStackTest : public GameScreensWorld {};

// Entries about no entity (the school, a household variant) would outlive the game they were opened in.
TEST_F(SessionsOfTheStackTest, ClosingTheSessionEmptiesTheStackAndHidesEveryPanelSoTheNextGameStartsClean) {
  StartLife();
  const auto stack = Stack();
  const auto panel = stack->gameEventPanel.Get();
  const auto variant = std::make_shared<Record>(Record{"a household variant"});
  // The entries differ in their targets: none, a plain record, and an instance of an event. The
  // first two have no controller whose end could take them off the stack, so closing the session
  // must do it.
  stack->AddNotification(nullptr, NotificationType::SchoolDetails);
  stack->AddNotification(variant, NotificationType::HouseholdVariantDetails);
  const auto event = core::ECF::CreateWithEntityBuilder<GameEvent>("Random.FoundWallet", core::DimensionsUtility::GetDimension(core::DimensionName::Game));
  event->Initialize();
  const auto instance = event->CreateAndEnqueueInstance(nullptr, nullptr, true);
  stack->AddNotification(instance, NotificationType::GameEvent);
  // The panel must show the instance before the close, or finding it empty and hidden afterwards
  // would prove nothing.
  ASSERT_EQ(panel->CurrentGe(), instance);

  life->Close();
  EXPECT_EQ(stack->Notifications().Count(), 0u);
  EXPECT_FALSE(stack->CurrentNotification());
  EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(panel->CurrentGe(), nullptr);
  EXPECT_FALSE(Screens().IsShowing(UiElementType::BackgroundTransparent));

  // The next game's entries are the only ones, and its session is watched in turn.
  life->StartNew();
  hero = life->CreateHero(Gender::Male, "Bo");
  const auto current = life->Events()->CurrentInstance();
  // The new game may already have an event waiting, which then is the single entry; anything left
  // from the closed game would raise the count.
  EXPECT_EQ(stack->Notifications().Count(), current ? 1u : 0u);
  stack->AddNotification(variant, NotificationType::HouseholdVariantDetails);
  // A stack that followed only the first session would still hold the variant after this second
  // close.
  life->Close();
  EXPECT_EQ(stack->Notifications().Count(), 0u);
}

}  // namespace
}  // namespace project::testing
