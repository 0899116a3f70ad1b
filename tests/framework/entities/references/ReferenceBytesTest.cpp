/*
 * Pins the saved form of the reference components byte by byte, then feeds damaged bytes to the
 * readers and checks which exception each kind of damage raises. Expected records are joined from
 * short literals and GameId pieces, compared with what the components write, and read back to be
 * written again. The last test takes whole entities through a save and load of their dimension and
 * follows their references and locks on the loaded side. A changed literal here means a changed
 * save format.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/RecordBytes.h"

#include "framework/entities/core/LockComponent.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "framework/entities/references/ObjectReferences.h"
#include "framework/entities/references/ReferencesComponent.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;
using References = EntityReferenceUtility;

// A tagged EntityId of the Game dimension.
Bytes GameId(std::uint8_t guidLow, std::uint8_t guidHigh) { return {0xEA, 0x03, guidLow, guidHigh, 0x00, 0x00, 0x1E}; }

Bytes Joined(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Members are initialised in declaration order, which fixes the guids given beside them.
// Reordering them, or adding an entity ahead of them, would break the byte literals below.
class ReferenceBytesTest : public WorldWithBrokers {
 public:
  EntityPtr hero = AddedEntity(TypeAlias::Hero);  // guid 10000: 10 27
  EntityPtr npc = AddedEntity(TypeAlias::Npc);    // guid 10001: 11 27
  EntityPtr pet = AddedEntity(TypeAlias::Pet);    // guid 10002: 12 27
};

TEST_F(ReferenceBytesTest, ReferenceComponentsHaveTheirExactBytes) {
  const ReferencesComponent empty;
  EXPECT_EQ(RecordBytes(empty), (Bytes{0x8C, 0x13, 0x00}));

  References::AddRef(*hero, npc, TypeAlias::Target);
  References::AddRef(*hero, pet, TypeAlias::Invoker);
  // The third byte is the number of references, here 2, and the entries follow in the order they
  // were added.
  const Bytes single = Joined({{0x8C, 0x13, 0x02}, {0xED, 0x03, 0xF7, 0x03}, GameId(0x11, 0x27), {0xED, 0x03, 0xFA, 0x03},
                               GameId(0x12, 0x27)});
  EXPECT_EQ(RecordBytes(*hero->Get<ReferencesComponent>()), single);

  References::AddMultiRefs(*hero, {pet, npc}, TypeAlias::Owner);
  // Called for its side effect: it adds an empty set under Target, which is saved as well, as a
  // context with a count of zero.
  References::GetMultiRefs(*hero, TypeAlias::Target);
  const Bytes multi = Joined({{0x8D, 0x13, 0x02, 0x00, 0x00, 0x00},
                              {0xFB, 0x03, 0x02, 0x00, 0x00, 0x00},
                              GameId(0x12, 0x27),
                              GameId(0x11, 0x27),
                              {0xF7, 0x03, 0x00, 0x00, 0x00, 0x00}});
  EXPECT_EQ(RecordBytes(*hero->Get<MultiReferencesComponent>()), multi);

  // The component still writes its own alias, but neither the int nor its key reaches the bytes.
  References::AddObjectRef(*hero, std::make_shared<int>(1), "anything");
  EXPECT_EQ(RecordBytes(*hero->Get<ObjectReferences>()), (Bytes{0x8E, 0x13}));

  // Read back, each writes the same bytes again.
  EXPECT_EQ(RecordBytes(*ReadRecord<ReferencesComponent>(single)), single);
  EXPECT_EQ(RecordBytes(*ReadRecord<MultiReferencesComponent>(multi)), multi);
  // Equal bytes alone do not show that the fields were filled correctly, so the second entry is
  // also checked by value.
  const auto references = ReadRecord<ReferencesComponent>(single);
  ASSERT_EQ(references->references.size(), 2u);
  EXPECT_EQ(references->references[1].context, TypeAlias::Invoker);
  EXPECT_EQ(references->references[1].entityId, pet->Id());
}

TEST_F(ReferenceBytesTest, MoreThan255SingleReferencesAreRefusedBeforeAnythingIsWritten) {
  ReferencesComponent full;
  // Fills the vector directly, because AddRef would replace the entry under a repeated context and
  // never get past one. The count takes a single byte, so 255, or 0xFF, is the most that fits.
  full.references.assign(255, EntityReference(*npc, TypeAlias::Target));
  const Bytes bytes = RecordBytes(full);
  EXPECT_EQ(bytes[2], 0xFF);
  EXPECT_EQ(ReadRecord<ReferencesComponent>(bytes)->references.size(), 255u);

  // The 256th entry no longer fits the count byte. The size is checked ahead of the first write,
  // so the writer stays empty and no partial record is left behind.
  full.references.emplace_back(*pet, TypeAlias::Owner);
  BinaryWriter writer;
  EXPECT_THROW(full.SaveBinary(writer, nullptr), platform::SerializationException);
  EXPECT_TRUE(writer.TakeBytes().empty());
  // And so is the entity that holds them.
  hero->AddOrReplace(std::make_shared<ReferencesComponent>(full));
  // Cloning an entity saves its components, so it meets the same limit.
  EXPECT_THROW(hero->Clone(), platform::SerializationException);
}

// The component type is a template argument and cannot be stored in a table, so multi tells the
// loop which of the two reads to run.
struct MalformedCase {
  std::string name;
  Bytes bytes;
  bool multi;
};

TEST_F(ReferenceBytesTest, MalformedReferenceBytesRaise) {
  // In these cases a count or an id promises more than the bytes can give. The negative one is
  // four 0xFF bytes, which make -1 as a signed 32-bit count.
  const std::vector<MalformedCase> serializationErrors{
      {"count beyond the bytes", {0x8C, 0x13, 0x05, 0xED, 0x03}, false},
      {"truncated id", Joined({{0x8C, 0x13, 0x01, 0xED, 0x03, 0xF7, 0x03}, {0xEA, 0x03, 0x10}}), false},
      {"negative context count", {0x8D, 0x13, 0xFF, 0xFF, 0xFF, 0xFF}, true},
      {"id count beyond the bytes", {0x8D, 0x13, 0x01, 0x00, 0x00, 0x00, 0xFB, 0x03, 0x00, 0x00, 0x01, 0x00}, true},
  };
  for (const auto& c : serializationErrors) {
    SCOPED_TRACE(c.name);
    if (c.multi)
      EXPECT_THROW(ReadRecord<MultiReferencesComponent>(c.bytes), platform::SerializationException);
    else
      EXPECT_THROW(ReadRecord<ReferencesComponent>(c.bytes), platform::SerializationException);
  }

  // The second record of a reference must be an id.
  const Bytes notAnId = {0xED, 0x03, 0xF7, 0x03, 0xED, 0x03, 0xF7, 0x03, 0xEA, 0x03, 0x10, 0x27, 0x00, 0x00, 0x1E};
  // What follows the context is a complete reference, so its alias is known and the failure is one
  // of type. That is why it raises a cast error, while the unknown and the zero alias below raise
  // serialization errors.
  EXPECT_THROW(ReadRecord<EntityReference>(notAnId), platform::InvalidCastException);
  // Nor an unknown alias or none, read in place of the id.
  EXPECT_THROW(ReadRecord<EntityReference>({0xED, 0x03, 0xF7, 0x03, 0x39, 0x30, 0x10, 0x27, 0x00, 0x00, 0x1E}),
               platform::SerializationException);
  EXPECT_THROW(ReadRecord<EntityReference>({0xED, 0x03, 0xF7, 0x03, 0x00, 0x00, 0x10, 0x27, 0x00, 0x00, 0x1E}),
               platform::SerializationException);

  // Both entries name the same context with an empty set. Even with no ids at stake the second one
  // is refused, not merged.
  const Bytes twice = Joined({{0x8D, 0x13, 0x02, 0x00, 0x00, 0x00},
                              {0xFB, 0x03, 0x00, 0x00, 0x00, 0x00},
                              {0xFB, 0x03, 0x00, 0x00, 0x00, 0x00}});
  EXPECT_THROW(ReadRecord<MultiReferencesComponent>(twice), platform::DuplicateKeyException);
}

TEST_F(ReferenceBytesTest, ReferencesAndLocksAreFollowedAcrossASaveAndLoad) {
  References::AddRef(*hero, npc, TypeAlias::Target);
  // Hero points at an entity made after it and pet at one made before it, so loading has to handle
  // both directions.
  References::AddRef(*pet, hero, TypeAlias::Owner);
  References::AddMultiRefs(*hero, {pet, npc}, TypeAlias::Owner);
  References::Lock(*npc, hero);

  const Bytes saved = BinarySerializerRuntime::GetBytes({game.get()});
  game = BinarySerializerRuntime::LoadFromBytes<Dimension>(saved);
  // The loaded dimension takes the old one's place, in the fixture and as the current one, before
  // any reference is resolved.
  Dimension::SetCurrent(game);
  // Compared ahead of the lookups below, since GetMultiRefs can add an empty set and so change the
  // bytes.
  EXPECT_EQ(BinarySerializerRuntime::GetBytes({game.get()}), saved);

  const EntityPtr loadedHero = game->GetEntityById(hero->Guid());
  const EntityPtr loadedNpc = game->GetEntityById(npc->Guid());
  const EntityPtr loadedPet = game->GetEntityById(pet->Guid());
  ASSERT_TRUE(loadedHero && loadedNpc && loadedPet);
  // Makes sure that the checks below look at loaded objects and not at those from before the save.
  ASSERT_NE(loadedHero, hero);
  EXPECT_EQ(References::GetRef(*loadedHero, TypeAlias::Target), loadedNpc);
  EXPECT_EQ(References::GetRef(*loadedPet, TypeAlias::Owner), loadedHero);
  EXPECT_EQ(References::GetMultiRefs(*loadedHero, TypeAlias::Owner)->Items(),
            (std::vector<EntityId>{loadedPet->Id(), loadedNpc->Id()}));
  EXPECT_TRUE(loadedNpc->IsLocked());
  EXPECT_EQ(loadedNpc->Get<LockComponent>()->lockSource, loadedHero->Id());
}

}  // namespace
}  // namespace core::testing
