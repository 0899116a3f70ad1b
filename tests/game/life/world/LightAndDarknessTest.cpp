/*
 * Checks how the balance of light and darkness decides a victory, and how the discovery of the
 * magic world is reported. The fixture builds its own blueprint with a margin of 10 and puts a
 * fake events queue behind the global lookup, so a victory shows up as an id in that queue. Most
 * cases add light or darkness, end a turn and read the queue, while the year-end case lets a real
 * TurnsManager end the turn. The last case needs no balance and counts change notifications and
 * analytics ids instead.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/TurnsManager.h"
#include "game/life/world/LightAndDarkness.h"
#include "game/life/world/MagicWorldDiscoveredComponent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "tests/game/life/YearWorld.h"
#include "tests/game/life/turns/FakeEventsQueue.h"

namespace project::testing {
namespace {

class LightAndDarknessTest : public YearWorld {
 protected:
  // Both stats start at 0, so whatever a test adds is the whole total for that side.
  LightAndDarknessTest() {
    AddBlueprint("LightAndDarkness", nlohmann::json::array({
                                         {{"component", "TypeComponent"}, {"value", {{"alias", 10019}}}},
                                         {{"component", "LightStat"}, {"value", {{"baseValue", 0}}}},
                                         {{"component", "DarknessStat"}, {"value", {{"baseValue", 0}}}},
                                         {{"component", "LightAndDarknessSettings"},
                                          {"value", {{"victoryCondition", 10}, {"lightVictoryEventId", "LightWins"},
                                                     {"darknessVictoryEventId", "DarknessWins"}}}},
                                     }));
    GameEventsQueueLookup::Install(queue);
  }
  // The queue lookup and the analytics sink are global, so both are reset here to keep one test's
  // fakes out of the next.
  ~LightAndDarknessTest() override {
    GameEventsQueueLookup::Clear();
    platform::Analytics::Use(nullptr);
  }

  std::shared_ptr<LightAndDarkness> Make() {
    const auto world = core::ECF::CreateWithEntityBuilder<LightAndDarkness>("LightAndDarkness", game);
    world->Initialize();
    return world;
  }

  std::shared_ptr<FakeEventsQueue> queue = std::make_shared<FakeEventsQueue>();
};

TEST_F(LightAndDarknessTest, ASideWinsOnlyWhenItLeadsByMoreThanTheMargin) {
  struct Case {
    float light, darkness;
    std::vector<std::string> queued;
    const char* logged;
  };
  // The lead must exceed the margin of 10. Light 10 against 0 queues nothing and 10.5 wins;
  // darkness 13.5 against 3 leads by 10.5 and wins.
  const std::vector<Case> cases = {
      {10, 0, {}, nullptr},
      {10.5f, 0, {"LightWins"}, "Light has won!"},
      {0, 10, {}, nullptr},
      {3, 13.5f, {"DarknessWins"}, "Darkness has won!"},
  };
  for (const Case& c : cases) {
    // Log and queue belong to the fixture and outlive a case, so they are emptied. A new dimension
    // keeps the earlier totals from adding up.
    log.Clear();
    queue->queued.clear();
    game = std::make_shared<core::Dimension>(core::DimensionName::Game);
    const auto world = Make();
    world->AddLight(c.light);
    world->AddDarkness(c.darkness);
    world->OnTurnEnd();
    EXPECT_EQ(queue->queued, c.queued) << c.light << " against " << c.darkness;
    EXPECT_EQ(log.Infos(), c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
  }
}

TEST_F(LightAndDarknessTest, AVictoryFiresOnceAlsoAcrossASave) {
  auto world = Make();
  world->AddLight(20);
  world->OnTurnEnd();
  // Darkness now leads by 80, far past the margin, yet the queue must still hold just the first
  // victory.
  world->AddDarkness(100);
  world->OnTurnEnd();
  EXPECT_EQ(queue->queued, (std::vector<std::string>{"LightWins"}));
  EXPECT_TRUE(world->IsLightWon());

  // The queue is not part of the saved game, so it still lists the first victory after the load; a
  // second firing would show as an extra id.
  game = SavedAndLoaded(*game);
  core::Dimension::SetCurrent(game);
  const auto entity = game->GetEntitiesByType(LightAndDarkness::Alias).at(0);
  world = core::EntityBindingsUtility::MainController<LightAndDarkness>(*entity);
  world->Initialize();
  EXPECT_FLOAT_EQ(world->Darkness(), 100);
  world->OnTurnEnd();
  EXPECT_EQ(queue->queued, (std::vector<std::string>{"LightWins"}));
}

TEST_F(LightAndDarknessTest, AVictoryAtTheYearsEndHoldsTheYearUntilThePlayerHasSeenIt) {
  const auto world = Make();
  const auto manager = core::ECF::CreateWithNewEntity<TurnsManager>(game);
  manager->Initialize();
  // A lead of 11 passes the margin of 10, so ending the turn queues the victory event and the turn
  // stays open until Resolve.
  world->AddDarkness(11);
  manager->EndTurn();
  EXPECT_TRUE(manager->IsAwaitingEventsToEndTurn());
  queue->Resolve();
  EXPECT_EQ(manager->CurrentTurn(), 1);
}

TEST_F(LightAndDarknessTest, DiscoveringTheMagicWorld) {
  const auto analytics = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::Analytics::Use(analytics);
  const auto hero = MakeHero();
  int changes = 0;
  const auto subscription = core::EcsReactiveExtensions::OnChanged<MagicWorldDiscoveredComponent>(*hero->GetEntity(), MagicWorldDiscoveredComponent::Alias)
                                .Subscribe([&](const core::Changed<MagicWorldDiscoveredComponent>&) { ++changes; });
  EXPECT_FALSE(hero->IsMagicWorldDiscovered());
  hero->DiscoverMagicWorld(true);
  hero->DiscoverMagicWorld(true);
  EXPECT_TRUE(hero->IsMagicWorldDiscovered());
  // Repeating the discovery reports again: two calls with true give two ids, each with the hero's
  // age group.
  EXPECT_EQ(analytics->EventIds(), (std::vector<std::string>(2, "MagicWorldDiscovered:Age: 18-25")));
  hero->DiscoverMagicWorld(false);
  EXPECT_FALSE(hero->IsMagicWorldDiscovered());
  // All three calls notify, including the repeated true, but the call with false adds no analytics
  // event, so the sink stays at 2.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(analytics->Events().size(), 2u);
}

}  // namespace
}  // namespace project::testing
