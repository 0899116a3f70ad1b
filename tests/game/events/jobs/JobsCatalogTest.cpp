/*
 * Checks how vacancies form career ladders, how the yearly offer to the hero is drawn from them,
 * and who may take a vacancy. The tests set up the data first, then start the game, then queue
 * scripted random values that the next call to the manager or the vacancy consumes in order.
 * Offers are compared both as the manager's list and as the references on its entity, since the
 * two must change together. The last test skips the offer and asks one vacancy directly, with a
 * hero and a character side by side.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "tests/game/events/jobs/JobsWorld.h"

namespace project::testing {
namespace {

using Ids = std::vector<std::string>;

class JobsCatalogTest : public JobsWorld {
 protected:
  // A null vacancy becomes "none", so the missing rung above the top of a ladder can be compared
  // in the same list as real ids.
  static Ids IdsOf(const std::vector<std::shared_ptr<Vacancy>>& vacancies) {
    Ids ids;
    for (const auto& vacancy : vacancies) ids.push_back(vacancy ? vacancy->Id() : "none");
    return ids;
  }
};

TEST_F(JobsCatalogTest, TheCatalogIsATreeOfLaddersInDesignerOrder) {
  const auto manager = StartGame();
  EXPECT_EQ(IdsOf(manager->AllVacancies()), (Ids{"Dishwasher", "Cook", "Chef", "Clerk", "Manager"}));
  // The simple vacancies are the first rungs of the two ladders and the complex ones all the rungs
  // above, so the 2 and 3 here add up to the 5 of the whole catalog.
  EXPECT_EQ(IdsOf(manager->SimpleVacancies()), (Ids{"Dishwasher", "Clerk"}));
  EXPECT_EQ(IdsOf(manager->ComplexVacancies()), (Ids{"Cook", "Chef", "Manager"}));

  const auto cook = Find(*manager, "Cook");
  ASSERT_NE(cook->GetCareer(), nullptr);
  EXPECT_EQ(cook->GetCareer()->Id(), "Kitchen");
  EXPECT_EQ(cook->GetCareer()->GetCompany()->Id(), "Acme");
  EXPECT_EQ(IdsOf({Find(*manager, "Dishwasher")->NextVacancy(), cook->NextVacancy(), Find(*manager, "Chef")->NextVacancy()}),
            (Ids{"Cook", "Chef", "none"}));
  // A rung of another ladder has no next rung on this one.
  EXPECT_EQ(cook->GetCareer()->NextVacancy(*Find(*manager, "Clerk")), nullptr);
  EXPECT_EQ(cook->Salary(), 300);
  EXPECT_EQ(cook->APCost(), 4);
  EXPECT_EQ(cook->RequiredTenure(), 2);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// n is drawn from the whole range, s from the simple one and cut to n; the complex quota n - s is
// never raised to make up for simple vacancies the catalog lacks.
TEST_F(JobsCatalogTest, TheYearlyOfferTakesItsQuotasFromTheDraws) {
  // The first four numbers are the ranges given to SetOffer, the next two the scripted draws, and
  // the last two the simple and complex vacancies expected in the offer.
  struct Case {
    int minAll, maxAll, minSimple, maxSimple, drawAll, drawSimple;
    std::size_t simple, complex;
  };
  // Row by row: n 3 and s 1 leave 2 complex. With n 3, s 5 is cut to 3, so the complex quota is 0,
  // and the catalog's 2 simple vacancies are all there is. With n 1, s 2 is cut to 1. With n 4 and
  // s 0 the complex quota is 4, but the catalog has 3.
  const Case cases[] = {
      {2, 3, 1, 1, 3, 1, 1, 2},
      {3, 3, 5, 5, 3, 5, 2, 0},
      {1, 4, 0, 2, 1, 2, 1, 0},
      {4, 4, 0, 0, 4, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SetOffer(c.minAll, c.maxAll, c.minSimple, c.maxSimple);
    const auto manager = StartGame();
    // The draw for the whole offer must be queued before the one for the simple part, the order in
    // which the manager asks for them.
    Draws().Int(c.drawAll).Int(c.drawSimple);
    manager->OnTurnStart();
    const auto offer = manager->HeroVacancies().ToVector();
    // The distance to the first complex vacancy counts the simple ones at the front; the all_of
    // below proves that none follows later, so the count is complete.
    const auto simpleEnd = std::find_if(offer.begin(), offer.end(), [](const auto& vacancy) { return !vacancy->IsSimple(); });
    const std::string what = std::to_string(c.drawAll) + "/" + std::to_string(c.drawSimple);
    EXPECT_EQ(static_cast<std::size_t>(simpleEnd - offer.begin()), c.simple) << what;
    EXPECT_EQ(offer.size(), c.simple + c.complex) << what;
    EXPECT_TRUE(std::all_of(simpleEnd, offer.end(), [](const auto& vacancy) { return !vacancy->IsSimple(); })) << what;
    EXPECT_EQ(core::EntityReferenceUtility::GetMultiRefs(*manager->GetEntity(), core::TypeAlias::Vacancy)->Items().size(), offer.size());
  }
  // The first case's range of 2 to 3 is asked for as 2 and 4: the upper end of a draw is
  // exclusive, so the manager adds one to the maximum.
  EXPECT_EQ(scripted->intCalls.front(), (testsupport::ScriptedRandomRange::IntCall{2, 4}));

  // Each year's offer replaces the last.
  SetOffer(1, 1, 1, 1);
  const auto manager = StartGame();
  Draws().Int(1).Int(1);
  manager->OnTurnStart();
  Draws().Int(1).Int(1);
  manager->OnTurnStart();
  // Two years of one vacancy each must leave 1, not 2, in the list and among the references alike.
  EXPECT_EQ(manager->HeroVacancies().Count(), 1u);
  EXPECT_EQ(core::EntityReferenceUtility::GetMultiRefs(*manager->GetEntity(), core::TypeAlias::Vacancy)->Items().size(), 1u);
}

TEST_F(JobsCatalogTest, TheHeroNeedsTenureSkillsAndTheYearsCostsOthersAFreePlace) {
  // Boss asks for 2 years of tenure, Cooking at level 2, 4 action points and 30 money, and has a
  // single place.
  AddVacancy("Boss", false, {{"RequiredTenure", 2}, {"maxNumberOfJobsSimultaneously", 1}}, 4, 30,
             {{{"skillId", "Cooking"}, {"skillLevel", 2}}});
  StartGame();
  const auto boss = std::dynamic_pointer_cast<Vacancy>(core::ECF::CreateWithEntityBuilder("Boss", game));
  boss->Initialize();
  struct Case {
    const char* what;
    int tenure, cooking, actionPoints, money;
    bool hero;
  };
  // The first row meets each requirement exactly, which shows that the limits are inclusive; every
  // other row misses one requirement by one.
  const Case cases[] = {
      {"everything", 2, 2, 4, 30, true},
      {"a year short", 1, 2, 4, 30, false},
      {"a skill level short", 2, 1, 4, 30, false},
      {"an action point short", 2, 2, 3, 30, false},
      {"a coin short", 2, 2, 4, 29, false},
  };
  for (const Case& c : cases) {
    const auto hero = Made<Hero>("Hero");
    hero->GetEntity()->Get<TenureComponent>()->tenure = c.tenure;
    hero->AddSkillLevel("Cooking", c.cooking);
    hero->ActionPoints()->SetBase(c.actionPoints);
    // The hero starts with 100, so spending 100 - 29 = 71 leaves the 29 of the last row.
    hero->Money()->SpendMoney(100 - c.money);
    EXPECT_EQ(boss->CanGetJob(*hero), c.hero) << c.what;

    // Costs do not concern a character; places do.
    const auto worker = Made<Npc>("Worker");
    worker->GetEntity()->Get<TenureComponent>()->tenure = c.tenure;
    worker->AddSkillLevel("Cooking", c.cooking);
    // The expectation leaves out action points and money, so the last two rows refuse the hero and
    // accept the character.
    EXPECT_EQ(boss->CanGetJob(*worker), c.tenure >= 2 && c.cooking >= 2) << c.what;
  }
  // The hero's tenure counts the years of every job taken, ended ones included.
  const auto hero = Made<Hero>("Hero");
  hero->AddSkillLevel("Cooking", 2);
  const auto job = Find(*GameManagers::Find<JobsManager>(), "Dishwasher")->TryGetJob(*hero, false);
  // The years are set on the job's own component, not on the hero's, so the total of 2 checked
  // below can come only from the ended job.
  job->GetEntity()->Get<TenureComponent>()->tenure = 2;
  job->OnFire();
  EXPECT_EQ(hero->Tenure(), 2);
  EXPECT_TRUE(boss->CanGetJob(*hero));

  const auto holder = Made<Npc>("Worker");
  holder->GetEntity()->Get<TenureComponent>()->tenure = 2;
  holder->AddSkillLevel("Cooking", 2);
  Draws().Float(0.5f);
  ASSERT_NE(boss->TryGetJob(*holder, false), nullptr);
  // The one place is now taken, so a character is refused although it still has the tenure and the
  // skill.
  EXPECT_FALSE(boss->CanGetJob(*holder));
  // The hero is not asked for a place.
  EXPECT_TRUE(boss->CanGetJob(*hero));
}

}  // namespace
}  // namespace project::testing
