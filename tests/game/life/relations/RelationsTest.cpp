/*
 * Covers the relation kinds of the game and the registry that records which character stands in
 * which relation to the hero. The manager builds the catalogue of kinds from settings in a new
 * game and from saved references after a load; the hero's controller writes to the registry and
 * answers queries by kind, by type and by character. Further tests follow the change announcements
 * and analytics events, and pin the registry's saved bytes. The fixture supplies plain hero and
 * person blueprints, and each test that needs the catalogue starts the game itself.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsComponent.h"
#include "game/life/relations/RelationsController.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "tests/game/life/generation/GenerationWorld.h"

namespace project::testing {
namespace {

using Ids = std::vector<std::string>;

// Only the branch that fits T is compiled, so a character needs no Id() and a relation needs no
// Name() without a gender. A null relation gives "none"; a character must not be null.
template <class T>
Ids IdsOf(const std::vector<std::shared_ptr<T>>& list) {
  Ids ids;
  for (const auto& each : list) {
    if constexpr (std::is_same_v<T, Relation>)
      ids.push_back(each ? each->Id() : "none");
    else
      ids.push_back(each->Name());
  }
  return ids;
}

class RelationsTest : public GenerationWorld {
 protected:
  // The game is not started here, because the first test has to put its own Relations blueprint in
  // place beforehand.
  void SetUp() override {
    AddBlueprint("Hero", json::array({Type(10004), {{"component", "HealthStat"}, {"value", {{"baseValue", 100}}}}}));
    AddBlueprint("Person", json::array({Type(10003), {{"component", "HealthStat"}, {"value", {{"baseValue", 100}}}}}));
  }

  // The Person blueprint has no generation strategies, so the name is set by hand and no random
  // draw has to be scripted.
  std::shared_ptr<Npc> Person(const std::string& name) {
    const auto npc = core::ECF::CreateWithEntityBuilder<Npc>("Person", game);
    npc->Initialize();
    npc->SetName(name);
    return npc;
  }

  // Made straight from its blueprint instead of through HeroCreation, so the hero starts without
  // relatives and the tests add each relation themselves.
  std::shared_ptr<Hero> MakeHero() {
    const auto hero = core::ECF::CreateWithEntityBuilder<Hero>("Hero", game);
    hero->Initialize();
    return hero;
  }
};

TEST_F(RelationsTest, TheCatalogueFollowsTheSettingsOnANewGameAndTheSavedReferencesOnALoad) {
  // A kind without a blueprint and a blueprint that is no relation kind are left out.
  AddBlueprint("Stone", json::array({Type(10014)}));
  // Two unusable ids stand between valid ones: each costs one logged error, and the remaining
  // kinds keep the order of the settings.
  AddBlueprint("Relations", json::array({Type(10011), {{"component", "AllRelationsSettings"},
                                                       {"value", {{"relationIds", {"Cousin", "Ghost", "Mother", "Stone", "Friend"}}}}}}));
  StartGame();
  EXPECT_EQ(IdsOf(relations->AllRelations()), (Ids{"Cousin", "Mother", "Friend"}));
  EXPECT_EQ(log.Errors(), (Ids{"Ghost was not created.", "Stone was not created."}));
  EXPECT_EQ(relations->GetRelation("Mother")->Name(Gender::Female), "Mother");
  EXPECT_EQ(relations->GetRelation("mother"), nullptr);
  // Asking by ids keeps the order of the request and a null for an unknown id, unlike the query by
  // type, which returns only matches in catalogue order.
  EXPECT_EQ(IdsOf(relations->GetRelations(Ids{"Friend", "Spouse", "Cousin"})), (Ids{"Friend", "none", "Cousin"}));
  // A kind that is family and friends is found by either type, yet it is not family.
  EXPECT_EQ(IdsOf(relations->GetRelations(RelationType::Family)), (Ids{"Cousin", "Mother"}));
  EXPECT_EQ(IdsOf(relations->GetRelations(RelationType::Friends)), (Ids{"Cousin", "Friend"}));
  EXPECT_EQ(IdsOf(relations->GetRelations(RelationType::Pets)), Ids{});
  EXPECT_FALSE(relations->GetRelation("Cousin")->IsFamily());
  EXPECT_TRUE(relations->GetRelation("Mother")->IsFamily());

  game = SavedAndLoaded(*game);
  // Clears the errors of the new game, so that the check below sees only those of the load.
  log.Clear();
  const auto mother = game->GetEntityByBlueprint("Mother");
  // Kept from before the entity is destroyed, because the error logged by the load names it.
  const std::int32_t motherGuid = mother->Guid();
  game->DestroyEntity(*mother);
  const auto loaded = core::EntityBindingsUtility::MainController<RelationsManager>(*game->GetEntitiesByType(core::TypeAlias::RelationsManager).at(0));
  loaded->Initialize();
  // Resolved from the saved references: Mother is reported and left out, and no new entity is made
  // in her place, though her blueprint is still there.
  EXPECT_EQ(IdsOf(loaded->AllRelations()), (Ids{"Cousin", "Friend"}));
  EXPECT_EQ(log.Errors(), (Ids{"Can't find Relation with guid " + std::to_string(motherGuid)}));
  EXPECT_EQ(game->GetEntitiesByType(core::TypeAlias::Relation).size(), 2u);
}

TEST_F(RelationsTest, ACharacterStandsInOneRelationAndTheQueriesReadItBothWays) {
  StartGame();
  const auto hero = MakeHero();
  const auto anna = Person("Anna");
  const auto bob = Person("Bob");
  const auto carl = Person("Carl");
  const auto stranger = Person("Stranger");
  const auto controller = hero->Relations();

  // Setting the same relation twice must change nothing: no error is logged and Anna is listed
  // once.
  controller->SetRelation(*anna, "Friend");
  controller->SetRelation(*anna, "Friend");
  EXPECT_EQ(log.Errors(), Ids{});
  EXPECT_EQ(IdsOf(controller->GetCharacters("Friend")), Ids{"Anna"});
  // Moves Anna out of Friend, as a character stands in one relation at a time.
  controller->SetRelation(*anna, "Spouse");
  controller->SetRelation(*bob, "Mother");
  controller->SetRelation(*carl, "Cousin");
  // A race in the registry is no character: the queries skip it.
  controller->Component()->AddMultiRef(game->GetEntityByBlueprint("Human").get(), "Pet");

  // The emptied entry stays.
  ASSERT_EQ(controller->Component()->Entries().size(), 5u);
  EXPECT_EQ(controller->Component()->Entries()[0].first, "Friend");
  EXPECT_TRUE(controller->Component()->Entries()[0].second->Empty());
  EXPECT_EQ(IdsOf(controller->GetCharacters("Friend")), Ids{});
  // Without a filter the characters come in the order of the registry's entries, not in the order
  // in which they were created.
  EXPECT_EQ(IdsOf(controller->GetCharacters()), (Ids{"Anna", "Bob", "Carl"}));
  // By type in catalogue order: Mother before Cousin, Spouse before Cousin.
  EXPECT_EQ(IdsOf(controller->GetCharacters(RelationType::Family)), (Ids{"Bob", "Carl"}));
  EXPECT_EQ(IdsOf(controller->GetNpcs(RelationType::Friends)), (Ids{"Anna", "Carl"}));
  EXPECT_TRUE(controller->HasRelation(RelationType::Family));
  // The only thing under Pet is the race added directly to the registry, and that does not count
  // as a character.
  EXPECT_FALSE(controller->HasRelation(RelationType::Pets));
  EXPECT_TRUE(controller->HasRelation("Spouse"));
  // An entry without members does not count as a relation, so the emptied Friend entry gives
  // false.
  EXPECT_FALSE(controller->HasRelation("Friend"));

  struct Case {
    std::shared_ptr<Npc> who;
    std::string relation;
    bool family, friends;
  };
  // Each person is looked up from both sides, through the hero's controller and through the person
  // itself, and both must give the same relation object. The stranger has none: the lookup gives
  // null, and asking for the made-up id "none" gives false, so one expression serves all four
  // rows.
  for (const Case& each : std::vector<Case>{{anna, "Spouse", false, true}, {bob, "Mother", true, false},
                                            {carl, "Cousin", true, true}, {stranger, "none", false, false}}) {
    const auto relation = controller->GetRelation(*each.who);
    EXPECT_EQ(relation ? relation->Id() : "none", each.relation) << each.who->Name();
    EXPECT_EQ(each.who->RelationToHero(), relation) << each.who->Name();
    EXPECT_EQ(each.who->GetRelation(), relation) << each.who->Name();
    EXPECT_EQ(controller->IsInRelation(*each.who, RelationType::Family), each.family) << each.who->Name();
    EXPECT_EQ(controller->IsInRelation(*each.who, RelationType::Friends), each.friends) << each.who->Name();
    EXPECT_EQ(controller->IsInRelation(*each.who, each.relation), relation != nullptr) << each.who->Name();
    // Also holds for Anna, who was a friend earlier; the move left no trace of that in the
    // queries.
    EXPECT_FALSE(controller->IsInRelation(*each.who, "Friend")) << each.who->Name();
  }

  // The dead stay in their set; the alive queries leave them out.
  bob->Kill();
  // Death changes no relation: Bob is filtered out by his status alone, and the query for Mother
  // without the alive filter still finds him.
  EXPECT_EQ(IdsOf(controller->GetAliveNpcs()), (Ids{"Anna", "Carl"}));
  EXPECT_EQ(IdsOf(controller->GetAliveNpcs("Mother")), Ids{});
  EXPECT_EQ(IdsOf(controller->GetCharacters("Mother")), Ids{"Bob"});

  // The owner cannot be its own relative.
  controller->SetRelation(*hero, "Friend");
  // The only error of the whole test, so the relation changes before it logged nothing.
  EXPECT_EQ(log.Errors(), Ids{"Something went wrong"});
  EXPECT_EQ(controller->GetRelation(*hero), nullptr);
}

TEST_F(RelationsTest, TheRegistryAnnouncesEachRelationAndTheStatusOfItsMembers) {
  StartGame();
  const auto hero = MakeHero();
  const auto anna = Person("Anna");
  int changes = 0;
  const auto subscription = core::EcsReactiveExtensions::OnChanged<RelationsComponent>(*hero->GetEntity(), RelationsComponent::Alias)
                                .Subscribe([&](const core::Changed<RelationsComponent>&) { ++changes; });
  const auto recording = std::make_shared<platform::RecordingAnalyticsSink>();
  // Installed after both characters exist and before the first relation is set, so it records just
  // the events of the relation changes.
  platform::Analytics::Use(recording);

  hero->Relations()->SetRelation(*anna, "Friend");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(recording->EventIds(), Ids{});
  // The spouse kind is reported, with the kind it replaces; without a hero reading the age group is empty.
  hero->Relations()->SetRelation(*anna, "Spouse");
  // Moving Anna from Friend to Spouse takes her out of one entry and puts her into another, yet it
  // is announced as a single change.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(recording->EventIds(), (Ids{"Relation:Spouse:Friend", "Relation:Spouse:Any"}));
  // Both status subscriptions hear the death.
  anna->Kill();
  // The death raises the count by two, from 2 to 4, without any call to the registry.
  EXPECT_EQ(changes, 4);
  // The sink is set through a static call and would otherwise stay in use for later tests. The
  // subscription below goes too, because its handler refers to the local counter.
  platform::Analytics::Use(nullptr);
  subscription->Dispose();
}

TEST_F(RelationsTest, TheRegistrySavesItsEntriesInTheOrderTheyWereMade) {
  // The bytes by hand: alias 20019, an int32 entry count; per entry the id (7-bit length, UTF-8), an
  // int32 member count and each member as a tagged id (alias 1002, int32 guid, one byte dimension).
  RelationsComponent registry;
  const auto anna = std::make_shared<core::Entity>();
  const auto bob = std::make_shared<core::Entity>();
  game->AddEntity(anna);
  game->AddEntity(bob);
  // Spouse is made first and goes from Bob to Bob and Anna, then Anna alone, then Anna and Bob. It
  // is not emptied on the way, so it stays ahead of Friend, while Bob now comes after Anna. The
  // two calls with null add no entry for Mother or Father.
  registry.AddMultiRef(bob.get(), "Spouse");
  registry.AddMultiRef(anna.get(), "Friend");
  registry.AddMultiRef(anna.get(), "Spouse");
  registry.RemoveMultiRef(bob.get(), "Spouse");
  registry.AddMultiRef(bob.get(), "Spouse");
  registry.AddMultiRef(nullptr, "Mother");
  registry.RemoveMultiRef(nullptr, "Father");
  // A tagged id: alias 1002, the guid (int32, little-endian), the Game dimension (30).
  const auto id = [](const core::Entity& entity) {
    // Made unsigned so that the shifts split it into plain bytes, lowest first.
    const auto guid = static_cast<std::uint32_t>(entity.Guid());
    return testsupport::Bytes{0xEA, 0x03, static_cast<std::uint8_t>(guid), static_cast<std::uint8_t>(guid >> 8),
                              static_cast<std::uint8_t>(guid >> 16), static_cast<std::uint8_t>(guid >> 24), 30};
  };
  testsupport::Bytes bytes = {0x33, 0x4E, 2, 0, 0, 0, 6, 'S', 'p', 'o', 'u', 's', 'e', 2, 0, 0, 0};
  // The 17 bytes up to Spouse's member count are followed by two ids of 7 bytes, 11 bytes for the
  // Friend entry and one more id: 49 bytes in all.
  for (const auto& part : {id(*anna), id(*bob), testsupport::Bytes{6, 'F', 'r', 'i', 'e', 'n', 'd', 1, 0, 0, 0}, id(*anna)})
    bytes.insert(bytes.end(), part.begin(), part.end());
  EXPECT_EQ(testsupport::RecordBytes(registry), bytes);
  const auto read = testsupport::ReadRecord<RelationsComponent>(bytes);
  ASSERT_EQ(read->Entries().size(), 2u);
  EXPECT_EQ(read->Entries()[0].first, "Spouse");
  EXPECT_EQ(read->GetContextReferences("Spouse"), (std::vector<core::EntityId>{anna->Id(), bob->Id()}));
  // Writing the record that was read must give the same bytes, so reading keeps the order of
  // entries and members.
  EXPECT_EQ(testsupport::RecordBytes(*read), bytes);

  // Adding a member twice is reported, and kept once.
  registry.AddMultiRef(anna.get(), "Friend");
  // Exactly one error also shows that the earlier calls, those with null among them, logged none.
  // It has to hold before the first message is read.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0], "Уже есть связь с контекстом Friend c " + anna->ToString() + " возможно это нормально");
  EXPECT_EQ(registry.GetContextReferences("Friend").size(), 1u);
  // Takes Anna out of every entry at once, without naming a kind; Bob stays under Spouse.
  registry.RemoveAllRefs(*anna);
  EXPECT_EQ(registry.GetContextReferences("Spouse"), std::vector<core::EntityId>{bob->Id()});

  // An empty registry still writes its alias and a count of zero, six bytes in all.
  EXPECT_EQ(testsupport::RecordBytes(RelationsComponent()), (testsupport::Bytes{0x33, 0x4E, 0, 0, 0, 0}));
  // A kind written twice is refused.
  EXPECT_THROW(testsupport::ReadRecord<RelationsComponent>({0x33, 0x4E, 2, 0, 0, 0, 1, 'A', 0, 0, 0, 0, 1, 'A', 0, 0, 0, 0}),
               platform::DuplicateKeyException);
}

}  // namespace
}  // namespace project::testing
