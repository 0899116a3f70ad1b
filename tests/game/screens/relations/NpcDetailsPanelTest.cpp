/*
 * Opens a character's details panel by pressing its card and compares the panel's texts, bar fills
 * and groups with what the character itself holds. Ages, jobs and stats are set straight on the
 * character, and the expected strings are mostly built from the same character, since its body
 * type, name and hobbies are generated. The first test opens the panel anew for each age, while
 * the second keeps it open and expects it to follow each change of a stat. The third looks at a
 * spouse, for whom friendship and romance both show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "game/events/jobs/Company.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/RetireType.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/social/AttractionStat.h"
#include "tests/game/screens/relations/PeopleWorld.h"

namespace project::testing {
namespace {

class NpcDetailsPanelTest : public PeopleWorld {
 protected:
  void SetUp() override { StartOnTheRelationsTab(); }

  // A failed ASSERT leaves only this helper, so the calling test still runs on. The last check
  // compares addresses, so a panel showing another character of the same name would fail too.
  void OpenDetails(const Npc& npc) {
    const auto card = CardOf(npc);
    ASSERT_NE(card, nullptr) << npc.FullName() << " has no card";
    Press(card->detailsButton);
    ASSERT_EQ(Details()->GetNpc().get(), &npc);
  }
  std::string Text(const platform::SceneReference<platform::Text>& text) const { return text.Get()->GetText(); }
  static float Fill(const platform::SceneReference<platform::Image>& bar) { return bar.Get()->FillAmount(); }

  // A job on the first simple rung, as a character is hired (its roll may refuse it a few times).
  void Employ(Npc& npc) {
    const auto vacancies = GameManagers::Find<JobsManager>()->SimpleVacancies();
    ASSERT_FALSE(vacancies.empty());
    // Every attempt goes to the same first vacancy. The bound keeps a character who is refused
    // each time from hanging the test, and one who already has a job makes no attempt and keeps
    // it.
    for (int attempt = 0; attempt < 64 && !npc.CurrentJob(); ++attempt) vacancies.front()->TryGetJob(npc, true);
    ASSERT_NE(npc.CurrentJob(), nullptr);
  }
  // The character leaves the job it was generated with, if any.
  static void Unemploy(const Npc& npc) {
    // A character without a job passes through untouched, as does one whose job entity has a main
    // controller of another type. The test checks afterwards that the job is gone.
    if (const auto entity = npc.CurrentJob())
      if (const auto job = std::dynamic_pointer_cast<Job>(core::EntityBindingsUtility::MainController(*entity))) job->Retire(RetireType::Manual);
  }
};

// The blocks by the character's own age: orientation from 14, hobbies from 8, the three work lines
// from 16 to 70, "-" where there is no job.
TEST_F(NpcDetailsPanelTest, TheDescriptionsShowWhatTheCharactersAgeAllows) {
  const auto mother = Relative("Mother");
  ASSERT_NE(mother, nullptr);
  const std::string bodyType = "Body type: " + mother->GetBodyType()->Name();
  const std::string orientation = "\nSexual orientation: " + mother->SexOrientationName();
  const std::string hobbies = "\nHobby: " + mother->HobbiesText();
  const std::string generatedSkills = mother->GetEntity()->Get<SkillsProfileComponent>()->SkillsText();
  // The skills are read once, before any row runs. The employed row raises Cooking, so it has to
  // stay last: a jobless row after it would still expect the skills as generated.
  const std::string noWork = "\nWorkplace: -\nPosition: -\nSkills: " + (generatedSkills.empty() ? "-" : generatedSkills);
  // The ages stand on both sides of each bound: 5 and 8 for the hobby, 8 and 14 for the
  // orientation, 14 and 16 for the start of the work lines, 70 and 71 for their end. Too young an
  // age leaves the hobby and orientation lines in place with "-" and "?", but drops the work lines
  // altogether. The employed row has no text here, because its company and position are known only
  // after hiring.
  const struct Row {
    int age;
    bool employed;
    std::string description2;
  } rows[] = {
      {5, false, bodyType + "\nSexual orientation: ?\nHobby: -"},
      {8, false, bodyType + "\nSexual orientation: ?" + hobbies},
      {14, false, bodyType + orientation + hobbies},
      {16, false, bodyType + orientation + hobbies + noWork},
      {70, false, bodyType + orientation + hobbies + noWork},
      {71, false, bodyType + orientation + hobbies},
      {40, true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("age " + std::to_string(row.age));
    mother->SetAge(row.age);
    std::string expected = row.description2;
    // The mother may have been generated with a job, and then the workplace line would name a
    // company where these rows expect "-".
    if (!row.employed) Unemploy(*mother);
    ASSERT_TRUE(row.employed || !mother->CurrentJob());
    if (row.employed) {
      Employ(*mother);
      const auto job = std::dynamic_pointer_cast<Job>(core::EntityBindingsUtility::MainController(*mother->CurrentJob()));
      ASSERT_NE(job, nullptr);
      // Gives the row a skill to show; with none, the panel would print "-" as in the jobless
      // rows.
      mother->AddSkillLevel("Cooking", 2);
      const auto skills = mother->GetEntity()->Get<SkillsProfileComponent>()->SkillsText();
      ASSERT_FALSE(skills.empty());
      expected = bodyType + orientation + hobbies + "\nWorkplace: " + job->GetCompany()->Name() + "\nPosition: " + job->GetVacancy()->Name() +
                 "\nSkills: " + skills;
    }
    OpenDetails(*mother);
    const auto panel = Details();
    EXPECT_EQ(Text(panel->headerText), mother->FullName());
    EXPECT_EQ(panel->icon.Get()->GetPicture(), mother->Avatar());
    EXPECT_EQ(Text(panel->description1Text), "Race: Human\nGender: Female\nRelations: Mother\nAge: " + std::to_string(row.age));
    EXPECT_EQ(Text(panel->description2Text), expected);
    // The next row needs the card again, and the card takes no touch while the panel lies over the
    // tab. Reopening is also what brings the row's new age onto the panel.
    Press(panel->closeButton);
    EXPECT_FALSE(Stack()->CurrentNotification().has_value());
  }
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(NpcDetailsPanelTest, TheBarsFollowTheStatsWhileOpenAndABoundOfZeroFillsNothing) {
  const auto mother = Relative("Mother");
  auto& entity = *mother->GetEntity();
  // The text rounds and the bar does not: 57.6 of 100 reads "58/100" but fills 0.576.
  entity.Get<HealthStat>()->SetBase(57.6f);
  OpenDetails(*mother);
  const auto panel = Details();
  EXPECT_EQ(Text(panel->healthText), "58/100");
  EXPECT_FLOAT_EQ(Fill(panel->healthPB), 0.576f);
  EXPECT_TRUE(panel->friendshipGroup.Get()->ActiveSelf());
  EXPECT_FALSE(panel->romanceGroup.Get()->ActiveSelf()) << "a mother has no romance";

  // Live, as each stat changes; every fill within 0 and 1, and 0 over a bound of 0.
  const auto happiness = entity.Get<HappinessStat>();
  const auto attraction = entity.Get<AttractionStat>();
  const auto friendship = entity.Get<FriendshipStat>();
  // Two rows need a value above its maximum, 1234.5 over 80 and 40 over 0. Friendship keeps its
  // clamp, as its rows stay within their bounds.
  happiness->clampMax = false;
  attraction->clampMax = false;
  // Happiness prints its maximum, the other two only the value. Traced: 1234.5 over 80 is rounded
  // and grouped to "1,235/80", and its fill of about 15.4 is held at 1; 20 over 80 fills 0.25; 40
  // over 0 fills 0 where a plain division would give infinity.
  const struct Row {
    std::shared_ptr<core::FloatStat> stat;
    float max, value;
    // Pointers to members let each row name its own text and bar, which are then read from the one
    // open panel.
    platform::SceneReference<platform::Text> NpcDetailsPanel::*text;
    platform::SceneReference<platform::Image> NpcDetailsPanel::*bar;
    std::string shown;
    float fill;
  } rows[] = {
      {happiness, 80, 1234.5f, &NpcDetailsPanel::happinessText, &NpcDetailsPanel::happinessPB, "1,235/80", 1},
      {happiness, 80, 20, &NpcDetailsPanel::happinessText, &NpcDetailsPanel::happinessPB, "20/80", 0.25f},
      {attraction, 0, 40, &NpcDetailsPanel::attractionText, &NpcDetailsPanel::attractionPB, "40", 0},
      {attraction, 100, 0, &NpcDetailsPanel::attractionText, &NpcDetailsPanel::attractionPB, "0", 0},
      {friendship, 100, 36.4f, &NpcDetailsPanel::friendshipText, &NpcDetailsPanel::friendshipPB, "36", 0.364f},
      {friendship, 0, 0, &NpcDetailsPanel::friendshipText, &NpcDetailsPanel::friendshipPB, "0", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    // The maximum goes first, so that the value is not set against the bound left by the row
    // before.
    row.stat->SetMax(row.max);
    row.stat->SetBase(row.value);
    EXPECT_EQ(Text((*panel).*row.text), row.shown);
    EXPECT_FLOAT_EQ(Fill((*panel).*row.bar), row.fill);
  }

  // Hidden by its close button, the panel follows nothing: a change then leaves its texts alone.
  Press(panel->closeButton);
  // The local pointer still reaches the closed panel. Its text is the one from the second
  // happiness row; a panel still following the stat would now read "5/80".
  happiness->SetBase(5);
  EXPECT_EQ(Text(panel->happinessText), "20/80");
}

TEST_F(NpcDetailsPanelTest, AConsortShowsBothFeelings) {
  hero->SetAge(30);
  const auto husband = Meet("HumanSuitor", "Spouse");
  // The two feelings get different values, so a panel that swapped their texts or bars would fail.
  SetFriendship(*husband, 60);
  SetRomance(*husband, 75);
  Settle();
  OpenDetails(*husband);
  const auto panel = Details();
  EXPECT_TRUE(panel->friendshipGroup.Get()->ActiveSelf());
  EXPECT_TRUE(panel->romanceGroup.Get()->ActiveSelf());
  EXPECT_EQ(Text(panel->romanceText), "75");
  EXPECT_FLOAT_EQ(Fill(panel->romancePB), 0.75f);
  EXPECT_EQ(Text(panel->friendshipText), "60");
  // The relation's name depends on the gender, so it is asked for with the husband's own. The line
  // breaks on both sides make the search match the whole line and not just its beginning.
  EXPECT_NE(Text(panel->description1Text).find("\nRelations: " + husband->GetRelation()->Name(husband->GetGender()) + "\n"), std::string::npos);
}

}  // namespace
}  // namespace project::testing
