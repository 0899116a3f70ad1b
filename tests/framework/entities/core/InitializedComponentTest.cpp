/*
 * Checks the saved form of InitializedComponent, the limit on its controller list, and the
 * arithmetic behind scene object ids. Loading starts from the literal bytes rather than the
 * writer's output, so each direction is held to the same fixed form.
 */
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/SceneObjectLinkComponent.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "platform/core/Exceptions.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(InitializedComponentTest, SavedBodyKeepsRecordingOrder) {
  InitializedComponent record;
  record.initializedControllers = {TypeAlias::ModifiersController, TypeAlias::TimeSystem};
  BinaryWriter writer;
  BinarySerializerRuntime::Serialize(record, writer, nullptr);
  // After the two alias bytes come two flags, the mode, a one-byte count and two bytes per
  // controller. The controllers keep list order: 0x0BC1 (3009) stays ahead of 0x0BBA (3002), so
  // nothing sorts them.
  const Bytes expected{0x8B, 0x13, 0x01, 0x00, 0x00, 0x02, 0xC1, 0x0B, 0xBA, 0x0B};
  EXPECT_EQ(writer.Bytes(), expected);

  BinaryReader reader(expected);
  const auto loaded = BinarySerializerRuntime::Deserialize<InitializedComponent>(reader, nullptr);
  EXPECT_TRUE(loaded->firstTimeInitialization);
  EXPECT_FALSE(loaded->involveSceneObject);
  EXPECT_EQ(loaded->mode, SceneObjectInitializationMode::Custom);
  EXPECT_EQ(loaded->initializedControllers, record.initializedControllers);
}

TEST(InitializedComponentTest, MoreControllersThanTheCountByteHoldsAreRefused) {
  InitializedComponent record;
  record.initializedControllers.assign(InitializedComponent::MaxSavedControllers, TypeAlias::TimeSystem);
  BinaryWriter fits;
  record.SaveBinary(fits, nullptr);
  // SaveBinary writes the body without the two alias bytes, so the count sits at index 3 here and
  // at index 5 in the full record above.
  EXPECT_EQ(fits.Bytes()[3], 255);
  record.initializedControllers.push_back(TypeAlias::TimeSystem);
  BinaryWriter refused;
  EXPECT_THROW(record.SaveBinary(refused, nullptr), platform::SerializationException);
}

TEST(InitializedComponentTest, SceneObjectIdsAddTwentyThreeTimesTheAlias) {
  EXPECT_EQ(SceneObjectLinkComponent::CalculateSceneObjectId(static_cast<TypeAlias>(1), 0), 23);
  EXPECT_EQ(SceneObjectLinkComponent(TypeAlias::None, 23).SceneObjectId(), 23);
  // The sum wraps around 32 bits: 2147483647 + 65535 * 23 is 2148990952, which reads as
  // -2145976344 when signed. The expected value is computed unsigned because signed overflow would
  // be undefined.
  EXPECT_EQ(SceneObjectLinkComponent::CalculateSceneObjectId(TypeAlias::NoneMax, 2147483647),
            static_cast<std::int32_t>(2147483647u + 65535u * 23u));
  EXPECT_TRUE(Component::IsReadOnly(SceneObjectLinkComponent::Alias));
}

}  // namespace
}  // namespace core
