/*
 * Covers the entity as a container of components: its saved bytes, the order and growth of its
 * store, copying, typed access, and components read from a blueprint. Components are filed under
 * an alias and kept in ascending alias order, which the saved form depends on. Instance components
 * belong to the entity, while shared and static ones are found through the blueprint named in its
 * BlueprintComponent and the finder set in BlueprintLookup. The probe classes borrow existing
 * aliases: ProbeComponent answers to SaveInfoComponent, NamedProbeComponent to EquipmentBuff and
 * SharedSettingsProbe to BigNumbersSettingsComponent.
 */
#include <gtest/gtest.h>

#include "tests/support/RecordBytes.h"

#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityArgs.h"
#include "framework/entities/core/LockComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "tests/framework/entities/EntityTestComponents.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::CreatedProbe;
using testing::FakeBlueprint;
using testing::NamedProbeComponent;
using testing::ProbeComponent;
using testing::SharedSettingsProbe;

using testsupport::RecordBytes;

// Does not check that all bytes were used; callers that care compare the entity saved again.
std::shared_ptr<Entity> ReadEntity(const Bytes& bytes) {
  BinaryReader reader(bytes);
  return BinarySerializerRuntime::Deserialize<Entity>(reader, nullptr);
}

// Collects the aliases the components report themselves, in the order the store visits them, not
// the keys they are filed under.
std::vector<TypeAlias> AliasesOf(const Entity& entity) {
  std::vector<TypeAlias> aliases;
  entity.ForEachComponent([&](const ComponentPtr& component) { aliases.push_back(component->GetTypeAlias()); });
  return aliases;
}

class EntityTest : public ::testing::Test {
 protected:
  // A test's finder may capture its local variables by reference, so it must be gone before the
  // next test runs.
  void TearDown() override { BlueprintLookup::SetFinder(nullptr); }
};

TEST_F(EntityTest, NewEntityIsEmpty) {
  const Entity entity;
  EXPECT_EQ(entity.Guid(), 0);
  EXPECT_EQ(entity.GetDimensionName(), DimensionName::None);
  EXPECT_EQ(entity.Type(), TypeAlias::None);
  EXPECT_FALSE(entity.BlueprintId().has_value());
  EXPECT_EQ(entity.Components().Size(), 0);
  // An entity starts with room for 30 components, and this number is visible in saved data because
  // the capacity is written too.
  EXPECT_EQ(entity.Components().Capacity(), 30);
  // The text holds blueprint, type and dimension; without a BlueprintComponent the first part
  // reads NoBlueprint.
  EXPECT_EQ(entity.ToString(), "[NoBlueprint, None, None]");
}

TEST_F(EntityTest, SavedFormIsGolden) {
  Entity entity;
  entity.SetGuid(10000);
  entity.SetDimension(DimensionName::Game);
  // Added before the TypeComponent but written after it, since 5001 sorts behind 5000.
  entity.AddOrReplace(std::make_shared<BlueprintComponent>("bp"));
  entity.AddOrReplace(std::make_shared<TypeComponent>(TypeAlias::Hero));
  // Numbers are stored low byte first: 0x03E9 is the entity tag 1001 and 0x2710 the guid 10000.
  // Changing a byte here means that saves already written no longer match.
  const Bytes expected{0xE9, 0x03, 0x10, 0x27, 0x00, 0x00, 0x1E, 0x00,  // entity, guid, Game, not unique
                       0xEF, 0x03, 0x1E, 0x02,                          // store: capacity 30, two components
                       0x88, 0x13, 0x14, 0x27,                          // TypeComponent: Hero
                       0x89, 0x13, 0x02, 'b', 'p'};                     // BlueprintComponent: "bp"
  EXPECT_EQ(RecordBytes(entity), expected);
  EXPECT_EQ(entity.ToString(), "[bp, Hero, Game]");

  const auto loaded = ReadEntity(expected);
  EXPECT_EQ(loaded->Guid(), 10000);
  EXPECT_EQ(loaded->GetDimensionName(), DimensionName::Game);
  EXPECT_EQ(loaded->Type(), TypeAlias::Hero);
  // Saving the loaded entity must give the same bytes again, including the capacity.
  EXPECT_EQ(RecordBytes(*loaded), expected);
}

TEST_F(EntityTest, OtherRecordsAreGolden) {
  LockComponent lock;
  lock.lockSource = EntityId(10000, DimensionName::Game);
  EntityArgs args;
  // The nested id keeps its own class tag, so the saved args show two tags in a row, 0x03EC and
  // then 0x03EA.
  args.target = EntityId(7, DimensionName::Application);
  struct Case {
    const char* name;
    const IBinarySerializable* record;
    Bytes bytes;
  };
  const EntityId id(5, DimensionName::GameTemp);
  const TypeComponent type(TypeAlias::Npc);
  // An empty name is still written, as a length byte of 0 after the tag.
  const BlueprintComponent blueprint("");
  const ComponentsStructure empty(0);
  const Case cases[] = {
      {"entity id", &id, {0xEA, 0x03, 0x05, 0x00, 0x00, 0x00, 0x23}},
      {"entity args", &args, {0xEC, 0x03, 0xEA, 0x03, 0x07, 0x00, 0x00, 0x00, 0x0A}},
      {"lock", &lock, {0x98, 0x13, 0xEA, 0x03, 0x10, 0x27, 0x00, 0x00, 0x1E}},
      {"type", &type, {0x88, 0x13, 0x13, 0x27}},
      {"empty blueprint name", &blueprint, {0x89, 0x13, 0x00}},
      {"empty store", &empty, {0xEF, 0x03, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordBytes(*c.record), c.bytes) << c.name;
    BinaryReader reader(c.bytes);
    // No type is given: the tag at the start of the bytes decides which class is made, so this
    // also checks that all these classes are registered. Saving the result must reproduce the
    // input.
    const auto back = BinarySerializerRuntime::Deserialize(reader, nullptr);
    EXPECT_TRUE(reader.AtEnd()) << c.name;
    EXPECT_EQ(RecordBytes(*std::dynamic_pointer_cast<IBinarySerializable>(back)), c.bytes) << c.name;
  }
}

// Sorting by alias gives 5000, 5001, 5039, 20076 for components added in the order 20076, 5001,
// 5039, 5000.
TEST_F(EntityTest, ComponentsKeepAliasOrderWhateverTheInsertOrder) {
  Entity entity;
  entity.AddInstanceComponent<NamedProbeComponent>();  // 20076
  entity.AddInstanceComponent<BlueprintComponent>();   // 5001
  entity.AddInstanceComponent<ProbeComponent>();       // 5039
  entity.AddInstanceComponent<TypeComponent>();        // 5000
  EXPECT_EQ(AliasesOf(entity), (std::vector<TypeAlias>{TypeAlias::TypeComponent, TypeAlias::BlueprintComponent,
                                                       TypeAlias::SaveInfoComponent, TypeAlias::EquipmentBuff}));
}

TEST_F(EntityTest, StoreGrowsByDoublingAndSavesItsCapacity) {
  struct Case {
    int initialCapacity;
    int components;
    int expectedCapacity;
  };
  // An empty store first grows to 4, and from there a full one doubles: five components starting
  // from 0 go 4, then 8. From 30, the 31st component makes it 60, the 61st 120 and the 121st 240,
  // while the 30th still fits.
  const Case cases[] = {{0, 1, 4}, {0, 5, 8}, {30, 30, 30}, {30, 31, 60}, {30, 61, 120}, {30, 121, 240}};
  for (const auto& c : cases) {
    Entity entity(c.initialCapacity);
    // The keys 30000 + i are distinct, so one class can be added many times without a duplicate
    // alias.
    for (int i = 0; i < c.components; ++i)
      entity.AddInstanceComponent(static_cast<TypeAlias>(30000 + i), std::make_shared<ProbeComponent>(i));
    EXPECT_EQ(entity.Components().Capacity(), c.expectedCapacity) << c.initialCapacity << "+" << c.components;
    EXPECT_EQ(entity.Components().Size(), c.components);
  }

  // Every insertion path grows a full store: the typed add and the replace.
  Entity full(1);
  full.AddOrReplace(std::make_shared<TypeComponent>(TypeAlias::Hero));
  // The store of one place is full, so this add doubles it to 2; the third component below finds
  // it full again and makes it 4.
  full.GetOrAdd<ProbeComponent>(3);
  EXPECT_EQ(full.Components().Capacity(), 2);
  full.AddOrReplace(std::make_shared<NamedProbeComponent>("x"));
  EXPECT_EQ(full.Components().Capacity(), 4);

  Entity saved;
  saved.AddInstanceComponent<TypeComponent>();
  saved.AddInstanceComponent<ProbeComponent>();
  saved.AddInstanceComponent<NamedProbeComponent>();
  const Bytes bytes = RecordBytes(saved);
  // The entity header takes 8 bytes and the store tag 2, so index 10 holds the capacity, 30, and
  // index 11 the count, 3.
  EXPECT_EQ(bytes[10], 0x1E);
  EXPECT_EQ(bytes[11], 0x03);
  // The loaded store keeps the capacity 4 from the saved bytes, though it has just three
  // components.
  EXPECT_EQ(ReadEntity(RecordBytes(full))->Components().Capacity(), 4);
}

TEST_F(EntityTest, StoreTooLargeForItsBytesIsRefusedBeforeWriting) {
  Entity entity(30);
  // unused
  for (int i = 0; i < 241; ++i)
    entity.AddInstanceComponent(static_cast<TypeAlias>(30000 + i), std::make_shared<ProbeComponent>(i));
  // Starting at 30, 241 components grow the store to 60, 120, 240 and then 480. The count would
  // still fit its byte, but the capacity does not.
  BinaryWriter writer;
  EXPECT_THROW(BinarySerializerRuntime::Serialize(entity.Components(), writer, nullptr), platform::SerializationException);
}

TEST_F(EntityTest, ReplaceKeepsThePlaceAndAddRefusesADuplicate) {
  Entity entity;
  const auto first = entity.AddInstanceComponent<ProbeComponent>();
  entity.AddInstanceComponent<TypeComponent>();
  entity.AddInstanceComponent<NamedProbeComponent>();

  // The refused add leaves the store as it was: the first component is still there and the size is
  // still 3.
  EXPECT_THROW(entity.AddInstanceComponent<ProbeComponent>(), platform::ArgumentOutOfRangeException);
  EXPECT_EQ(entity.Get<ProbeComponent>(), first);
  EXPECT_EQ(entity.Components().Size(), 3);

  const auto replacement = std::make_shared<ProbeComponent>(9);
  // Unlike the plain add, this accepts an occupied alias. The new object takes index 1, between
  // the aliases 5000 and 20076, and the size does not change.
  entity.AddOrReplace(replacement);
  EXPECT_EQ(entity.Get<ProbeComponent>(), replacement);
  EXPECT_EQ(entity.Components().Size(), 3);
  EXPECT_EQ(entity.Components().AliasAt(1), TypeAlias::SaveInfoComponent);
}

// The copy takes over guid and dimension and gets component objects of its own, so neither
// changing a value nor adding a component there shows in the source.
TEST_F(EntityTest, CloneIsIndependent) {
  Entity entity;
  entity.SetGuid(12);
  entity.SetDimension(DimensionName::Application);
  entity.AddInstanceComponent<ProbeComponent>()->value = 4;

  const auto copy = entity.Clone();
  EXPECT_EQ(copy->Guid(), 12);
  EXPECT_EQ(copy->GetDimensionName(), DimensionName::Application);
  copy->Get<ProbeComponent>()->value = 99;
  copy->AddInstanceComponent<TypeComponent>();
  EXPECT_EQ(entity.Get<ProbeComponent>()->value, 4);
  EXPECT_FALSE(entity.HasInstanceComponent(TypeAlias::TypeComponent));
}

TEST_F(EntityTest, CopiesFromAnotherEntity) {
  Entity source;
  source.AddInstanceComponent<ProbeComponent>()->value = 5;
  Entity target;

  // Without a source, or with a source that lacks the alias, the call does nothing and does not
  // raise.
  target.AddOrReplaceCopy(TypeAlias::SaveInfoComponent, nullptr);
  target.AddOrReplaceCopy(TypeAlias::EquipmentBuff, &source);
  EXPECT_EQ(target.Components().Size(), 0);

  target.AddOrReplaceCopy(TypeAlias::SaveInfoComponent, &source);
  // Changing the target's component leaves the source at 5, so a copy was stored and not the
  // shared pointer.
  target.Get<ProbeComponent>()->value = 6;
  EXPECT_EQ(source.Get<ProbeComponent>()->value, 5);

  Entity other;
  // The alias is absent on other, so it is copied from the source and returned.
  EXPECT_EQ(other.GetOrCopyFrom<ProbeComponent>(TypeAlias::SaveInfoComponent, source)->value, 5);
  try {
    // Neither entity has this component. Here a missing source component raises, unlike in
    // AddOrReplaceCopy, and the message names the class, then the target, then the source.
    other.GetOrCopyFrom<NamedProbeComponent>(TypeAlias::EquipmentBuff, source);
    FAIL();
  } catch (const platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(),
                 "core::testing::NamedProbeComponent – нет такого компонента для копирования на [NoBlueprint, None, "
                 "None] с [NoBlueprint, None, None]");
  }
  // The failed request left nothing behind; just the copied ProbeComponent is stored.
  EXPECT_EQ(other.Components().Size(), 1);
}

TEST_F(EntityTest, TruncatedRecordFailsCleanly) {
  Entity entity;
  entity.SetGuid(3);
  entity.AddOrReplace(std::make_shared<TypeComponent>(TypeAlias::Hero));
  entity.AddOrReplace(std::make_shared<NamedProbeComponent>("name"));
  const Bytes bytes = RecordBytes(entity);
  // Cuts the record at each possible length, from no bytes at all to one byte short, so the end of
  // data falls inside every field once. Each cut must raise the same kind of exception.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(ReadEntity(prefix), platform::SerializationException) << length;
  }
}

TEST_F(EntityTest, MalformedStoresAreRefused) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // In turn: capacity 1 with count 2; an entity id (tag 0x03EA) where a component belongs; 5001
  // ahead of 5000; and 5001 twice. The last two keep to the rule that aliases strictly ascend in a
  // saved store.
  const Case cases[] = {
      {"count above capacity", {0xEF, 0x03, 0x01, 0x02}},
      {"record that is no component", {0xEF, 0x03, 0x02, 0x01, 0xEA, 0x03, 0x01, 0x00, 0x00, 0x00, 0x0A}},
      {"aliases out of order", {0xEF, 0x03, 0x02, 0x02, 0x89, 0x13, 0x00, 0x88, 0x13, 0x14, 0x27}},
      {"repeated alias", {0xEF, 0x03, 0x02, 0x02, 0x89, 0x13, 0x00, 0x89, 0x13, 0x00}},
  };
  for (const auto& c : cases) {
    BinaryReader reader(c.bytes);
    EXPECT_THROW(BinarySerializerRuntime::Deserialize(reader, nullptr), platform::SerializationException) << c.name;
  }
}

TEST_F(EntityTest, TypedAccessorsOnPresentAndAbsentComponents) {
  Entity entity;
  // Get on an absent component answers null and does not create it, as the size of 0 confirms.
  EXPECT_EQ(entity.Get<ProbeComponent>(), nullptr);
  EXPECT_EQ(entity.Components().Size(), 0);

  const auto added = entity.GetOrAdd<ProbeComponent>();
  EXPECT_EQ(entity.GetOrAdd<ProbeComponent>(), added);
  EXPECT_EQ(entity.Components().Size(), 1);

  const auto named = entity.GetOrAdd<NamedProbeComponent>("first");
  // Constructor arguments count only when the component has to be made; "second" is ignored
  // because one already exists.
  EXPECT_EQ(entity.GetOrAdd<NamedProbeComponent>("second")->name, "first");
  EXPECT_EQ(named->name, "first");

  // A component of another class under the alias is an invalid cast, and nothing changes.
  entity.AddInstanceComponent(TypeAlias::TypeComponent, std::make_shared<ProbeComponent>());
  EXPECT_THROW(entity.Get<TypeComponent>(), platform::InvalidCastException);
  // The three are the two probes and the ProbeComponent filed under TypeComponent, which the
  // failed cast left in place.
  EXPECT_EQ(entity.Components().Size(), 3);

  const auto created = entity.GetOrAddCreated<CreatedProbe>();
  EXPECT_EQ(created->createdCalls, 1);
  // The second call finds the component already there and does not run the creation step again, so
  // the counter stays at 1.
  EXPECT_EQ(entity.GetOrAddCreated<CreatedProbe>()->createdCalls, 1);
}

TEST_F(EntityTest, OwnerOfACreatedComponentIsTheEntity) {
  // The entity has to be held by a shared_ptr here, because the component refers back to its owner
  // through a weak pointer that is locked below.
  auto entity = std::make_shared<Entity>();
  const auto created = entity->GetOrAddCreated<CreatedProbe>();
  EXPECT_EQ(created->owner.lock(), entity);
}

// Shared components are read from the blueprint, whatever the entity itself stores. The finder
// counts its calls, which shows when an entity caches the blueprint it found.
TEST_F(EntityTest, ReadOnlyComponentsComeFromTheBlueprint) {
  auto blueprint = std::make_shared<FakeBlueprint>();
  auto shared = std::make_shared<SharedSettingsProbe>();
  blueprint->components = {shared, std::make_shared<ProbeComponent>(40)};
  int lookups = 0;
  BlueprintLookup::SetFinder([&](const std::string& id) -> std::shared_ptr<const IEntityBlueprint> {
    ++lookups;
    return id == "person" ? blueprint : nullptr;
  });

  Entity orphan;
  // The entity stores this shared component itself, yet it is not reported: without a blueprint
  // name there is nowhere to read it from, and no lookup is made.
  orphan.AddInstanceComponent(TypeAlias::BigNumbersSettingsComponent, std::make_shared<SharedSettingsProbe>());
  EXPECT_EQ(orphan.GetShared<SharedSettingsProbe>(), nullptr);
  EXPECT_FALSE(orphan.HasComponent(TypeAlias::BigNumbersSettingsComponent));
  EXPECT_EQ(lookups, 0);

  Entity first;
  first.AddInstanceComponent<BlueprintComponent>()->blueprintName = "person";
  Entity second;
  second.AddInstanceComponent<BlueprintComponent>()->blueprintName = "person";
  EXPECT_EQ(first.GetShared<SharedSettingsProbe>(), shared);
  EXPECT_EQ(second.GetComponent<SharedSettingsProbe>(), shared);
  EXPECT_TRUE(first.HasComponent(TypeAlias::BigNumbersSettingsComponent));
  // This component is not a read-only one, but the blueprint's version can still be read. The
  // entity does not gain an instance by it, so GetInstanceComponent answers null.
  EXPECT_EQ(first.GetFromBlueprint<ProbeComponent>()->value, 40);
  EXPECT_EQ(first.GetStaticComponent<ProbeComponent>()->value, 40);
  EXPECT_EQ(first.GetInstanceComponent<ProbeComponent>(), nullptr);
  // One lookup for each entity; first asks its blueprint several times and reuses the one it
  // found.
  EXPECT_EQ(lookups, 2);

  Entity lost;
  lost.AddInstanceComponent<BlueprintComponent>()->blueprintName = "nowhere";
  EXPECT_EQ(lost.Blueprint(), nullptr);
  EXPECT_EQ(lost.GetStaticComponent(TypeAlias::SaveInfoComponent), nullptr);
  EXPECT_EQ(lost.Blueprint(), nullptr);
  // A blueprint that was not found is not cached, so each of the three calls on lost searches
  // again: 2 + 3 = 5.
  EXPECT_EQ(lookups, 5);
}

TEST_F(EntityTest, LockAndTypeRules) {
  Entity entity;
  EXPECT_FALSE(entity.IsLocked());
  const auto lock = entity.GetOrAdd<LockComponent>();
  // The component alone does not lock the entity; its lockSource must also be a non-empty id.
  EXPECT_FALSE(entity.IsLocked());
  lock->lockSource = EntityId(10000, DimensionName::Game);
  EXPECT_TRUE(entity.IsLocked());

  entity.AddInstanceComponent<TypeComponent>();
  try {
    // A TypeComponent without a set alias raises, whereas an entity with no TypeComponent at all
    // answers None.
    entity.Type();
    FAIL();
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Не задан TypeAlias");
  }
  try {
    Entity().GetMainUiItem();
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Нет главного Ui элемента для None");
  }
}

TEST_F(EntityTest, IdentityNumbers) {
  Entity entity;
  entity.SetGuid(5);
  entity.SetDimension(DimensionName::Game);
  // The sum is 3000000005, beyond the signed 32-bit range, so it wraps to 3000000005 - 4294967296
  // = -1294967291. Unsigned arithmetic makes the overflow well defined, and callers must expect
  // negative ids.
  EXPECT_EQ(entity.GlobalId(), static_cast<std::int32_t>(5u + 30u * 100000000u));
  EXPECT_LT(entity.GlobalId(), 0);
  EXPECT_EQ(entity.Id(), EntityId(5, DimensionName::Game));
}

TEST(EntityIdTest, EqualityHashAndText) {
  const EntityId id(5, DimensionName::Game);
  EXPECT_EQ(id, EntityId(5, DimensionName::Game));
  EXPECT_NE(id, EntityId(5, DimensionName::GameTemp));
  EXPECT_NE(id, EntityId(6, DimensionName::Game));
  // Gives 30000005. The factor for the dimension is 1000000 here and 100000000 in GlobalId, so the
  // two numbers are not interchangeable.
  EXPECT_EQ(id.GetHashCode(), 5 + 30 * 1000000);
  // The std::hash specialization must agree with GetHashCode, including the cast to size_t.
  EXPECT_EQ(std::hash<EntityId>()(id), static_cast<std::size_t>(id.GetHashCode()));
  EXPECT_TRUE(EntityId().IsEmpty());
  EXPECT_EQ(EntityId().ToString(), "None, 0");
}

}  // namespace
}  // namespace core
