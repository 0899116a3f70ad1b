/*
 * Tries to save each kind of record that holds an entity id whose dimension does not fit one byte,
 * and expects a SerializationException from all of them. A table of factories supplies the
 * records, so the loop at the end runs the same check on every one. The final expectation covers
 * the other side of the limit, 255, which must still be written.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityArgs.h"
#include "framework/entities/core/LockComponent.h"
#include "framework/entities/references/EntityPick.h"
#include "framework/entities/references/EntityReference.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "framework/entities/references/ReferencesComponent.h"
#include "platform/core/Exceptions.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using testsupport::RecordBytes;

// The Test dimension (1000) has no one-byte form: its entities and every id pointing into it would
// read back as dimension 232. Each record that holds an id refuses to be saved instead.
TEST(DimensionByteTest, RecordsHoldingAnIdOutsideTheByteAreNotSaved) {
  // The guid is an ordinary one, so the dimension alone is the reason for refusal: 1000 cut to a
  // byte would be 1000 - 3 * 256 = 232.
  const EntityId outside(10000, DimensionName::Test);
  // A case stores a factory, not a record, so a record is built when its turn comes. The factories
  // capture the id by reference and must not outlive this test body.
  struct Case {
    std::string name;
    std::function<std::shared_ptr<IBinarySerializable>()> make;
  };
  const std::vector<Case> cases{
      {"EntityId", [&] { return std::make_shared<EntityId>(outside); }},
      {"Entity",
       [&] {
         auto entity = std::make_shared<Entity>();
         entity->SetGuid(outside.guid);
         entity->SetDimension(outside.dimensionName);
         return entity;
       }},
      {"LockComponent",
       [&] {
         auto lock = std::make_shared<LockComponent>();
         lock->lockSource = outside;
         return lock;
       }},
      {"EntityReference",
       [&] {
         auto reference = std::make_shared<EntityReference>();
         reference->context = TypeAlias::Owner;
         reference->entityId = outside;
         return reference;
       }},
      {"ReferencesComponent",
       [&] {
         auto references = std::make_shared<ReferencesComponent>();
         EntityReference reference;
         reference.context = TypeAlias::Owner;
         reference.entityId = outside;
         references->references.push_back(reference);
         return references;
       }},
      {"MultiReferencesComponent",
       [&] {
         auto references = std::make_shared<MultiReferencesComponent>();
         // The id sits one level deeper than in the other records, inside the entry for Owner, so
         // the refusal has to come up through the nested write.
         references->GetOrAdd(TypeAlias::Owner)->Add(outside);
         return references;
       }},
      {"EntityPick",
       [&] {
         auto pick = std::make_shared<EntityPick>();
         // The pick is put in its by-id form together with the id it refers to.
         pick->pickType = PickType::EntityId;
         pick->entityId = outside;
         return pick;
       }},
      {"EntityArgs",
       [&] {
         auto args = std::make_shared<EntityArgs>();
         args->target = outside;
         return args;
       }},
  };
  for (const auto& c : cases) EXPECT_THROW(RecordBytes(*c.make()), platform::SerializationException) << c.name;

  // The largest name that fits is still written as its byte.
  const EntityId last(7, static_cast<DimensionName>(255));
  // Two bytes of class tag (0x03EA is 1002, low byte first), four bytes of guid 7, then the
  // dimension as 0xFF.
  EXPECT_EQ(RecordBytes(last), (testsupport::Bytes{0xEA, 0x03, 0x07, 0x00, 0x00, 0x00, 0xFF}));
}

}  // namespace
}  // namespace core::testing
