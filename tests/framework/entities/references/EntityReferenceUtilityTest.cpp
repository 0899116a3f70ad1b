/*
 * Checks the three kinds of link an entity can carry: one entity per context, an ordered set of
 * entities per context, and run-time objects filed under strings. Each test calls the static
 * utility on entities of the fixture, then reads the components back to see what was stored.
 * Entity links hold ids that are resolved on lookup, so a link can outlive its target. A log
 * capture is made just before the calls whose errors a test compares.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "framework/entities/references/ObjectReferences.h"
#include "framework/entities/references/ReferencesComponent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "platform/core/TypeName.h"
#include "tests/framework/entities/EntityTestControllers.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {

// A run-time object for the object references.
struct Seat {
  int row = 0;
};

namespace {

using References = EntityReferenceUtility;

class ReferencesTest : public WorldWithBrokers {
 public:
  EntityPtr hero = AddedEntity(TypeAlias::Hero);
  EntityPtr npc = AddedEntity(TypeAlias::Npc);
  EntityPtr pet = AddedEntity(TypeAlias::Pet);
};

// Keeps the stored order, so a test can tell a replacement in place from a removal followed by an
// append. The entity must already have the component, which its first AddRef creates.
std::vector<TypeAlias> ContextsOf(const Entity& entity) {
  std::vector<TypeAlias> contexts;
  for (const auto& reference : entity.Get<ReferencesComponent>()->references) contexts.push_back(reference.context);
  return contexts;
}

TEST_F(ReferencesTest, ASecondReferenceUnderOneContextIsLoggedAndReplacesTheFirstInPlace) {
  References::AddRef(*hero, npc, TypeAlias::Target);
  References::AddRef(*hero, pet, TypeAlias::Invoker);
  platform::LogCapture log;
  // Target moves from npc to pet but keeps index 0, ahead of Invoker. Invoker already points at
  // pet, and that is no clash: only the context has to be unique.
  References::AddRef(*hero, pet, TypeAlias::Target);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Уже есть связь с контекстом Target между [NoBlueprint, Hero, Game] и "
                                                   "[NoBlueprint, Pet, Game] возможно это нормально, связь заменена на новую"});
  EXPECT_EQ(ContextsOf(*hero), (std::vector<TypeAlias>{TypeAlias::Target, TypeAlias::Invoker}));
  EXPECT_EQ(References::GetRef(*hero, TypeAlias::Target), pet);

  log.Clear();
  // ReplaceRef swaps the entity without the error that AddRef logs. The null passed next is
  // ignored: it neither logs nor clears the slot, so npc stays. Clearing takes RemoveRef.
  References::ReplaceRef(*hero, npc, TypeAlias::Target);
  References::AddRef(*hero, nullptr, TypeAlias::Target);
  EXPECT_TRUE(log.Empty());
  EXPECT_EQ(References::GetRef(*hero, TypeAlias::Target), npc);

  References::RemoveRef(*hero, TypeAlias::Target);
  EXPECT_EQ(References::GetRef(*hero, TypeAlias::Target), nullptr);
  EXPECT_EQ(ContextsOf(*hero), (std::vector<TypeAlias>{TypeAlias::Invoker}));
  References::RemoveRef(*npc, TypeAlias::Target);  // no component: nothing
  EXPECT_EQ(npc->Get<ReferencesComponent>(), nullptr);
}

TEST_F(ReferencesTest, AReferenceToADestroyedEntityResolvesToNothing) {
  // With no component the result is nullopt, which is different from a list whose entries resolve
  // to nothing.
  EXPECT_FALSE(References::GetAllRefs(*hero).has_value());
  References::AddRef(*hero, npc, TypeAlias::Target);
  References::AddRef(*hero, pet, TypeAlias::Owner);
  // Destroying npc leaves hero's entry in place, because the entry holds an id. GetRef finds no
  // entity for that id and gives null, while GetAllRefs still reports two entries, the first with
  // a null entity.
  game->DestroyEntity(*npc);

  EXPECT_EQ(References::GetRef(*hero, TypeAlias::Target), nullptr);
  EXPECT_EQ(References::GetRefMain<QuietMainController>(*hero, TypeAlias::Target), nullptr);
  const auto all = References::GetAllRefs(*hero);
  ASSERT_TRUE(all.has_value());
  ASSERT_EQ(all->size(), 2u);
  EXPECT_EQ((*all)[0].reference, nullptr);
  EXPECT_EQ((*all)[0].refContext, TypeAlias::Target);
  EXPECT_EQ((*all)[1].reference, pet);
  EXPECT_EQ((*all)[1].refContext, TypeAlias::Owner);
}

TEST_F(ReferencesTest, GetRefMainMakesAndLinksTheReferencedMainController) {
  References::AddRef(*pet, npc, TypeAlias::Owner);
  // No controller exists for npc yet. GetRefMain makes one and binds it, so a later
  // ExistingMainController returns this same object.
  const auto main = References::GetRefMain<QuietMainController>(*pet, TypeAlias::Owner);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetEntity(), npc);
  EXPECT_EQ(EntityBindingsUtility::ExistingMainController(*npc), main);
}

TEST_F(ReferencesTest, MultiReferencesKeepEachEntityOnceInTheOrderAdded) {
  // An empty list does nothing and does not even add the component. GetMultiRefs, by contrast,
  // adds both the component and an empty set for the context, so reading can change the entity.
  References::AddMultiRefs(*hero, {}, TypeAlias::Owner);
  EXPECT_EQ(hero->Get<MultiReferencesComponent>(), nullptr);

  const auto owners = References::GetMultiRefs(*hero, TypeAlias::Owner);
  EXPECT_NE(hero->Get<MultiReferencesComponent>(), nullptr);
  EXPECT_TRUE(owners->Empty());

  platform::LogCapture log;
  // Pet comes twice: the second one is logged and skipped, which leaves pet, npc. Nothing is
  // replaced here, unlike with a second single reference.
  References::AddMultiRefs(*hero, {pet, npc, pet}, TypeAlias::Owner);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Уже есть связь с контекстом Owner между [NoBlueprint, Hero, Game] и "
                                                   "[NoBlueprint, Pet, Game] возможно это нормально"});
  // The set handed out before is the live one.
  EXPECT_EQ(owners->Items(), (std::vector<EntityId>{pet->Id(), npc->Id()}));

  // Ids are equal only when both guid and dimension are.
  const EntityPtr sameGuidElsewhere = AddedEntity(TypeAlias::Pet, appTemp);
  // Each dimension numbers its own entities, so the first one added to appTemp gets the same guid
  // as hero. The test stops here if that changes, because the count of 3 below would then prove
  // nothing about the dimension.
  ASSERT_EQ(sameGuidElsewhere->Guid(), hero->Guid());
  References::AddMultiRef(*hero, sameGuidElsewhere, TypeAlias::Owner);
  EXPECT_EQ(owners->Count(), 3u);

  // Removal closes the gap and keeps the order of the two ids that remain.
  References::RemoveMultiRef(*hero, pet, TypeAlias::Owner);
  EXPECT_EQ(owners->Items(), (std::vector<EntityId>{npc->Id(), sameGuidElsewhere->Id()}));
  References::RemoveAllMultiRefs(*hero, TypeAlias::Owner);
  EXPECT_TRUE(owners->Empty());
  References::RemoveAllMultiRefs(*hero, TypeAlias::Target);  // made when absent
  EXPECT_NE(hero->Get<MultiReferencesComponent>()->Find(TypeAlias::Target), nullptr);
}

// Saved sets are read back from outside input: an id whose entity is gone or is of another class
// is logged and left out, so no reader of the list meets a null.
TEST_F(ReferencesTest, MultiReferenceMainsSkipAndLogIdsWhoseEntityIsGoneOrOfAnotherClass) {
  const auto first = ECF::CreateWithNewEntity<QuietMainController>();
  const auto gone = ECF::CreateWithNewEntity<QuietMainController>();
  const EntityPtr other = AddedEntity(TypeAlias::Hero);
  const EntityPtr third = AddedEntity(TypeAlias::Npc);
  References::AddMultiRefs(*hero, {first->GetEntity(), gone->GetEntity(), other, third}, TypeAlias::Owner);
  // Read now, because the entity is destroyed before the expected message is built.
  const std::int32_t goneGuid = gone->GetEntity()->Guid();
  gone->Disable();
  gone->DestroyEntity();

  platform::LogCapture log;
  // Of the four ids, gone no longer resolves and other, added as a Hero, is of another class, so
  // each costs one error. The result closes up to first and third, so an index in it need not
  // match the index in the set.
  const auto mains = References::GetMultiRefsMains<QuietMainController>(*hero, TypeAlias::Owner);
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[0], "Can't find QuietMainController with guid " + std::to_string(goneGuid));
  EXPECT_NE(log.Errors()[1].find("не является типом QuietMainController"), std::string::npos) << log.Errors()[1];
  ASSERT_EQ(mains.size(), 2u);
  EXPECT_EQ(mains[0], first);
  EXPECT_EQ(mains[1]->GetEntity(), third);  // made and linked on the way
  EXPECT_EQ(EntityBindingsUtility::ExistingMainController(*third), mains[1]);
}

TEST_F(ReferencesTest, ObjectReferencesAreReplacedInPlaceAndNeverSaved) {
  const auto front = std::make_shared<Seat>(Seat{1});
  const auto back = std::make_shared<Seat>(Seat{9});
  References::AddObjectRef(*hero, front, "seat");
  References::AddObjectRef(*hero, std::make_shared<int>(5), "count");
  platform::LogCapture log;
  // Seat was added before count, so finding seat still at the front afterwards shows that it was
  // replaced where it stood.
  References::AddObjectRef(*hero, back, "seat");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Уже есть связь с контекстом seat между [NoBlueprint, Hero, Game] и " +
                                                   platform::TypeNameOf<Seat>() +
                                                   " возможно это нормально, связь заменена на новую"});
  EXPECT_EQ(References::GetObjectRef<Seat>(*hero, "seat"), back);
  EXPECT_EQ(hero->Get<ObjectReferences>()->References().front().context, "seat");
  EXPECT_EQ(References::GetObjectRef<Seat>(*hero, "Seat"), nullptr);  // compared exactly
  // An absent key gives null, but a key that holds another type throws: count holds an int, not a
  // Seat.
  EXPECT_THROW(References::GetObjectRef<Seat>(*hero, "count"), platform::InvalidCastException);

  log.Clear();
  References::ReplaceObjectRef(*hero, front, "seat");
  EXPECT_TRUE(log.Empty());
  EXPECT_EQ(References::GetObjectRef<Seat>(*hero, "seat"), front);

  // The clone gets the component but none of the objects in it.
  const auto copy = hero->Clone();
  ASSERT_NE(copy->Get<ObjectReferences>(), nullptr);
  EXPECT_TRUE(copy->Get<ObjectReferences>()->References().empty());

  References::RemoveObjectRef(*hero, "seat");
  EXPECT_EQ(References::GetObjectRef<Seat>(*hero, "seat"), nullptr);
  EXPECT_EQ(*References::GetObjectRef<int>(*hero, "count"), 5);
}

}  // namespace
}  // namespace core::testing
