/*
 * Plays the finance tab from the outside: a life is begun, the year's events are answered, and the
 * tests tap tabs, cards and buttons and read the texts and the notification stack that result. The
 * main path runs from the title window through the job list and a vacancy's details to an
 * interview, whose event hires the hero or not, and on to the current job window and retirement.
 * The offer of vacancies is a live collection shared by the jobs manager and the list, so changing
 * it changes the cards. Analytics and random draws are swapped for recording and scripted ones
 * through global hooks, which have to be given back after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "game/screens/events/GameEventPanel.h"
#include "game/screens/events/OutcomeButton.h"
#include "game/screens/finance/CurrentJobWindow.h"
#include "game/screens/finance/FinanceScreen.h"
#include "game/screens/finance/FindJobDetailsPanel.h"
#include "game/screens/finance/VacancyCard.h"
#include "game/spine/Game.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/EngineRandom.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/GameScreensWorld.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {
namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

// A life begun on the main screens, the year's first events answered, the finance tab chosen.
class FinanceScreenTest : public GameScreensWorld {
 protected:
  // The order matters: the recorder goes in after the start of life and its events but before the
  // tap on the tab, so the recorded ids begin with the tab's first opening. The log is cleared
  // last, which leaves the tests an empty one.
  void SetUp() override {
    StartLifeOnTheMainScreens();
    AnswerEventsOnTheirPanels();
    platform::Analytics::Use(analytics);
    Tap("Main/Tabs/Finance");
    log.Clear();
  }
  // Both hooks are global and would outlive the fixture that owns the recorder and the script. The
  // random source is reset here too, in case a test ended between its setting and its resetting.
  void TearDown() override {
    platform::Analytics::Use(nullptr);
    platform::EngineRandom::Set(nullptr);
  }

  // A window opened as the screen's buttons open it, laid out before the next touch.
  void Open(FinanceWindowType type) {
    Finance()->ShowPanel(type);
    Settle();
  }
  void Press(const platform::SceneObject& object) {
    Tap(object);
    Settle();
  }
  // Takes the scene reference of a screen's member, so that a test can name the button itself; the
  // reference must be set, as it is dereferenced without a check.
  template <class T>
  void Press(const platform::SceneReference<T>& reference) {
    Press(*reference.Get()->GetSceneObject());
  }

  std::shared_ptr<FinanceScreen> Finance() const { return FinanceScreen::Get(); }
  // The stack's reference is cast down to the concrete panel, which gives null if the stack holds
  // a panel of another type.
  std::shared_ptr<FindJobDetailsPanel> Details() const {
    return std::dynamic_pointer_cast<FindJobDetailsPanel>(Stack()->findJobDetailsPanel.Get());
  }
  std::shared_ptr<GameEventInstance> CurrentEvent() const { return life->Events()->CurrentInstance(); }
  std::shared_ptr<JobsManager> Jobs() const { return Game::JobsManager(); }
  // An unknown id records a failure but does not stop the test, and null comes back. Callers
  // dereference the result directly, so the ids they pass must exist among the jobs manager's
  // vacancies.
  std::shared_ptr<Vacancy> VacancyOf(const std::string& id) const {
    for (const auto& vacancy : Jobs()->AllVacancies())
      if (vacancy->Id() == id) return vacancy;
    ADD_FAILURE() << "no vacancy " << id;
    return nullptr;
  }
  // Null while the hero has no job, which the tests use as the sign of being hired or not.
  std::shared_ptr<Job> HerosJob() const {
    const auto entity = hero->CurrentJob();
    return entity ? core::EntityBindingsUtility::MainController<Job>(*entity) : nullptr;
  }

  // This year's offer, as the jobs manager would have drawn it.
  void Offer(const std::vector<std::string>& ids) {
    // Bound by reference: this is the jobs manager's own collection, and a copy would leave the
    // list on the screen unchanged. Clearing first drops what the turn had drawn, so the offer
    // consists of the given ids in the given order.
    auto& offer = Jobs()->HeroVacancies();
    offer.Clear();
    for (const auto& id : ids) offer.Add(VacancyOf(id));
    Settle();
  }
  void SetAge(int age) { hero->GetEntity()->Get<AgeStat>()->SetBase(age); }

  std::vector<std::shared_ptr<VacancyCard>> Cards() const {
    std::vector<std::shared_ptr<VacancyCard>> cards;
    for (const auto& child : Finance()->jobListPanel.Get()->vacanciesGroup.Get()->Children())
      if (const auto card = std::dynamic_pointer_cast<VacancyCard>(child)) cards.push_back(card);
    return cards;
  }
  // A card without a vacancy appears as "none" instead of being skipped, so a leftover blank card
  // breaks the comparison.
  std::vector<std::string> CardVacancies() const {
    std::vector<std::string> ids;
    for (const auto& card : Cards()) ids.push_back(card->GetVacancy() ? card->GetVacancy()->Id() : "none");
    return ids;
  }
  // Cards that hold no vacancy are passed over; if no card matches, a failure is recorded and null
  // is returned.
  std::shared_ptr<VacancyCard> CardOf(const std::string& id) const {
    for (const auto& card : Cards())
      if (card->GetVacancy() && card->GetVacancy()->Id() == id) return card;
    ADD_FAILURE() << "no card of " << id;
    return nullptr;
  }
  // Only the types are copied, since most checks ask which panels have an entry; the target is
  // looked at separately where it matters.
  std::vector<NotificationType> Entries() const {
    std::vector<NotificationType> types;
    for (const auto& entry : Stack()->Notifications().ToVector()) types.push_back(entry.type);
    return types;
  }
  // How often the analytics heard the finance tab open.
  int FinanceOpenings() const {
    const auto ids = analytics->EventIds();
    // Compared by prefix, so that whatever an id carries after the screen's name does not affect
    // the count.
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](const std::string& id) { return id.starts_with("UiOpened:Finances"); }));
  }
  // Needs both the element's own state and an active hierarchy, so a window that counts as open
  // inside a hidden screen is not taken as showing.
  bool Showing(const core::UIElement& element) const { return element.IsShowing() && element.GetSceneObject()->ActiveInHierarchy(); }

  // The outcome buttons of the event on the stack, pressed as the player would.
  void PressOutcome(const std::string& caption) {
    const auto panel = Stack()->gameEventPanel.Get();
    // A fatal failure here leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(panel && Showing(*panel)) << "no event panel for " << caption;
    for (const auto& child : panel->outcomesGroup.Get()->Children())
      if (const auto button = std::dynamic_pointer_cast<OutcomeButton>(child);
          button && button->outcomeNameText.Get()->GetText().starts_with(caption)) {
        // Returns straight after the press, because answering the event can empty the very group
        // the loop is walking. The caption is matched by its beginning, as a space and possibly a
        // price follow the name.
        Press(*button->GetSceneObject());
        return;
      }
    FAIL() << "no outcome " << caption << " on " << panel->CurrentGe()->Name();
  }
  // What the year brought, answered through its panels with the first outcome that can be pressed.
  void AnswerEventsOnTheirPanels() {
    // Answering one event can bring the next, so the panel is looked up anew in each round. The
    // bound of 64 ends the loop if no press gets further, and the assertion at the end reports it.
    for (int guard = 0; guard < 64 && CurrentEvent(); ++guard) {
      const auto panel = Stack()->gameEventPanel.Get();
      if (panel->finishWithoutOutcomeButton.Get()->GetSceneObject()->ActiveSelf()) {
        Press(panel->finishWithoutOutcomeButton);
        continue;
      }
      for (const auto& child : panel->outcomesGroup.Get()->Children())
        if (const auto button = std::dynamic_pointer_cast<OutcomeButton>(child); button && button->button.Get()->Interactable()) {
          Press(*button->GetSceneObject());
          // One answer for each round: the buttons belong to the event just answered, and the
          // outer loop then reads those of the next.
          break;
        }
    }
    ASSERT_EQ(CurrentEvent(), nullptr);
  }
  // The open details' interview, its chance drawn as given; what follows draws freely again.
  void InterviewWithDraw(float draw) {
    // The script gets a single number and is installed just around the press, so the interview's
    // chance is the draw it serves. Press also settles the screens, so the event has come up
    // before the free draws return.
    draws->Float(draw);
    platform::EngineRandom::Set(draws);
    Press(Details()->interviewButton);
    platform::EngineRandom::Set(nullptr);
  }

  // googletest builds a new fixture for each test, so the recorder and the script both start
  // empty.
  std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
  std::shared_ptr<testsupport::ScriptedRandomRange> draws = std::make_shared<testsupport::ScriptedRandomRange>();
};

TEST_F(FinanceScreenTest, TheTabOpensOnTheTitleWindowWhoseFindJobButtonWorksOnlyAtJobAge) {
  const auto finance = Finance();
  ASSERT_NE(finance, nullptr);
  const auto title = finance->titleWindow.Get();
  EXPECT_TRUE(Showing(*title));
  EXPECT_FALSE(finance->jobWindow.Get()->IsShowing());
  EXPECT_FALSE(finance->jobListPanel.Get()->IsShowing());
  // The one opening is the tap in SetUp.
  EXPECT_EQ(FinanceOpenings(), 1);
  EXPECT_TRUE(Showing(*Screen<core::UIElement>(core::UiElementType::HeroShortInfo))) << "the tab keeps the short hero bar";
  EXPECT_FALSE(Screen<core::UIElement>(core::UiElementType::Summary)->IsShowing());

  // Without a job: the no-job text, and nothing to open but perhaps the list.
  EXPECT_TRUE(title->job_noJobText.Get()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(title->job_currentText.Get()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(title->job_currentJobButton.Get()->Interactable());
  struct Case {
    int age;
    bool canLook;
  };
  // Both borders are tried from each side: 15 and 16 at the lower end, 70 and 71 at the upper one.
  // The window is opened again for each age, so the test does not depend on the button following
  // the age by itself.
  for (const Case& c : std::vector<Case>{{0, false}, {15, false}, {16, true}, {70, true}, {71, false}}) {
    SetAge(c.age);
    Open(FinanceWindowType::Title);
    EXPECT_EQ(title->job_findListButton.Get()->Interactable(), c.canLook) << "age " << c.age;
  }

  Offer({"KitchenHand", "OfficeAssistant"});
  SetAge(18);
  Open(FinanceWindowType::Title);
  Press(title->job_findListButton);
  EXPECT_FALSE(title->IsShowing());
  EXPECT_TRUE(Showing(*finance->jobListPanel.Get()));
  // The cards come in the order of the offer.
  EXPECT_EQ(CardVacancies(), (std::vector<std::string>{"KitchenHand", "OfficeAssistant"}));
  Press(finance->jobListPanel.Get()->backButton);
  EXPECT_TRUE(Showing(*title));
  EXPECT_FALSE(finance->jobListPanel.Get()->IsShowing());
  EXPECT_TRUE(Cards().empty()) << "the hidden list hands its cards back";

  // Left on the list, the tab opens on the title window again, and says so once more.
  Open(FinanceWindowType::JobFindList);
  Tap("Main/Tabs/Summary");
  EXPECT_FALSE(finance->IsShowing());
  Tap("Main/Tabs/Finance");
  EXPECT_TRUE(Showing(*title));
  EXPECT_FALSE(finance->jobListPanel.Get()->IsShowing());
  // Two openings in all, one for each tap on the tab: moving between the title window and the list
  // in the meantime was not counted.
  EXPECT_EQ(FinanceOpenings(), 2);

  // A window the screen does not have is logged and gives the title window.
  Open(FinanceWindowType::JobFindList);
  // None names no window, and the list was open before it, so the title window showing afterwards
  // is due to the fallback.
  Open(FinanceWindowType::None);
  EXPECT_TRUE(Showing(*title));
  EXPECT_FALSE(finance->jobListPanel.Get()->IsShowing());
  // The log was last cleared in SetUp, so this also shows that none of the steps before logged an
  // error.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong"});
}

TEST_F(FinanceScreenTest, TheListFollowsTheOfferWhileItShows) {
  SetAge(20);
  Offer({"KitchenHand", "LineCook", "HeadChef"});
  Open(FinanceWindowType::JobFindList);
  EXPECT_EQ(CardVacancies(), (std::vector<std::string>{"KitchenHand", "LineCook", "HeadChef"}));
  // The cards are read straight after the change, without settling or opening the window again, so
  // the list has to react within the call itself.
  Jobs()->HeroVacancies().Remove(VacancyOf("LineCook"));
  EXPECT_EQ(CardVacancies(), (std::vector<std::string>{"KitchenHand", "HeadChef"}));
  Jobs()->HeroVacancies().Clear();
  EXPECT_TRUE(Cards().empty()) << "an empty offer shows no card";
  Jobs()->HeroVacancies().Add(VacancyOf("Accountant"));
  EXPECT_EQ(CardVacancies(), std::vector<std::string>{"Accountant"});

  // The yearly renewal draws a new offer of the jobs manager's size.
  Jobs()->OnTurnStart();
  // Which vacancies the renewal draws is not fixed, so the expected ids are read from the
  // collection instead of being written down.
  std::vector<std::string> offered;
  for (const auto& vacancy : Jobs()->HeroVacancies().ToVector()) offered.push_back(vacancy->Id());
  EXPECT_EQ(CardVacancies(), offered);
  EXPECT_GE(offered.size(), 2u);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The texts of the cards and the details panel, for the pack's vacancies and a hero who lacks or
// meets their requirements. Written from the vacancies' data: Cooking 2 and 2 years for the line cook,
// Cooking 5, 5 years and 50 a year for the head chef.
TEST_F(FinanceScreenTest, CardsAndDetailsWriteSalaryCostsRequirementsAndTenure) {
  // Colours come from the game's own helper, so a changed palette does not break the test, while
  // the wording and the order of the tags are spelled out below.
  const core::RichTextHelper colors;
  const std::string red = colors.RedNegativeColorTag();
  const std::string ap = colors.APColorTag();
  const std::string close = "</color>";
  // The spaces and the hyphen are the non-breaking kind, which keeps a skill and its level on one
  // line. A plain " - " looks much the same but would not compare equal.
  const std::string dash = std::string(core::RichTextHelper::NonBreakingSpace) + std::string(core::RichTextHelper::NonBreakingHyphen) +
                           std::string(core::RichTextHelper::NonBreakingSpace);
  const std::string colon = ":" + std::string(core::RichTextHelper::NonBreakingSpace);
  // The amount stands in a bold font and ends with a space, so "per year" can follow it directly.
  const auto salary = [&](int amount) { return std::string("<sprite=1> <font=\"DejaVu Sans Bold\">") + colors.MoneyColor(std::to_string(amount)) + "</font> "; };
  // Has no space at its end, unlike points, so in the head chef's costs the second sprite follows
  // right after the amount's tag.
  const auto money = [&](int amount, bool affordable) {
    return "<sprite=1> " + (affordable ? colors.MoneyColor(std::to_string(amount)) : colors.RedNegativeColor(std::to_string(amount)));
  };
  // Writes the opening and closing tags separately because the colour depends on whether the hero
  // has enough; all the rows here have enough points.
  const auto points = [&](int amount, bool enough) { return "<sprite=2> " + (enough ? ap : red) + std::to_string(amount) + close + " "; };
  // A level that is met is a bare number, and one that is not met is wrapped in red.
  const auto level = [&](int required, bool met) { return met ? std::to_string(required) : red + std::to_string(required) + close; };

  // The flag qualified sets up the hero and is not itself checked, while the three strings are the
  // expected texts. The kitchen hand has a single row, as its texts name no requirement that could
  // change colour.
  struct Case {
    const char* vacancy;
    bool qualified;
    std::string cardName;
    std::string cardCosts;
    std::string details;
  };
  const std::vector<Case> cases = {
      {"KitchenHand", false, "Kitchen hand\n", points(3, true) + "per year",
       "Company: Harbour Diner\nPosition: Kitchen hand\nSalary: " + salary(300) + "per year\nExpenses: " + points(3, true) + "per year"},
      {"LineCook", false,
       "Line cook\n<size=85%>Requirements: <lowercase>Cooking" + dash + level(2, false) + ", Required tenure" + dash + level(2, false),
       points(4, true) + "per year",
       "Company: Harbour Diner\nPosition: Line cook\nSalary: " + salary(700) + "per year\nSkills: Cooking" + dash + level(2, false) +
           "\nRequired tenure" + colon + level(2, false) + "\nExpenses: " + points(4, true) + "per year"},
      {"LineCook", true,
       "Line cook\n<size=85%>Requirements: <lowercase>Cooking" + dash + level(2, true) + ", Required tenure" + dash + level(2, true),
       points(4, true) + "per year",
       "Company: Harbour Diner\nPosition: Line cook\nSalary: " + salary(700) + "per year\nSkills: Cooking" + dash + level(2, true) +
           "\nRequired tenure" + colon + level(2, true) + "\nExpenses: " + points(4, true) + "per year"},
      {"HeadChef", false,
       "Head chef\n<size=85%>Requirements: <lowercase>Cooking" + dash + level(5, false) + ", Required tenure" + dash + level(5, false),
       money(50, false) + points(5, true) + "per year",
       "Company: Harbour Diner\nPosition: Head chef\nSalary: " + salary(1500) + "per year\nSkills: Cooking" + dash + level(5, false) +
           "\nRequired tenure" + colon + level(5, false) + "\nExpenses: " + money(50, false) + points(5, true) + "per year"},
      {"HeadChef", true,
       "Head chef\n<size=85%>Requirements: <lowercase>Cooking" + dash + level(5, true) + ", Required tenure" + dash + level(5, true),
       money(50, true) + points(5, true) + "per year",
       "Company: Harbour Diner\nPosition: Head chef\nSalary: " + salary(1500) + "per year\nSkills: Cooking" + dash + level(5, true) +
           "\nRequired tenure" + colon + level(5, true) + "\nExpenses: " + money(50, true) + points(5, true) + "per year"},
  };
  SetAge(30);
  Offer({"KitchenHand", "LineCook", "HeadChef"});
  Open(FinanceWindowType::JobFindList);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vacancy) + (c.qualified ? " qualified" : " unqualified"));
    // Qualified means a tenure of 10, a Cooking level of 9 and 1000 of money, above what each
    // vacancy asks; unqualified means 0 of all three.
    hero->GetEntity()->Get<TenureComponent>()->tenure = c.qualified ? 10 : 0;
    // AddSkillLevel and AddMoney take a difference, so the target is reached by subtracting what
    // the hero has now. After a qualified row, an unqualified one adds 0 - 9 = -9 levels and 0 -
    // 1000 = -1000 money.
    hero->AddSkillLevel("Cooking", (c.qualified ? 9 : 0) - hero->GetSkillLevel("Cooking"));
    hero->Money()->AddMoney((c.qualified ? 1000 : 0) - hero->Money()->MoneyLeft());
    ASSERT_EQ(c.qualified, hero->Money()->MoneyLeft() >= 50) << "the hero's money decides the head chef's red";
    // Opened again so that the cards are written for the hero as just changed.
    Open(FinanceWindowType::JobFindList);
    const auto card = CardOf(c.vacancy);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->nameText.Get()->GetText(), c.cardName);
    // The card is checked against the vacancy's own salary, while the literals 300, 700 and 1500
    // are pinned by the details texts.
    EXPECT_EQ(card->salaryText.Get()->GetText(), salary(VacancyOf(c.vacancy)->Salary()));
    EXPECT_EQ(card->costsText.Get()->GetText(), c.cardCosts);
    // MainText is static and needs just the vacancy and the screen, so no card has to be pressed
    // for it.
    EXPECT_EQ(FindJobDetailsPanel::MainText(*VacancyOf(c.vacancy), *Finance()), c.details);
  }
  // The card's name line alone: nothing of the requirements without any, the comma only between two.
  EXPECT_EQ(VacancyCard::NameText("Clerk", "Requirements", "", ""), "Clerk\n");
  // The cases here have one requirement each; the form with both and a comma between them is
  // covered by the line cook and the head chef above.
  EXPECT_EQ(VacancyCard::NameText("Clerk", "Requirements", "Typing 1", ""), "Clerk\n<size=85%>Requirements: <lowercase>Typing 1");
  EXPECT_EQ(VacancyCard::NameText("Clerk", "Requirements", "", "Tenure 2"), "Clerk\n<size=85%>Requirements: <lowercase>Tenure 2");
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(FinanceScreenTest, AVacancysDetailsOfferTheInterviewOnlyWhenTheHeroMayGetTheJob) {
  // At 17 the hero is old enough for the list to be open to him, so the vacancy's own requirements
  // decide the button.
  SetAge(17);
  Offer({"KitchenHand", "LineCook"});
  Open(FinanceWindowType::JobFindList);
  const auto details = Details();
  ASSERT_NE(details, nullptr);

  struct Case {
    const char* vacancy;
    bool canApply;
  };
  // The line cook asks for tenure and cooking the young hero has not got.
  for (const Case& c : std::vector<Case>{{"LineCook", false}, {"KitchenHand", true}}) {
    SCOPED_TRACE(c.vacancy);
    Press(*CardOf(c.vacancy)->GetSceneObject());
    ASSERT_TRUE(Showing(*details));
    EXPECT_EQ(details->GetVacancy(), VacancyOf(c.vacancy));
    EXPECT_EQ(Entries(), std::vector<NotificationType>{NotificationType::FindJobDetails});
    EXPECT_TRUE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
    // The panel's text is compared with the static function, whose exact wording is tested on its
    // own, so this shows that the panel displays it for the right vacancy.
    EXPECT_EQ(details->mainText.Get()->GetText(), FindJobDetailsPanel::MainText(*VacancyOf(c.vacancy), *Finance()));
    EXPECT_EQ(details->interviewText.Get()->GetText(), "Interview " + VacancyOf(c.vacancy)->InterviewCostText());
    EXPECT_EQ(details->interviewButton.Get()->Interactable(), c.canApply);
    if (!c.canApply) {
      // Pressing the disabled button and finding no event shows that it is really inert and not
      // just drawn as such.
      Press(details->interviewButton);
      EXPECT_EQ(CurrentEvent(), nullptr) << "a disabled interview starts nothing";
    }
    // Closing takes away the entry, the background and the panel's vacancy, so the second vacancy
    // starts from the same state as the first.
    Press(details->closeButton);
    EXPECT_FALSE(details->IsShowing());
    EXPECT_EQ(details->GetVacancy(), nullptr);
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  }
  EXPECT_EQ(details->LocalizationKeyValue(), (std::vector<core::LocalizationKeyValuePair>{{"FindJobDetails.Interview", "Interview"}}));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The interview's draw decides: at most the chance passes. Either way its event comes on top of the
// details, whose entry is gone from below it.
TEST_F(FinanceScreenTest, TheInterviewPutsItsEventOnTopAndTakesTheDetailsEntryAway) {
  struct Case {
    float draw;
    const char* event;
    const char* answer;
    bool hired;
  };
  // A draw of 0.99 lies above the kitchen hand's chance, and 0.0 cannot lie above any chance, so
  // the two outcomes are certain. The failure comes first because it leaves the hero without a job
  // and the vacancy on offer, while being hired changes both.
  for (const Case& c : std::vector<Case>{{0.99f, "Job.InterviewFailure", "Keep looking", false}, {0.0f, "Job.InterviewSuccess", "Take the job", true}}) {
    SCOPED_TRACE(c.event);
    SetAge(17);
    Offer({"KitchenHand", "OfficeAssistant"});
    Open(FinanceWindowType::JobFindList);
    Press(*CardOf("KitchenHand")->GetSceneObject());
    // Emptied just before the interview, so that its record is the first one, at index 0.
    analytics->Clear();
    InterviewWithDraw(c.draw);

    const auto shown = CurrentEvent();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetGameEvent()->Id(), c.event);
    EXPECT_EQ(shown->Target(), VacancyOf("KitchenHand")->GetEntity());
    EXPECT_EQ(Entries(), std::vector<NotificationType>{NotificationType::GameEvent}) << "the details entry left from below the event";
    EXPECT_TRUE(Showing(*Stack()->gameEventPanel.Get()));
    EXPECT_FALSE(Details()->IsShowing());
    EXPECT_EQ(Details()->GetVacancy(), nullptr);
    ASSERT_FALSE(analytics->EventIds().empty());
    // rfind with position 0 can match at the very beginning only, so the comparison with 0 is a
    // test for a prefix; anything else gives npos.
    EXPECT_EQ(analytics->EventIds()[0].rfind(std::string("JobInterview:KitchenHand:") + (c.hired ? "Success" : "Fail"), 0), 0u)
        << analytics->EventIds()[0];

    PressOutcome(c.answer);
    // Taking the job brings up a second event with its own outcome, which has to be answered
    // before the queue is empty.
    if (c.hired) PressOutcome("Get to work");
    EXPECT_EQ(CurrentEvent(), nullptr);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(HerosJob() != nullptr, c.hired);
    // The list followed the offer: a vacancy taken leaves it.
    const std::vector<std::string> left = c.hired ? std::vector<std::string>{"OfficeAssistant"} : std::vector<std::string>{"KitchenHand", "OfficeAssistant"};
    EXPECT_EQ(CardVacancies(), left);
  }
  // Each of the two interviews used up its one scripted number; a number left over would mean that
  // an interview was decided without drawing.
  EXPECT_TRUE(draws->Exhausted());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(FinanceScreenTest, TheJobTakenShowsOnTheTitleWindowAndTheCurrentJobWindowRetiresFromIt) {
  SetAge(17);
  Offer({"KitchenHand"});
  Open(FinanceWindowType::Title);
  const auto finance = Finance();
  const auto title = finance->titleWindow.Get();
  Press(title->job_findListButton);
  // Goes the whole way a player would, from card to interview to both events, so the job below is
  // made by the game and not set by the test.
  Press(*CardOf("KitchenHand")->GetSceneObject());
  InterviewWithDraw(0.0f);
  PressOutcome("Take the job");
  PressOutcome("Get to work");
  Press(finance->jobListPanel.Get()->backButton);

  // The title window: the job, its salary and what it holds aside for the year.
  const auto job = HerosJob();
  ASSERT_NE(job, nullptr);
  const auto kitchenHand = VacancyOf("KitchenHand");
  ASSERT_TRUE(Showing(*title));
  EXPECT_FALSE(title->job_noJobText.Get()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(title->job_currentText.Get()->GetSceneObject()->ActiveSelf());
  // The cost text is taken from the job's reserve and not from the vacancy, so the line shows what
  // is actually held for this job. The check after it rules out a mere "-", which would also
  // compare equal.
  EXPECT_EQ(title->job_currentText.Get()->GetText(), "Kitchen hand: " + kitchenHand->SalaryText(false) + "\nExpenses: " + job->Reserve()->CostText());
  EXPECT_NE(job->Reserve()->CostText(), "-") << "the year's action points are held for the job";
  EXPECT_TRUE(title->job_currentJobButton.Get()->Interactable());

  Press(title->job_currentJobButton);
  const auto window = finance->jobWindow.Get();
  ASSERT_TRUE(Showing(*window));
  EXPECT_FALSE(title->IsShowing());
  // With no skills to list, the label stays with nothing but a space after it, and a job taken
  // this year counts 0 years.
  EXPECT_EQ(window->infoText.Get()->GetText(), "Company: Harbour Diner\nPosition: Kitchen hand\nSalary: " + kitchenHand->SalaryText(false) +
                                                   "\nSkills: \nYears on this job: 0");
  // The literal above fixes the wording, and this line ties the window to the static function that
  // builds it.
  EXPECT_EQ(window->infoText.Get()->GetText(), CurrentJobWindow::InfoText(*job, *finance));

  // Retiring launches the leaving event, which ends the job as it comes up; the title window follows.
  analytics->Clear();
  Press(window->retireButton);
  EXPECT_FALSE(window->IsShowing());
  ASSERT_NE(CurrentEvent(), nullptr);
  EXPECT_EQ(CurrentEvent()->GetGameEvent()->Id(), "Job.RetireManual");
  ASSERT_FALSE(analytics->EventIds().empty());
  EXPECT_EQ(analytics->EventIds()[0].rfind("JobLeave:KitchenHand:Manual", 0), 0u) << analytics->EventIds()[0];
  // The job is gone while the leaving event is still unanswered, so the outcome pressed below is a
  // farewell and not the decision to leave.
  EXPECT_EQ(HerosJob(), nullptr);
  EXPECT_EQ(job->Status(), JobStatus::Retired);
  PressOutcome("Say goodbye");
  EXPECT_TRUE(Showing(*title));
  EXPECT_TRUE(title->job_noJobText.Get()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(title->job_currentText.Get()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(title->job_currentJobButton.Get()->Interactable());

  // The window opened without a job shows nothing; back leads to the title window.
  Open(FinanceWindowType::JobCurrent);
  // The window showed the kitchen hand's text before, so the empty string proves that opening it
  // without a job clears the old text.
  EXPECT_EQ(window->infoText.Get()->GetText(), "");
  Press(window->backButton);
  EXPECT_TRUE(Showing(*title));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The details entry back on top once a panel over it closed shows its vacancy again and stays; an
// entry left behind by a panel hidden otherwise goes when the panel opens for another vacancy.
TEST_F(FinanceScreenTest, TheDetailsShownAgainForTheirVacancyStayAndAStaleEntryOfAnotherOneGoes) {
  SetAge(17);
  Offer({"KitchenHand", "OfficeAssistant"});
  Open(FinanceWindowType::JobFindList);
  const auto details = Details();
  const auto kitchenHand = VacancyOf("KitchenHand");
  Press(*CardOf("KitchenHand")->GetSceneObject());

  // An event comes over the details while they are open, and is answered.
  GameEventsQueueLookup::Find()->EnqueueEventFor("Job.InterviewFailure", kitchenHand->GetEntity(), {});
  // Nothing else is waiting, so the enqueued event comes up at once over the details, without a
  // press.
  ASSERT_NE(CurrentEvent(), nullptr);
  EXPECT_FALSE(details->IsShowing());
  // This is where being covered differs from being closed: the close button gives the vacancy up,
  // as the tests above check, but a panel that is merely covered needs it to come back.
  EXPECT_EQ(details->GetVacancy(), kitchenHand) << "hidden by the stack, the panel keeps its vacancy";
  PressOutcome("Keep looking");
  EXPECT_EQ(Entries(), std::vector<NotificationType>{NotificationType::FindJobDetails});
  EXPECT_TRUE(Showing(*details));
  EXPECT_EQ(details->GetVacancy(), kitchenHand);
  EXPECT_EQ(details->mainText.Get()->GetText(), FindJobDetailsPanel::MainText(*kitchenHand, *Finance()));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  // Hidden without its buttons (as a back key would), then opened for another vacancy.
  details->Hide(OpenOrClose);
  // Hiding the panel directly leaves its entry on the stack. Adding one for another vacancy has to
  // drop the old entry, or closing the new details would bring the old ones back.
  Stack()->AddNotification(VacancyOf("OfficeAssistant"), NotificationType::FindJobDetails);
  // The stale entry is reported once, and the steps before it logged nothing, as checked above.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong"});
  ASSERT_EQ(Stack()->Notifications().Count(), 1u);
  // The count alone could not tell which entry survived, so the target is compared as well.
  EXPECT_EQ(Stack()->CurrentNotification()->target, NotificationTarget(VacancyOf("OfficeAssistant")));
  EXPECT_TRUE(Showing(*details));
  EXPECT_EQ(details->GetVacancy(), VacancyOf("OfficeAssistant"));
  Press(details->closeButton);
  EXPECT_TRUE(Entries().empty());
}

// At the phone's size and in a landscape window: each window and the details inside the screen, their
// texts inside their boxes; the pictures are kept under LIFESIM_SCREENSHOTS.
TEST_F(FinanceScreenTest, TheWindowsAndTheDetailsFitThePhoneAndALandscapeWindow) {
  SetAge(19);
  Offer({"KitchenHand", "LineCook", "HeadChef"});
  Open(FinanceWindowType::Title);
  const auto finance = Finance();
  // Resizes the window, saves a picture for each size and measures the given texts. The name
  // becomes part of the picture's file name, for example Finance-List-540x960, so it must differ
  // from call to call or a picture is overwritten.
  const auto check = [&](const std::string& name, const std::vector<std::shared_ptr<platform::Text>>& texts) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{540, 960}, {1280, 720}}) {
      SCOPED_TRACE(name + " " + std::to_string(width) + " x " + std::to_string(height));
      harness->SetScreenSize(width, height);
      Settle();
      Settle();
      core::testing::ScreenshotRenderer renderer(width, height);
      // A text's first drawing tells it the faces it is drawn with; the next frame lays it out with them.
      renderer.DrawFrame();
      Settle();
      renderer.DrawFrame();
      renderer.Save("Finance-" + name + "-" + std::to_string(width) + "x" + std::to_string(height));
      for (const auto& text : texts) {
        const auto rect = text->GetSceneObject()->GetComponent<platform::RectTransform>()->WorldRect();
        // Both heights are in canvas units, so no scale is needed; the extra 1 allows for
        // rounding.
        EXPECT_LE(text->PreferredHeight(), rect.height + 1) << text->GetSceneObject()->Name() << ": " << text->GetText();
        const auto canvas = platform::Canvas::RootCanvasOf(*text->GetSceneObject());
        const float scale = canvas->ScaleFactor();
        // Here the edges are turned into pixels, because the limits are the window's own; half a
        // pixel is allowed at the bottom and at the top.
        EXPECT_GE(rect.y * scale, -0.5f) << text->GetSceneObject()->Name();
        EXPECT_LE((rect.y + rect.height) * scale, static_cast<float>(height) + 0.5f) << text->GetSceneObject()->Name();
      }
    }
    // Back to the phone's size, so that the presses between two checks meet the same layout each
    // time.
    harness->SetScreenSize(540, 960);
    Settle();
  };
  const auto title = finance->titleWindow.Get();
  check("Title-NoJob", {title->job_noJobText.Get()});

  Press(title->job_findListButton);
  std::vector<std::shared_ptr<platform::Text>> cardTexts;
  // Three texts for each card, gathered before the check; the card objects stay the same while the
  // window is resized.
  for (const auto& card : Cards()) cardTexts.insert(cardTexts.end(), {card->nameText.Get(), card->salaryText.Get(), card->costsText.Get()});
  check("List", cardTexts);

  Press(*CardOf("LineCook")->GetSceneObject());
  check("Details", {Details()->mainText.Get(), Details()->interviewText.Get()});
  // The line cook's details are measured although the young hero cannot apply, as their text is
  // longer than the kitchen hand's; they are closed before the next card is pressed.
  Press(Details()->closeButton);

  Press(*CardOf("KitchenHand")->GetSceneObject());
  InterviewWithDraw(0.0f);
  PressOutcome("Take the job");
  PressOutcome("Get to work");
  Press(finance->jobListPanel.Get()->backButton);
  // The title window is measured twice because having a job swaps one text for another, here the
  // two-line one with salary and expenses.
  check("Title-Job", {title->job_currentText.Get()});
  Press(title->job_currentJobButton);
  check("CurrentJob", {finance->jobWindow.Get()->infoText.Get()});
}

}  // namespace
}  // namespace project::testing
