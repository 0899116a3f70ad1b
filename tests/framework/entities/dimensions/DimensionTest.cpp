/*
 * Checks how a Dimension hands out guids, finds and drops entities, and writes and reads itself as
 * bytes. Most tests fill the live game dimension from the fixture, or build a record by hand with
 * EntityBody and DimensionBytes and load it through ReadDimension. The same builders serve as the
 * expected output of saving, so the byte layout is pinned from both sides. Guids come from a
 * counter that starts at 10000 and is saved with the entities, which is why the order of adds
 * decides the numbers expected below.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/RecordBytes.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/EntityManager.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/entities/LiveDimensions.h"

namespace core::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds an entity that belongs to no dimension yet. AddEntity gives it its guid, so tests can
// predict guids from the order of the AddEntity calls.
EntityPtr TypedEntity(TypeAlias type, const std::string& blueprint = "") {
  auto entity = std::make_shared<Entity>();
  entity->AddOrReplace(std::make_shared<TypeComponent>(type));
  if (!blueprint.empty()) entity->AddOrReplace(std::make_shared<BlueprintComponent>(blueprint));
  return entity;
}

using testsupport::RecordBytes;

// Reads under a Clone context, the same intention most tests save with. Exceptions from the reader
// pass through, which the refusal tests rely on.
std::shared_ptr<Dimension> ReadDimension(const Bytes& bytes) {
  BinaryReader reader(bytes);
  SerializationContext context = SerializationContext::Clone();
  return BinarySerializerRuntime::Deserialize<Dimension>(reader, &context);
}

// Keeps the order of the input, so comparing the result checks the order of entities as well as
// their presence.
std::vector<std::int32_t> GuidsOf(const std::vector<EntityPtr>& entities) {
  std::vector<std::int32_t> guids;
  for (const auto& entity : entities) guids.push_back(entity->Guid());
  return guids;
}

// The body of an entity of guid in Game with one TypeComponent, as the entity's record writes it.
Bytes EntityBody(std::int32_t guid, TypeAlias type, bool unique) {
  // Going through unsigned types keeps the shifts free of sign effects. The low byte comes first:
  // guid 10001 is 0x2711 and becomes 11 27 00 00.
  const auto g = static_cast<std::uint32_t>(guid);
  const auto t = static_cast<std::uint16_t>(type);
  return {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g >> 8), static_cast<std::uint8_t>(g >> 16),
          static_cast<std::uint8_t>(g >> 24), 0x1E, static_cast<std::uint8_t>(unique ? 1 : 0), 0xEF, 0x03, 0x1E, 0x01,
          0x88, 0x13, static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t >> 8)};
}

// A tagged Game dimension whose manager has the counter and the given entity bodies.
Bytes DimensionBytes(std::int32_t counter, std::int32_t count, const std::vector<Bytes>& bodies) {
  // The count is passed apart from the bodies so that a test can claim more entities than it
  // supplies. Bodies follow each other with no tag of their own; only the dimension (1000) and its
  // manager (1003) are tagged.
  BinaryWriter writer;
  writer.WriteUInt16(1000);
  writer.WriteByte(30);
  writer.WriteUInt16(1003);
  writer.WriteInt32(counter);
  writer.WriteInt32(count);
  for (const auto& body : bodies) writer.WriteBytes(body);
  return writer.TakeBytes();
}

class DimensionTest : public LiveDimensions {};

TEST_F(DimensionTest, GuidsStartAtTenThousandAndAreNeverReused) {
  const auto first = TypedEntity(TypeAlias::Npc);
  const auto second = TypedEntity(TypeAlias::Npc);
  const auto third = TypedEntity(TypeAlias::Npc);
  game->AddEntity(first);
  game->AddEntity(second);
  // Destroying guid 10000 must not free it: third gets 10002, and the counter then holds 10003,
  // the next guid to hand out.
  game->DestroyEntity(*first);
  game->AddEntity(third);
  EXPECT_EQ(GuidsOf(game->GetAllEntities()), (std::vector<std::int32_t>{10001, 10002}));
  EXPECT_EQ(third->GetDimensionName(), DimensionName::Game);
  EXPECT_EQ(game->Entities().EntityIdCounter(), 10003);
}

TEST_F(DimensionTest, LookupsAfterDestroyGiveNothing) {
  const auto entity = TypedEntity(TypeAlias::Npc, "villager");
  const auto other = TypedEntity(TypeAlias::Npc, "villager");
  game->AddEntity(entity);
  game->AddEntity(other);
  // The id is copied while the entity is still held, because the lookups below need its guid after
  // the destroy.
  const EntityId id = entity->Id();
  // Its type changes after it joined: it must still leave the list it was filed in.
  entity->AddOrReplace(std::make_shared<TypeComponent>(TypeAlias::Pet));
  game->DestroyEntity(*entity);

  EXPECT_EQ(game->GetEntityById(id.guid), nullptr);
  EXPECT_EQ(EntityBindingsUtility::Entity(id), nullptr);
  // Destroying by the current type would search the Pet list and leave a stale entry under Npc,
  // which this line would show.
  EXPECT_EQ(GuidsOf(game->GetEntitiesByType(TypeAlias::Npc)), std::vector<std::int32_t>{other->Guid()});
  EXPECT_TRUE(game->GetEntitiesByType(TypeAlias::Pet).empty());
  EXPECT_EQ(GuidsOf(game->GetAllEntities()), std::vector<std::int32_t>{other->Guid()});
  EXPECT_EQ(game->GetEntityByBlueprint("villager"), other);
  EXPECT_EQ(game->EntitiesCount(), 1);
  EXPECT_EQ(id.ToString(), "Game, 10000 (no entity)");

  // A look-alike that is not the held entity removes nothing.
  Entity stranger;
  // The stranger has the right guid but is another object, so a destroy that went by guid alone
  // would wrongly remove other.
  stranger.SetGuid(other->Guid());
  game->DestroyEntity(stranger);
  EXPECT_EQ(game->GetEntityById(other->Guid()), other);
}

TEST_F(DimensionTest, GuidLookupsHoldForGuidsOutOfOrderAndAfterDestroys) {
  // Stream order is adding order; the guids come in no order.
  const auto loaded = ReadDimension(DimensionBytes(10010, 4, {EntityBody(10005, TypeAlias::Npc, false),
                                                             EntityBody(10001, TypeAlias::Npc, false),
                                                             EntityBody(10007, TypeAlias::Pet, false),
                                                             EntityBody(10003, TypeAlias::Npc, false)}));
  // AddExistingEntity keeps the guid the entity brings, here 10002, which lies below the loaded
  // counter of 10010 and below guids already held.
  const auto added = TypedEntity(TypeAlias::Npc);
  added->SetGuid(10002);
  added->SetDimension(DimensionName::Game);
  loaded->AddExistingEntity(added);
  loaded->DestroyEntity(*loaded->GetEntityById(10001));
  loaded->DestroyEntity(*loaded->GetEntityById(10007));

  // Removal closes the gaps without reordering: 10005, 10001, 10007, 10003 loses its two middle
  // entries, and 10002 follows as the last added.
  EXPECT_EQ(GuidsOf(loaded->GetAllEntities()), (std::vector<std::int32_t>{10005, 10003, 10002}));
  for (const std::int32_t guid : {10005, 10003, 10002}) {
    const auto found = loaded->GetEntityById(guid);
    ASSERT_NE(found, nullptr) << guid;
    EXPECT_EQ(found->Guid(), guid);
  }
  // Two destroyed guids, one that falls between held guids, and the counter's own value, which has
  // not been handed out.
  for (const std::int32_t guid : {10001, 10007, 10004, 10010}) EXPECT_EQ(loaded->GetEntityById(guid), nullptr) << guid;
  // A second object with a held guid is refused, and the count shows that the failed add left
  // nothing behind.
  const auto twin = TypedEntity(TypeAlias::Npc);
  twin->SetGuid(10003);
  EXPECT_THROW(loaded->AddExistingEntity(twin), platform::DuplicateKeyException);
  EXPECT_EQ(loaded->EntitiesCount(), 3);
}

TEST_F(DimensionTest, UniqueEntitiesComeOnlyFromLoadedRecordsAndLeaveWhenDestroyed) {
  // An entity made in play is not marked unique, so the lookup by type finds nothing although a
  // Hero is present.
  const auto made = TypedEntity(TypeAlias::Hero);
  game->AddEntity(made);
  EXPECT_EQ(game->Entities().GetEntityByType(TypeAlias::Hero), nullptr);

  const auto loaded = ReadDimension(DimensionBytes(10002, 1, {EntityBody(10001, TypeAlias::Hero, true)}));
  const auto unique = loaded->Entities().GetEntityByType(TypeAlias::Hero);
  ASSERT_NE(unique, nullptr);
  EXPECT_TRUE(unique->IsUnique());
  loaded->DestroyEntity(*unique);
  EXPECT_EQ(loaded->Entities().GetEntityByType(TypeAlias::Hero), nullptr);

  // The guids differ, so the clash is between two unique entities of one type.
  EXPECT_THROW(ReadDimension(DimensionBytes(10003, 2, {EntityBody(10001, TypeAlias::Hero, true),
                                                       EntityBody(10002, TypeAlias::Hero, true)})),
               platform::DuplicateKeyException);
}

TEST_F(DimensionTest, SavedFormIsExact) {
  game->AddEntity(TypedEntity(TypeAlias::Npc));
  game->AddEntity(TypedEntity(TypeAlias::Npc));
  // The destroyed entity leaves no record, yet the counter is written as 10002 with a count of 1,
  // so the gap survives saving.
  game->DestroyEntity(*game->GetEntityById(10000));
  const Bytes expected = DimensionBytes(10002, 1, {EntityBody(10001, TypeAlias::Npc, false)});
  SerializationContext context = SerializationContext::Clone();
  EXPECT_EQ(RecordBytes(*game, &context), expected);
}

TEST_F(DimensionTest, SaveAndLoadKeepGuidsCounterAndDestroyedGaps) {
  // Gives guids 10000 (Npc), 10001 (Pet) and 10002 (Npc); the Pet is then destroyed to leave a gap
  // in the middle.
  for (int i = 0; i < 3; ++i) game->AddEntity(TypedEntity(i == 1 ? TypeAlias::Pet : TypeAlias::Npc));
  game->DestroyEntity(*game->GetEntityById(10001));

  SerializationContext context = SerializationContext::Clone();
  const Bytes saved = RecordBytes(*game, &context);
  const auto loaded = ReadDimension(saved);
  EXPECT_EQ(loaded->GetDimensionName(), DimensionName::Game);
  EXPECT_EQ(GuidsOf(loaded->GetAllEntities()), (std::vector<std::int32_t>{10000, 10002}));
  EXPECT_EQ(GuidsOf(loaded->GetEntitiesByType(TypeAlias::Npc)), (std::vector<std::int32_t>{10000, 10002}));
  EXPECT_EQ(loaded->GetEntityById(10001), nullptr);
  // Loading alone creates no main controllers.
  EXPECT_EQ(loaded->Bindings()->GetAllMainControllers().size(), 0u);
  EXPECT_EQ(RecordBytes(*loaded, &context), saved);

  const auto next = TypedEntity(TypeAlias::Npc);
  // The loaded dimension goes on from the saved counter: three adds from 10000 left it at 10003.
  loaded->AddEntity(next);
  EXPECT_EQ(next->Guid(), 10003);
}

TEST_F(DimensionTest, NamesSurviveAsOneByteAndTestIsNeverSaved) {
  for (const DimensionName name : {DimensionName::Application, DimensionName::AppTemp, DimensionName::Game,
                                   DimensionName::GameTemp}) {
    SCOPED_TRACE(static_cast<int>(name));
    const Dimension dimension(name);
    const Bytes bytes = RecordBytes(dimension);
    // Bytes 0 and 1 hold the 16-bit record tag, so the name is the third byte.
    EXPECT_EQ(bytes[2], static_cast<std::uint8_t>(name));
    EXPECT_EQ(ReadDimension(bytes)->GetDimensionName(), name);
  }
  EXPECT_THROW(RecordBytes(Dimension(DimensionName::Test)), platform::SerializationException);
}

TEST_F(DimensionTest, TypeListsAreCopiesAndKeepFirstAppearanceOrder) {
  EXPECT_TRUE(game->GetEntitiesByType(TypeAlias::Pet).empty());
  // The push goes into a returned copy, so the dimension must still be empty afterwards.
  game->GetEntitiesByType(TypeAlias::Pet).push_back(TypedEntity(TypeAlias::Pet));
  EXPECT_EQ(game->EntitiesCount(), 0);
  EXPECT_TRUE(game->GetEntitiesByType("Pet").empty());

  game->AddEntity(TypedEntity(TypeAlias::Npc));
  game->AddEntity(TypedEntity(TypeAlias::Hero));
  game->DestroyEntity(*game->GetEntityById(10000));
  // Npc stays in the list of types after its last entity is destroyed, so the type order does not
  // depend on what is still held.
  EXPECT_EQ(game->Entities().AllEntityTypes(), (std::vector<TypeAlias>{TypeAlias::Npc, TypeAlias::Hero}));
  EXPECT_EQ(GuidsOf(game->GetEntitiesByType("Hero")), std::vector<std::int32_t>{10001});
}

TEST_F(DimensionTest, CustomContextsFilterByType) {
  // Npc, Hero, Pet, Npc: filtered writing groups by type in the order the types first appeared.
  for (const TypeAlias type : {TypeAlias::Npc, TypeAlias::Hero, TypeAlias::Pet, TypeAlias::Npc})
    game->AddEntity(TypedEntity(type));

  // The four adds get guids 10000 to 10003 in order, so the Hero is 10001. Stripping keeps the
  // counter at 10004, and the result has bindings of its own.
  const auto stripped = Dimension::StripToTypes(*game, {TypeAlias::Hero});
  ASSERT_NE(stripped, nullptr);
  EXPECT_EQ(GuidsOf(stripped->GetAllEntities()), std::vector<std::int32_t>{10001});
  EXPECT_EQ(stripped->Entities().EntityIdCounter(), 10004);
  EXPECT_NE(stripped->Bindings(), game->Bindings());

  const auto excepted = Dimension::ExceptTypes(*game, {TypeAlias::Hero});
  ASSERT_NE(excepted, nullptr);
  // The two Npc entities come together before the Pet, so 10003 precedes 10002 although it was
  // added later.
  EXPECT_EQ(GuidsOf(excepted->GetAllEntities()), (std::vector<std::int32_t>{10000, 10003, 10002}));

  SerializationContext context = SerializationContext::Custom();
  context.SetAdditionalContext(EntityManager::CustomSaveFilter{{"StripToTypes", std::vector<TypeAlias>{TypeAlias::Pet}}});
  EXPECT_EQ(RecordBytes(*game, &context), DimensionBytes(10004, 1, {EntityBody(10002, TypeAlias::Pet, false)}));

  // The filter expects a vector of types under this name, so a string there fails as a cast while
  // writing. The same filter does no harm under Clone below, where all four entities are written.
  context.SetAdditionalContext(EntityManager::CustomSaveFilter{{"ExceptTypes", std::string("Hero")}});
  EXPECT_THROW(RecordBytes(*game, &context), platform::InvalidCastException);
  // Another intention ignores the filter.
  context.serializationIntention = SerializationIntention::Clone;
  EXPECT_EQ(ReadDimension(RecordBytes(*game, &context))->EntitiesCount(), 4);
}

TEST_F(DimensionTest, CurrentDimensionSwitch) {
  platform::LogCapture log;
  Dimension::SetTempDimension(gameTemp);
  EXPECT_EQ(Dimension::Current(), gameTemp);
  Dimension::RestorePrevious();
  EXPECT_EQ(Dimension::Current(), game);
  // The first restore used up the remembered dimension. A second one has nothing to go back to, so
  // it logs a single error and leaves the current dimension in place.
  Dimension::RestorePrevious();
  EXPECT_EQ(Dimension::Current(), game);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Предыдущее измерение не задано"});
}

TEST_F(DimensionTest, EntitiesByBlueprintCopiesAndText) {
  game->AddEntity(TypedEntity(TypeAlias::Npc, "Villager"));
  game->AddEntity(std::make_shared<Entity>());
  // The copy gets 10002 because the entity without components took 10001.
  const auto copy = game->CopyWithNewGuid(*game->GetEntityById(10000));
  EXPECT_EQ(copy->Guid(), 10002);
  EXPECT_EQ(copy->Type(), TypeAlias::Npc);
  EXPECT_EQ(game->GetEntityByBlueprint("Villager")->Guid(), 10000);
  EXPECT_EQ(game->GetEntityByBlueprint("villager"), nullptr);
  // The cast selects the creator overload, as a bare null pointer does not say which one is meant.
  // Both failed creations return null and add nothing, so the text below still counts three
  // entities.
  EXPECT_EQ(game->CreateEntity(static_cast<const IEntityCreator*>(nullptr)), nullptr);
  EXPECT_EQ(game->CreateEntity("no such blueprint"), nullptr);
  EXPECT_EQ(game->ToString(), "Game, 3 Entities");
}

TEST_F(DimensionTest, EntityWithUnsetTypeReadsBackUnderNone) {
  const auto entity = std::make_shared<Entity>();
  game->AddEntity(entity);
  // The type component arrives after the entity joined and holds no chosen type. Reading files the
  // entity under None, and saving again must give the same bytes.
  entity->AddOrReplace(std::make_shared<TypeComponent>());
  SerializationContext context = SerializationContext::Clone();
  const Bytes saved = RecordBytes(*game, &context);
  const auto loaded = ReadDimension(saved);
  EXPECT_EQ(GuidsOf(loaded->GetEntitiesByType(TypeAlias::None)), std::vector<std::int32_t>{10000});
  EXPECT_EQ(RecordBytes(*loaded, &context), saved);
}

// Hides the exception type behind a function, because EXPECT_THROW needs it at compile time while
// the cases of one table expect different types.
struct HostileCase {
  std::string name;
  Bytes bytes;
  std::function<void(const Bytes&)> expectThrow;
};

TEST_F(DimensionTest, HostileStreamsAreRefused) {
  // The argument is used only for its type through decltype; its message plays no part, so an
  // empty one will do.
  const auto refusedAs = [](auto exception) {
    return [](const Bytes& bytes) { EXPECT_THROW(ReadDimension(bytes), decltype(exception)); };
  };
  // The manager announces one entity but gets no body from the builder, as EntityBody can write
  // only a TypeComponent. The bytes below supply the body instead.
  Bytes initializedOverrun = DimensionBytes(10001, 1, {});
  // An entity whose store holds an InitializedComponent claiming 200 controllers in three bytes.
  for (const std::uint8_t byte : {0x10, 0x27, 0x00, 0x00, 0x1E, 0x00, 0xEF, 0x03, 0x1E, 0x01, 0x8B, 0x13, 0x01, 0x00,
                                  0x00, 0xC8, 0x01, 0x02, 0x03})
    initializedOverrun.push_back(byte);
  // Starts like a valid Game dimension, 1000 then 30, but carries tag 1001, an entity, where
  // DimensionBytes writes 1003.
  Bytes wrongRecord{0xE8, 0x03, 0x1E, 0xE9, 0x03};
  for (const std::uint8_t byte : EntityBody(1, TypeAlias::Npc, false)) wrongRecord.push_back(byte);

  // Each stream breaks one rule. The truncated entity, for example, has 10 bytes where a body from
  // EntityBody takes 14, and the oversized count comes with a single body behind it.
  const std::vector<HostileCase> cases{
      {"negative entity count", DimensionBytes(10000, -1, {}), refusedAs(platform::SerializationException(""))},
      {"count beyond the bytes left", DimensionBytes(10000, 0x7FFFFFFF, {EntityBody(1, TypeAlias::Npc, false)}),
       refusedAs(platform::EndOfStreamException(""))},
      {"truncated entity", DimensionBytes(10000, 1, {Bytes(10, 0)}), refusedAs(platform::SerializationException(""))},
      {"duplicate guid",
       DimensionBytes(10000, 2, {EntityBody(5, TypeAlias::Npc, false), EntityBody(5, TypeAlias::Pet, false)}),
       refusedAs(platform::DuplicateKeyException(""))},
      {"recorded controllers beyond the bytes left", initializedOverrun, refusedAs(platform::EndOfStreamException(""))},
      {"a dimension holding an entity instead of a manager", wrongRecord, refusedAs(platform::InvalidCastException(""))},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    testCase.expectThrow(testCase.bytes);
  }
}

}  // namespace
}  // namespace core::testing
