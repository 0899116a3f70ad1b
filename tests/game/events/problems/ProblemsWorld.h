#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "game/events/problems/ProblemsManager.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/game/events/buffs/BuffsWorld.h"
#include "tests/game/life/turns/FakeEventsQueue.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {

// A game with the hero, the turn counter, a fake event queue and scripted draws, and problem sources
// written as designers write them: "Money" rolls 0.2 for one "Loan" (3 years, the curse "Debt") or
// "Flu" (expires at once, the buff "Sick") at a time, aimed at the hero.
class ProblemsWorld : public BuffsWorld {
 protected:
  ProblemsWorld() {
    platform::EngineRandom::Set(draws);
    GameEventsQueueLookup::Install(queue);
    turns->Initialize();
    AddBuff("Debt", BuffSpec().Curse(1));
    AddBuff("Sick", BuffSpec());
    AddProblem("Loan", {"Debt"}, 3);
    AddProblem("Flu", {"Sick"}, 0);
    AddSource("Money", {{"Loan", 1}, {"Flu", 3}}, 1);
  }
  ~ProblemsWorld() override { GameEventsQueueLookup::Clear(); }

  void AddProblem(const std::string& id, const std::vector<std::string>& buffIds, int turnsTillExpired) {
    AddBlueprint(id, nlohmann::json::array({
                         {{"component", "TypeComponent"}, {"value", {{"alias", 10059}}}},
                         {{"component", "NameComponent"}, {"value", {{"localizableText", {{"localizationKey", id}}}}}},
                         {{"component", "ProblemSettings"},
                          {"value", {{"buffIds", buffIds}, {"onExpiredEventId", id + "Due"}, {"turnsTillExpired", turnsTillExpired}}}},
                     }));
  }
  void AddSource(const std::string& id, const std::vector<std::pair<std::string, int>>& candidates, int maximum) {
    nlohmann::json possible = nlohmann::json::array();
    for (const auto& [problemId, weight] : candidates) possible.push_back({{"problemId", problemId}, {"probabilityWeight", weight}});
    AddBlueprint(id, nlohmann::json::array({
                         {{"component", "TypeComponent"}, {"value", {{"alias", 10058}}}},
                         {{"component", "ProblemSourceSettings"},
                          {"value", {{"possibleProblems", possible}, {"maxNumberOfProblems", maximum}, {"probabilities", {{"probabilities", {{{"rate", 0.2}}}}}}}}},
                         {{"component", "RestrictionsSettings"},
                          {"value", {{"restrictions", {{"hasTarget", true}, {"targetRestriction", {{"typeAliasNew", 10004}}}}}}}},
                     }));
  }
  std::shared_ptr<ProblemsManager> MakeManager(const std::vector<std::string>& sources) {
    AddBlueprint("Problems", nlohmann::json::array({
                                 {{"component", "TypeComponent"}, {"value", {{"alias", 10057}}}},
                                 {{"component", "ProblemSourcesIdsComponent"}, {"value", {{"ids", sources}}}},
                             }));
    auto manager = core::ECF::CreateWithEntityBuilder<ProblemsManager>("Problems", game);
    manager->Initialize();
    return manager;
  }

  // The start of the year of that turn.
  void StartOfTurn(ProblemsManager& manager, int turn) {
    turns->GetEntity()->Get<TurnComponent>()->currentTurn = turn;
    manager.OnTurnStart();
  }
  // The roll succeeds (0.2 at most) and the pick lands on the candidate whose weights end at the draw.
  void Roll(float roll) { draws->Float(roll); }
  void RollAndPick(float pick) { draws->Float(0.1f).Float(pick); }

  static std::vector<std::string> Ids(const ProblemsManager& manager) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < manager.CurrentProblems().Count(); ++i) ids.push_back(manager.CurrentProblems()[i]->Id());
    return ids;
  }

  std::shared_ptr<testsupport::ScriptedRandomRange> draws = std::make_shared<testsupport::ScriptedRandomRange>();
  std::shared_ptr<FakeEventsQueue> queue = std::make_shared<FakeEventsQueue>();
  std::shared_ptr<TurnsManager> turns = core::ECF::CreateWithNewEntity<TurnsManager>(game);
};

}  // namespace project::testing
