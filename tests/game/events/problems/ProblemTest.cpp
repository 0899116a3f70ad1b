/*
 * Plays problems through their whole life: a source rolls at the start of a turn, a problem arises
 * and puts its buffs on the hero, its expiry event is launched when its years run out, and it ends
 * by an effect or by force. The tests drive the manager turn by turn with scripted draws, then
 * look at the current problems, the applied buffs, the launched events and the log. Draws must be
 * scripted before the turn that consumes them, in the order of the sources. Further tests cover
 * saving and loading, and the data check on sources.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/problems/ProblemStatusComponent.h"
#include "game/events/validation/ContentValidator.h"
#include "game/life/creatures/Npc.h"
#include "tests/game/events/problems/ProblemsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

// Adds to the shared world a way to run one effect against an entity that plays the part of the
// event instance.
class ProblemTest : public ProblemsWorld {
 protected:
  // The effect's own chance is drawn first.
  std::vector<std::shared_ptr<GameEffectResult>> Calculated(GameEffect& effect, const std::shared_ptr<Npc>& invoker) {
    // Scripted anew for every calculation, since each call uses up one draw; 0 lets the effect go
    // ahead.
    draws->Float(0);
    return effect.Calculate(invoker->GetEntity());
  }
};

// Compared word for word with the log. The 4 is turn 9 minus the creation turn 5, and the 3 is the
// loan's term, so changing the turns in the test below changes this text too.
const std::string ForcedExpiry =
    "Проблема жива уже 4 лет, а должна была завершиться через 3. Завершаем проблему со статусом Expired. "
    "Скорее всего дело в том, что в одно из игровых событий из ProblemSettings не добавлен GameEffect, завершающий проблему - исправьте это.";

// Created in turn 5 with three years to run: the expiry event at the start of turn 8, a forced expiry
// at the start of turn 9.
TEST_F(ProblemTest, AProblemArisesWeighsOnTheHeroAndExpiresOnTime) {
  // From the Money source a pick of 1 gives Loan, while the tests that pick 4 get Flu.
  const auto manager = MakeManager({"Money"});
  RollAndPick(1);
  StartOfTurn(*manager, 5);
  ASSERT_EQ(Ids(*manager), std::vector<std::string>{"Loan"});
  const auto loan = manager->CurrentProblems()[0];
  EXPECT_EQ(loan->TurnCreated(), 5);
  EXPECT_EQ(loan->Target(), hero->GetEntity());
  EXPECT_EQ(loan->Source(), manager->Elements().at(0));
  ASSERT_EQ(AppliedIds(), std::vector<std::string>{"Debt"});
  // The buff refers back to the problem as its invoker, which tells it apart from the same buff
  // applied by something else.
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*Applied()->Buffs()[0]->GetEntity(), core::TypeAlias::Invoker), loan->GetEntity());

  // At most one at a time: no roll is even drawn (a draw not scripted would fail the test).
  StartOfTurn(*manager, 6);
  StartOfTurn(*manager, 7);
  EXPECT_TRUE(queue->launches.empty());
  StartOfTurn(*manager, 8);
  // Due in turn 5 + 3 = 8, and not in the two turns before. The launch must carry the problem as
  // its invoker, because the effects that end a problem look it up through that reference.
  ASSERT_EQ(queue->launches.size(), 1u);
  EXPECT_EQ(queue->launches[0].gameEventId, "LoanDue");
  EXPECT_EQ(queue->launches[0].target, hero->GetEntity());
  ASSERT_EQ(queue->launches[0].references.size(), 1u);
  EXPECT_EQ(queue->launches[0].references[0].refContext, core::TypeAlias::Invoker);
  EXPECT_EQ(queue->launches[0].references[0].reference, loan->GetEntity());
  EXPECT_TRUE(log.Errors().empty());

  // The launched event is never played out here, so nothing has ended the loan. No roll is
  // scripted for this turn either: the loan still fills the source's only place when the sources
  // are considered, and the place is free only from turn 10.
  StartOfTurn(*manager, 9);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{ForcedExpiry});
  EXPECT_EQ(loan->Status(), ProblemStatus::Expired);
  EXPECT_EQ(loan->TurnFinished(), 9);
  EXPECT_TRUE(Ids(*manager).empty());
  EXPECT_TRUE(AppliedIds().empty());
  // Ended problems stay with their source; a new one may arise.
  Roll(0.9f);
  StartOfTurn(*manager, 10);
  // The roll of 0.9 fails, so the single entry is the expired loan, which the source keeps
  // although the manager no longer lists it as current.
  EXPECT_EQ(manager->Elements()[0]->Problems().size(), 1u);
}

// With a term of 0 the due turn equals the creation turn, so the problem arises and its expiry
// event is launched within one call.
TEST_F(ProblemTest, AProblemWithNoYearsLaunchesItsExpiryInItsFirstYear) {
  const auto manager = MakeManager({"Money"});
  RollAndPick(4);
  StartOfTurn(*manager, 2);
  EXPECT_EQ(Ids(*manager), std::vector<std::string>{"Flu"});
  ASSERT_EQ(queue->launches.size(), 1u);
  EXPECT_EQ(queue->launches[0].gameEventId, "FluDue");
}

// Both problems are overdue in turn 2 and leave the list during the same pass, so ending the first
// must not make the manager skip the second.
TEST_F(ProblemTest, ProblemsEndingInTheSamePassAreAllHandled) {
  AddSource("Weather", {{"Flu", 1}}, 2);
  const auto manager = MakeManager({"Money", "Weather"});
  // The draws are used in source order: the 4 picks Flu from Money, and the 1 picks Flu from
  // Weather, its only candidate.
  RollAndPick(4);
  RollAndPick(1);
  StartOfTurn(*manager, 1);
  ASSERT_EQ(Ids(*manager), (std::vector<std::string>{"Flu", "Flu"}));
  // The same buff is applied once per problem rather than shared between them, so each problem has
  // its own to remove.
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Sick", "Sick"}));
  // The second source may hold two; its roll fails this year.
  Roll(0.5f);
  StartOfTurn(*manager, 2);
  EXPECT_TRUE(Ids(*manager).empty());
  // One forced expiry message for each of the two problems.
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(AppliedIds().empty());
}

TEST_F(ProblemTest, ABuffThatCannotBeMadeIsSkippedAndTheProblemStillArises) {
  // The missing buff is listed first, so Debt being applied shows that the loop goes on after a
  // failure.
  AddProblem("Feud", {"NoSuchBuff", "Debt"}, 2);
  AddSource("Neighbours", {{"Feud", 1}}, 1);
  const auto manager = MakeManager({"Neighbours"});
  RollAndPick(1);
  StartOfTurn(*manager, 1);
  EXPECT_EQ(Ids(*manager), std::vector<std::string>{"Feud"});
  EXPECT_EQ(AppliedIds(), std::vector<std::string>{"Debt"});
  EXPECT_TRUE(Logged("Something went wrong"));
}

// A protection the hero holds keeps the curse off: the game working as meant, not an error. The
// problem arises without it, and its other buffs still apply.
TEST_F(ProblemTest, ACurseTheHerosBuffsBlockIsLeftOffWithoutAnError) {
  AddBuff("Charm", BuffSpec().Blocks({"Debt"}));
  AddProblem("Feud", {"Debt", "Sick"}, 2);
  AddSource("Neighbours", {{"Feud", 1}}, 1);
  const auto manager = MakeManager({"Neighbours"});
  // The charm has to be on the hero before the turn starts, because blocking is decided when the
  // problem applies its buffs.
  ASSERT_NE(Apply("Charm"), nullptr);
  RollAndPick(1);
  StartOfTurn(*manager, 1);
  EXPECT_EQ(Ids(*manager), std::vector<std::string>{"Feud"});
  // Debt is absent and Sick follows the charm, so a blocked buff does not stop the ones listed
  // after it.
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Charm", "Sick"}));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Covers the effects that act on a single problem, the one their event instance names as its
// invoker.
TEST_F(ProblemTest, TheEffectsEndTheProblemOfTheirEventOrEveryProblemOfATarget) {
  const auto manager = MakeManager({"Money"});
  RollAndPick(1);
  StartOfTurn(*manager, 1);
  const auto loan = manager->CurrentProblems()[0];
  // The expiry event's instance: its invoker is the problem, its target the hero.
  const auto instance = Made<Npc>("Stranger");
  core::EntityReferenceUtility::AddRef(*instance->GetEntity(), loan->GetEntity(), core::TypeAlias::Invoker);

  const auto resolved = Record<GameEffect>({{"kind", "ProblemResolvedGameEffect"}});
  const auto results = Calculated(*resolved, instance);
  ASSERT_EQ(results.size(), 1u);
  // The result carries the id of the problem that ended.
  EXPECT_EQ(results[0]->Result<std::string>(), "Loan");
  EXPECT_EQ(resolved->IconText(*results[0]), core::Glyphs::Problem);
  EXPECT_EQ(loan->Status(), ProblemStatus::Resolved);
  EXPECT_TRUE(Ids(*manager).empty());
  EXPECT_TRUE(AppliedIds().empty());
  // A problem ends once.
  Calculated(*Record<GameEffect>({{"kind", "ProblemExpiredGameEffect"}}), instance);
  // The expiry effect finds the same loan but leaves its status alone, so the first ending stands.
  EXPECT_EQ(loan->Status(), ProblemStatus::Resolved);

  const auto stranger = Made<Npc>("Stranger");
  // Cleared so that the exact comparison below sees only the error from an instance without an
  // invoker.
  log.Clear();
  EXPECT_TRUE(Calculated(*resolved, stranger).empty());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong"});
}

// Runs once for each value of the flag. This effect starts from the instance's target, not its
// invoker, and ends every current problem of that hero whichever source it came from.
TEST_F(ProblemTest, FinishingAllProblemsOfATargetResolvesOrExpiresEach) {
  AddSource("Weather", {{"Flu", 1}}, 2);
  for (const bool isResolve : {true, false}) {
    const auto manager = MakeManager({"Money", "Weather"});
    RollAndPick(1);
    RollAndPick(1);
    StartOfTurn(*manager, 1);
    ASSERT_EQ(Ids(*manager), (std::vector<std::string>{"Loan", "Flu"}));
    const auto instance = Made<Npc>("Stranger");
    core::EntityReferenceUtility::AddRef(*instance->GetEntity(), hero->GetEntity(), core::TypeAlias::Target);
    const auto finish = Record<GameEffect>({{"kind", "FinishAllTargetProblemsGameEffect"}, {"isResolve", isResolve}});
    // Taken before the effect runs, because the ended problems drop out of CurrentProblems() and
    // their status could not be read from there afterwards.
    const auto ended = std::vector<std::shared_ptr<Problem>>{manager->CurrentProblems()[0], manager->CurrentProblems()[1]};
    const auto results = Calculated(*finish, instance);
    ASSERT_EQ(results.size(), 2u);
    // Results follow the order of the current problems, so the second one is Flu.
    EXPECT_EQ(results[1]->Result<std::string>(), "Flu");
    for (const auto& problem : ended) EXPECT_EQ(problem->Status(), isResolve ? ProblemStatus::Resolved : ProblemStatus::Expired);
    EXPECT_TRUE(Ids(*manager).empty());
    EXPECT_TRUE(AppliedIds().empty());
    // Switches off this round's manager before the next round makes its own.
    manager->Disable();
  }
  log.Clear();
  const auto aimless = Made<Npc>("Stranger");
  // The temporary record lives until the end of the full expression, so the dereferenced effect
  // stays valid during the call. An instance without a target gives no results and one error
  // naming the entity.
  EXPECT_TRUE(Calculated(*Record<GameEffect>({{"kind", "FinishAllTargetProblemsGameEffect"}}), aimless).empty());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"project::FinishAllTargetProblemsGameEffect: NPC не установлен для события " +
                                                   aimless->GetEntity()->ToString() + "."});
}

TEST_F(ProblemTest, ALoadedGameKeepsItsProblemsAndEndsTheirBuffsLater) {
  auto manager = MakeManager({"Money"});
  RollAndPick(1);
  StartOfTurn(*manager, 3);
  // The turn counter and the queue's lookup are not part of the save in this world.
  const int turn = 3;

  // From here on every pointer must come from the loaded game. The hero, turns and manager
  // obtained earlier belong to the old one, so each is looked up again by type and initialized.
  game = SavedAndLoaded(*game);
  core::Dimension::SetCurrent(game);
  hero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).at(0));
  hero->Initialize();
  turns = core::EntityBindingsUtility::MainController<TurnsManager>(*game->GetEntitiesByType(core::TypeAlias::TurnsManager).at(0));
  turns->Initialize();
  manager = core::EntityBindingsUtility::MainController<ProblemsManager>(*game->GetEntitiesByType(core::TypeAlias::ProblemsManager).at(0));
  manager->Initialize();
  // Buffs are initialized after the hero and the manager have been restored.
  InitializeLoaded({core::TypeAlias::Buff});
  ASSERT_EQ(Ids(*manager), std::vector<std::string>{"Loan"});
  EXPECT_EQ(manager->CurrentProblems()[0]->TurnCreated(), turn);
  EXPECT_EQ(AppliedIds(), std::vector<std::string>{"Debt"});
  // Loading must restore the existing problem and buff, not create them again, so there is exactly
  // one entity of each.
  EXPECT_EQ(game->GetEntitiesByType(core::TypeAlias::Problem).size(), 1u);
  EXPECT_EQ(EntitiesOfBuffs(), 1u);

  // Ending the problem after loading removes the buff applied before the save, both from the hero
  // and as an entity, so the link between them has survived.
  manager->CurrentProblems()[0]->Resolve();
  EXPECT_TRUE(AppliedIds().empty());
  EXPECT_EQ(EntitiesOfBuffs(), 0u);
}

// The two candidates fail differently. A weight of 0 is allowed by itself and only adds to the
// complaint that nothing can be picked, while -1 is also reported by name. The maximum is left out
// of the data and so reads as 0, which gives the third message.
TEST_F(ProblemTest, TheValidatorRejectsASourceThatCanMakeNothing) {
  const auto blueprint = AddBlueprint("Broken", json::array({{{"component", "ProblemSourceSettings"},
                                                             {"value", {{"possibleProblems", {{{"problemId", "Loan"}, {"probabilityWeight", 0}}, {{"problemId", "Flu"}, {"probabilityWeight", -1}}}}}}}}));
  std::vector<std::string> problems;
  ContentValidator::CheckBlueprint(*blueprint, "Broken", problems);
  EXPECT_EQ(problems, (std::vector<std::string>{"Broken ProblemSourceSettings: possibleProblems has no candidate with a positive weight",
                                                "Broken ProblemSourceSettings: the weight of Flu is below 0",
                                                "Broken ProblemSourceSettings: maxNumberOfProblems 0 lets no problem arise"}));
}

}  // namespace
}  // namespace project::testing
