/*
 * Checks how an entity pick selects an entity, describes itself and is saved and loaded. The
 * pick's type decides which of its other fields counts, and the candidate must then pass a filter.
 * The fixture fills every field whatever the type, so a result taken from the wrong field would
 * show. Unknown types yield no entity when picking but raise when described, saved or loaded.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/RecordBytes.h"

#include "framework/entities/references/EntityPick.h"
#include "framework/entities/references/EntityPickStrategyLookup.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// Picks a fixed entity when the test lets it through.
class FixedPickStrategy final : public EntityPickStrategy {
 public:
  explicit FixedPickStrategy(EntityPtr picked) : picked(std::move(picked)) { SetName("hunter"); }
  // The strategy applies the filter itself, so a refused candidate becomes null here and is not
  // handed on.
  EntityPtr PickEntity(const EntityFilter& filter) const override { return filter(picked) ? picked : nullptr; }
  std::string ToString() const override { return "picks the hunter"; }
  EntityPtr picked;
};

class EntityPickTest : public WorldWithBrokers {
 protected:
  void TearDown() override {
    // A test may install a finder that captures the fixture, so it is removed before the fixture
    // goes away. This also leaves the lookup empty for tests that expect no strategy.
    EntityPickStrategyLookup::SetFinder(nullptr);
    WorldWithBrokers::TearDown();
  }

 public:
  // The order of these members matters: the context is added to the world first, the target
  // second, and the strategy is built from the finished target.
  EntityPtr context = AddedEntity(TypeAlias::Hero);
  EntityPtr target = AddedEntity(TypeAlias::Npc);  // guid 10001
  std::shared_ptr<FixedPickStrategy> strategy = std::make_shared<FixedPickStrategy>(target);

  EntityPick Pick(PickType type) const {
    EntityPick pick;
    pick.pickType = type;
    pick.refContext = TypeAlias::Target;
    pick.specific = "chest";
    pick.entityId = target->Id();
    pick.strategy = strategy;
    return pick;
  }
};

struct PickCase {
  PickType type;
  // Which entity the pick gives with the default test: "context", "target" or "" for nothing.
  std::string picked;
};

TEST_F(EntityPickTest, EachTypePicksItsEntityWhenItPassesTheTest) {
  // Only the Reference pick needs this link. It uses the same alias that Pick stores in
  // refContext.
  EntityReferenceUtility::AddRef(*context, target, TypeAlias::Target);
  const std::vector<PickCase> cases{
      {PickType::None, ""},          {PickType::Context, "context"}, {PickType::Reference, "target"},
      {PickType::EntityId, "target"}, {PickType::Strategy, "target"}, {static_cast<PickType>(9), ""},
  };
  // A filter that rejects everything must turn each result into null, including the picks that
  // succeed with the default filter.
  const EntityFilter refuseAll = [](const EntityPtr&) { return false; };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const EntityPick pick = Pick(c.type);
    const EntityPtr expected = c.picked == "context" ? context : c.picked == "target" ? target : nullptr;
    EXPECT_EQ(pick.PickEntity(context), expected);
    EXPECT_EQ(pick.PickEntity(context, refuseAll), nullptr);
  }
  // Specific can be described and saved, but picking by it raises, so it is kept out of the table
  // above.
  EXPECT_THROW(Pick(PickType::Specific).PickEntity(context), platform::NotImplementedException);
  // Without a context these two types have nothing to pick from, and they answer with null and no
  // exception.
  EXPECT_EQ(Pick(PickType::Context).PickEntity(nullptr), nullptr);
  EXPECT_EQ(Pick(PickType::Reference).PickEntity(nullptr), nullptr);
  EntityPick withoutStrategy = Pick(PickType::Strategy);
  withoutStrategy.strategy = nullptr;
  EXPECT_EQ(withoutStrategy.PickEntity(context), nullptr);
  // A destroyed target is not picked any more.
  game->DestroyEntity(*target);
  // The reference was recorded before the destruction and the id is still stored in the pick, yet
  // neither leads to the destroyed entity.
  EXPECT_EQ(Pick(PickType::Reference).PickEntity(context), nullptr);
  EXPECT_EQ(Pick(PickType::EntityId).PickEntity(context), nullptr);
}

struct TextCase {
  PickType type;
  std::string text;
};

TEST_F(EntityPickTest, TextsNameTheTypeAndWhatItPicks) {
  const std::vector<TextCase> cases{
      {PickType::None, "[None – не будет выбрана]"},
      {PickType::Context, "[Context – сам контекст будет выбран]"},
      {PickType::Reference, "[Reference – будет выбрана из контекста по ссылке Target]"},
      {PickType::Specific, "[Specific – будет выбрана сущность с конфигом chest]"},
      {PickType::EntityId, "[EntityId – будет выбрана сущность с id [NoBlueprint, Npc, Game]]"},
      {PickType::Strategy, "[Strategy – будет выбрана сущность по стратегии [hunter], [picks the hunter]]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Pick(c.type).ToString(), c.text);
  // Describing an unknown type raises, whereas picking with the unknown value 9 above only gives
  // null.
  EXPECT_THROW(Pick(static_cast<PickType>(6)).ToString(), platform::ArgumentOutOfRangeException);
}

struct BytesCase {
  std::string name;
  EntityPick pick;
  Bytes bytes;
};

TEST_F(EntityPickTest, EachTypeSavesOnlyWhatItUses) {
  // Loading restores a strategy by its name, so the finder must know "hunter" for the round trip
  // to return the same object.
  EntityPickStrategyLookup::SetFinder([this](const std::string& name) { return name == "hunter" ? strategy : nullptr; });
  // The optional text is absent here, which is a separate case from a text being present and must
  // survive the round trip as such.
  EntityPick noSpecific = Pick(PickType::Specific);
  noSpecific.specific.reset();
  EntityPick noStrategy = Pick(PickType::Strategy);
  noStrategy.strategy = nullptr;
  const std::vector<BytesCase> cases{
      {"none", Pick(PickType::None), {0xEE, 0x03, 0x00, 0x00, 0x00, 0x00}},
      {"context", Pick(PickType::Context), {0xEE, 0x03, 0x01, 0x00, 0x00, 0x00}},
      {"reference", Pick(PickType::Reference), {0xEE, 0x03, 0x02, 0x00, 0x00, 0x00, 0xF7, 0x03}},
      {"specific", Pick(PickType::Specific), {0xEE, 0x03, 0x03, 0x00, 0x00, 0x00, 0x01, 0x05, 'c', 'h', 'e', 's', 't'}},
      {"specific without text", noSpecific, {0xEE, 0x03, 0x03, 0x00, 0x00, 0x00, 0x00}},
      {"entity id", Pick(PickType::EntityId), {0xEE, 0x03, 0x04, 0x00, 0x00, 0x00, 0xEA, 0x03, 0x11, 0x27, 0x00, 0x00, 0x1E}},
      {"strategy", Pick(PickType::Strategy), {0xEE, 0x03, 0x05, 0x00, 0x00, 0x00, 0x01, 0x06, 'h', 'u', 'n', 't', 'e', 'r'}},
      {"no strategy", noStrategy, {0xEE, 0x03, 0x05, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecordBytes(c.pick), c.bytes);
    const auto loaded = ReadRecord<EntityPick>(c.bytes);
    // Saving the loaded pick again shows that reading lost nothing that the format holds. Fields
    // the type does not use are not compared, since they are not saved.
    EXPECT_EQ(RecordBytes(*loaded), c.bytes);
    EXPECT_EQ(loaded->ToString(), c.pick.ToString());
  }
  // The indexes follow the order of the table above: 6 is the strategy case and 5 the entity id
  // case. Inserting a row before them requires changing both.
  EXPECT_EQ(ReadRecord<EntityPick>(cases[6].bytes)->strategy, strategy);
  EXPECT_TRUE(ReadRecord<EntityPick>(cases[5].bytes)->IsEntityId());
}

TEST_F(EntityPickTest, UnknownTypesAndStrategiesAreRefused) {
  BinaryWriter writer;
  EXPECT_THROW(Pick(static_cast<PickType>(6)).SaveBinary(writer, nullptr), platform::ArgumentOutOfRangeException);
  // The type is checked before anything is written, so a refused pick leaves no partial record in
  // the writer.
  EXPECT_TRUE(writer.TakeBytes().empty());
  // The second sequence covers a type value far outside the enum, which must be refused in the
  // same way as the first one past its end.
  for (const Bytes& bytes : {Bytes{0xEE, 0x03, 0x06, 0x00, 0x00, 0x00}, Bytes{0xEE, 0x03, 0xFF, 0xFF, 0xFF, 0xFF}})
    EXPECT_THROW(ReadRecord<EntityPick>(bytes), platform::ArgumentOutOfRangeException);

  // No asset system installed: the strategy's name finds nothing.
  platform::LogCapture log;
  const auto loaded = ReadRecord<EntityPick>({0xEE, 0x03, 0x05, 0x00, 0x00, 0x00, 0x01, 0x06, 'h', 'u', 'n', 't', 'e', 'r'});
  // A strategy name that cannot be resolved is logged as one error, and loading still completes.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"[hunter – стратегия поиска не добавлена в базу ассетов]"});
  EXPECT_EQ(loaded->strategy, nullptr);
  // The loaded pick keeps its Strategy type with a null strategy, so picking gives null, as it
  // does for a pick that never had one.
  EXPECT_EQ(loaded->PickEntity(context), nullptr);
}

}  // namespace
}  // namespace core::testing
