#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/effects/school/SchoolYearEndGameEffect.h"
#include "game/events/effects/school/StudySkillGameEffect.h"
#include "game/events/effects/stat/StudyStatGameEffect.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/school/School.h"
#include "game/events/school/SchoolStatusComponent.h"
#include "game/events/school/Study.h"
#include "game/events/school/StudyStatusComponent.h"
#include "game/life/creatures/IntelligenceStat.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/IMechanicExtensions.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/game/life/YearWorld.h"
#include "tests/game/life/turns/FakeEventsQueue.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using nlohmann::json;

json Year(const std::vector<std::string>& ids) {
  json studies = json::array();
  for (const std::string& id : ids) studies.push_back({{"id", id}, {"schoolPoints", 0}});
  return {{"studies", studies}};
}

// A school of rate 3 for ages 7 to 9, whose three years list A, B and C; A, then B and C; and D. A
// and B train Mathematics, C Cooking, D Carpentry; each study's year end also raises the hero's
// intelligence by its points. The hero is 7 and has 10 action points.
class SchoolTest : public YearWorld {
 protected:
  SchoolTest() {
    const std::vector<std::pair<std::string, std::string>> studies = {
        {"A", "Mathematics"}, {"B", "Mathematics"}, {"C", "Cooking"}, {"D", "Carpentry"}};
    for (const auto& [id, skill] : studies)
      AddBlueprint(id, json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10054}}}},
                                    {{"component", "StudySettings"},
                                     {"value", {{"targetSkillId", skill},
                                                {"onTurnEndGameEffects", json::array({{{"kind", "StudySkillGameEffect"}},
                                                                                      {{"kind", "StudyStatGameEffect"},
                                                                                       {"statAlias", 20026},
                                                                                       {"floatValue", 1}}})}}}}}));
    AddBlueprint("School", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10053}}}},
                                        {{"component", "StudiesListComponent"}, {"value", {{"ids", {"A", "B", "C", "D"}}}}},
                                        {{"component", "SchoolSettings"}, {"value", {{"schoolYearEndEventId", "SchoolYearEnd"}}}},
                                        {{"component", "SchoolStatusComponent"},
                                         {"value", {{"years", json::array({Year({"A", "B", "C"}), Year({"A", "B", "C"}), Year({"D"})})}}}}}));
    MakeSession({{"schoolMinAge", 7}, {"schoolMaxAge", 9}});
    hero = MakeHero();
    hero->SetAge(7);
    GameEventsQueueLookup::Install(queue);
  }
  ~SchoolTest() override {
    GameEventsQueueLookup::Clear();
    StudyStatGameEffect::SetSchoolPointsReader(nullptr);
  }

  std::shared_ptr<School> MakeSchool() {
    const auto made = core::ECF::CreateWithEntityBuilder<School>("School", game);
    made->Initialize();
    return made;
  }
  std::shared_ptr<TurnsManager> MakeTurns() {
    const auto made = core::ECF::CreateWithNewEntity<TurnsManager>(game);
    made->Initialize();
    return made;
  }
  static Study& Named(const School& school, const std::string& id) { return *school.GetElementById(id); }
  static std::vector<std::int32_t> Points(const School& school) {
    std::vector<std::int32_t> points;
    for (const std::string id : {"A", "B", "C", "D"}) points.push_back(Named(school, id).CurrentSchoolPoints());
    return points;
  }
  static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Study>>& studies) {
    std::vector<std::string> ids;
    for (const auto& study : studies) ids.push_back(study->Id());
    return ids;
  }
  // The instance of an event shown with the school as its target.
  core::EntityPtr EventAbout(const core::EntityPtr& target) {
    const auto instance = PlainEntity();
    core::EntityReferenceUtility::AddRef(*instance, target, core::TypeAlias::Target);
    return instance;
  }

  std::shared_ptr<Hero> hero;
  std::shared_ptr<FakeEventsQueue> queue = std::make_shared<FakeEventsQueue>();
};

TEST_F(SchoolTest, ReservedActionPointsBecomeSchoolPointsAndRemovingOneTakesFromTheLastStudies) {
  const auto school = MakeSchool();
  IMechanicExtensions::Activate(*school);
  school->Add1AP();
  school->Add1AP();
  EXPECT_EQ(school->TotalSchoolPoints(), 6);
  EXPECT_EQ(hero->ActionPoints()->Base(), 8);
  Study& a = Named(*school, "A");
  Study& b = Named(*school, "B");
  Study& c = Named(*school, "C");
  for (int i = 0; i < 4; ++i) school->Add1SchoolPoint(a);
  EXPECT_EQ(a.CurrentSchoolPoints(), 3) << "a study holds at most its maximum, 3 by default";
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong."});
  school->Add1SchoolPoint(b);
  school->Add1SchoolPoint(b);
  school->Add1SchoolPoint(c);
  EXPECT_EQ(school->AvailableSchoolPoints(), 0);
  EXPECT_FALSE(school->CanAdd1SchoolPoint(Named(*school, "D"))) << "no points left";

  school->Remove1AP();
  EXPECT_EQ(school->TotalSchoolPoints(), 3);
  EXPECT_EQ(Points(*school), (std::vector<std::int32_t>{3, 0, 0, 0})) << "C lost its point, then B both of its";
  EXPECT_EQ(hero->ActionPoints()->Base(), 9);

  school->Remove1AP();
  EXPECT_EQ(Points(*school), (std::vector<std::int32_t>{0, 0, 0, 0}));
  log.Clear();
  school->Remove1AP();
  IMechanicExtensions::Deactivate(*school);
  school->Add1AP();
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Something went wrong.", "Something went wrong."}))
      << "nothing is reserved, then the school is off";
  EXPECT_EQ(school->ReservedAP(), 0);
}

// The hero's school year decides the studies on offer; outside the listed years there are none.
TEST_F(SchoolTest, AvailableStudiesFollowTheHerosSchoolYear) {
  const auto school = MakeSchool();
  const std::vector<std::pair<int, std::vector<std::string>>> rows = {
      {6, {}}, {7, {"A", "B", "C"}}, {8, {"A", "B", "C"}}, {9, {"D"}}, {10, {}}};
  for (const auto& [age, ids] : rows) {
    hero->SetAge(age);
    EXPECT_EQ(Ids(school->AvailableStudies()), ids) << "age " << age;
  }
}

// Switched on at the first year inside the school age, off at the first year after it; a school that
// is off refuses points, so nothing is spread outside the window.
TEST_F(SchoolTest, TheSchoolIsOnExactlyInsideTheSchoolAge) {
  const auto school = MakeSchool();
  const auto turns = MakeTurns();
  const std::vector<std::pair<int, bool>> rows = {{6, false}, {7, true}, {9, true}, {10, false}};
  for (const auto& [age, inside] : rows) {
    hero->SetAge(age);
    turns->ManageMechanics();
    EXPECT_EQ(school->IsActivated(), inside) << "age " << age;
    EXPECT_EQ(school->CanAdd1AP(), inside) << "age " << age;
  }
}

// Last year's spread comes back onto the studies of the same ids, reserving a point whenever the
// reserved ones are used up; a hero short of points gets only what can be paid.
TEST_F(SchoolTest, TheSpreadOfAYearIsPutBackAtTheNextYearsStart) {
  const auto school = MakeSchool();
  const auto turns = MakeTurns();
  turns->StartTurn();
  EXPECT_TRUE(school->IsActivated());
  EXPECT_EQ(school->ReservedAP(), 0) << "nothing is put back in the first school year";
  school->Add1AP();
  school->Add1AP();
  school->Add1SchoolPoint(Named(*school, "A"));
  school->Add1SchoolPoint(Named(*school, "A"));
  school->Add1SchoolPoint(Named(*school, "B"));
  school->Add1SchoolPoint(Named(*school, "C"));
  school->Add1SchoolPoint(Named(*school, "C"));
  school->Add1SchoolPoint(Named(*school, "C"));

  turns->EndTurn();
  queue->Resolve();
  EXPECT_EQ(turns->CurrentTurn(), 1);
  EXPECT_EQ(hero->Age(), 8);
  const auto& years = school->GetEntity()->Get<SchoolStatusComponent>()->years;
  EXPECT_EQ(years[0].studies[0].schoolPoints, 2);
  EXPECT_EQ(years[0].studies[1].schoolPoints, 1);
  EXPECT_EQ(years[0].studies[2].schoolPoints, 3);
  EXPECT_EQ(Points(*school), (std::vector<std::int32_t>{2, 1, 3, 0}));
  EXPECT_EQ(school->ReservedAP(), 2);
  EXPECT_EQ(hero->ActionPoints()->Base(), 8);

  // Were the hero left with one point to spare, A would get its 2 and B its 1 out of it, C nothing.
  school->Reserve()->ReturnUnusedReserves();
  hero->ActionPoints()->SetBase(1);
  school->OnTurnStart();
  EXPECT_EQ(Points(*school), (std::vector<std::int32_t>{2, 1, 0, 0}));
  EXPECT_EQ(school->ReservedAP(), 1);
  EXPECT_EQ(hero->ActionPoints()->Base(), 0);
  EXPECT_TRUE(log.Errors().empty()) << "the spread stops short quietly";
}

// The year-end event waits behind another one; when it is shown the hero has aged and the next year
// lists other studies, yet the year that ended is the one applied.
TEST_F(SchoolTest, AYearEndShownLateAppliesTheYearThatEnded) {
  hero->SetAge(8);
  const auto school = MakeSchool();
  const auto turns = MakeTurns();
  turns->StartTurn();
  school->Add1AP();
  school->Add1SchoolPoint(Named(*school, "A"));
  school->Add1SchoolPoint(Named(*school, "A"));
  school->Add1SchoolPoint(Named(*school, "C"));
  queue->queued = {"SomethingElse"};

  turns->EndTurn();
  ASSERT_EQ(queue->queued, (std::vector<std::string>{"SomethingElse", "SchoolYearEnd"}));
  EXPECT_EQ(queue->launches.back().target, school->GetEntity());
  EXPECT_EQ(school->ReservedAP(), 0) << "the year's points are spent";
  EXPECT_EQ(hero->Age(), 9);
  EXPECT_EQ(Ids(school->AvailableStudies()), std::vector<std::string>{"D"});

  const auto yearEnd = RecordSlot<GameEffect>::ReadFile({{"kind", "SchoolYearEndGameEffect"}}, "test.json");
  const float intelligence = hero->GetIntelligenceStat()->Base();
  const auto results = yearEnd->Calculate(EventAbout(school->GetEntity()));
  EXPECT_EQ(hero->GetSkillLevel("Mathematics"), 2);
  EXPECT_EQ(hero->GetSkillLevel("Cooking"), 1);
  EXPECT_EQ(hero->GetSkillLevel("Carpentry"), 0);
  EXPECT_FLOAT_EQ(hero->GetIntelligenceStat()->Base(), intelligence + 3) << "the stat effect scales with each study's points";
  // A with its skill and stat, B only the stat call (no points, no results), C with both.
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0]->gameEffect->VerbalText(*results[0]), "Mathematics");
  EXPECT_EQ(results[0]->Payload(), (json{{"skillName", "Mathematics"}, {"skillPoints", 2}}));
  EXPECT_EQ(results[0]->gameEffect->IconText(*results[0]), "<sprite=22>");
  EXPECT_EQ(results[0]->gameEffect->ResultText(*results[0]), core::RichTextHelper().GreenPositiveColorTag() + "+2</color>");

  // After the last school year the hero is past every listed year; its end still applies it.
  queue->Resolve();
  queue->Resolve();
  Named(*school, "D").ResetSchoolPoints();
  school->Add1AP();
  school->Add1SchoolPoint(Named(*school, "D"));
  turns->EndTurn();
  EXPECT_EQ(hero->Age(), 10);
  EXPECT_TRUE(school->AvailableStudies().empty());
  yearEnd->Calculate(EventAbout(school->GetEntity()));
  EXPECT_EQ(hero->GetSkillLevel("Carpentry"), 1);
}

// The education screens refresh on one stream: any study's points, the hero's money or points, the
// school's reserve.
TEST_F(SchoolTest, OneStreamTellsOfEveryChangeTheEducationScreensShow) {
  const auto school = MakeSchool();
  IMechanicExtensions::Activate(*school);
  int notified = 0;
  const auto subscription = school->OnSchoolPointsChanged(true).Subscribe([&notified](const platform::Unit&) { ++notified; });
  EXPECT_EQ(notified, 1) << "the current state, once";
  school->Add1AP();
  EXPECT_EQ(notified, 3) << "the hero's pool and the reserve both changed";
  school->Add1SchoolPoint(Named(*school, "B"));
  EXPECT_EQ(notified, 4);
  hero->Money()->AddMoney(5);
  EXPECT_EQ(notified, 5);
  subscription->Dispose();
  school->Remove1AP();
  EXPECT_EQ(notified, 5);
}

TEST_F(SchoolTest, TheYearEndAndTheStudySkillRefuseWhatTheyCannotWorkOn) {
  const auto school = MakeSchool();
  const auto yearEnd = RecordSlot<GameEffect>::ReadFile({{"kind", "SchoolYearEndGameEffect"}}, "test.json");
  EXPECT_TRUE(yearEnd->Calculate(EventAbout(hero->GetEntity())).empty());
  const auto skill = RecordSlot<GameEffect>::ReadFile({{"kind", "StudySkillGameEffect"}}, "test.json");
  EXPECT_TRUE(skill->Calculate(hero->GetEntity()).empty()) << "the hero is no study";
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Something went wrong.", "Something went wrong."}));
}

TEST_F(SchoolTest, PointsYearsAndTheYearThatEndedOutliveASave) {
  const auto school = MakeSchool();
  const auto turns = MakeTurns();
  turns->StartTurn();
  school->Add1AP();
  school->Add1SchoolPoint(Named(*school, "B"));
  turns->EndTurn();

  game = SavedAndLoaded(*game);
  const auto loaded = core::EntityBindingsUtility::MainController<School>(*game->GetEntitiesByType(core::TypeAlias::School).front());
  const auto loadedHero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).front());
  loadedHero->Initialize();
  loaded->Initialize();
  EXPECT_TRUE(loaded->IsActivated());
  EXPECT_EQ(Points(*loaded), (std::vector<std::int32_t>{0, 1, 0, 0}));
  const auto status = loaded->GetEntity()->Get<SchoolStatusComponent>();
  EXPECT_EQ(status->endedYearIndex, 0);
  EXPECT_EQ(status->years.size(), 3u);
  EXPECT_EQ(status->years[0].studies[1].schoolPoints, 1);
  EXPECT_EQ(Ids(loaded->YearEndStudies()), (std::vector<std::string>{"A", "B", "C"}));
}

// The alias 20088 (little-endian), then the points as an int32.
TEST(StudyRecordBytesTest, ThePointsAreItsBody) {
  StudyStatusComponent status;
  status.schoolPoints = 3;
  EXPECT_EQ(testsupport::RecordBytes(status), (testsupport::Bytes{0x78, 0x4E, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_EQ(testsupport::ReadRecord<StudyStatusComponent>({0x78, 0x4E, 0xFE, 0xFF, 0xFF, 0xFF})->schoolPoints, -2);
}

}  // namespace
}  // namespace project::testing
