/*
 * Pins down how the framework's components are saved, cloned and classified. Saved forms are
 * compared with literal byte rows and then read back through RoundTrip, so a change on the writing
 * or the reading side shows up. The cloning tests use RecordBytes as their measure of equality,
 * and two local component classes steer Clone into cases the ordinary components don't reach: an
 * answer of the wrong class, and a copy of shared references. Marker queries are checked by alias,
 * without building a component.
 */
#include <gtest/gtest.h>

#include "tests/support/RecordBytes.h"

#include "framework/entities/core/AnotherTestComponent.h"
#include "framework/entities/core/ComponentExtensions.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/entities/core/ProcessArgsComponent.h"
#include "framework/entities/core/TestComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/utilities/CloneCreator.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testsupport::RecordBytes;

// Saves the record and loads it again from those bytes. The AtEnd check catches a loader that
// consumes fewer bytes than the saver wrote, which comparing fields could miss. It is a non-fatal
// expectation, so the loaded record is returned even when it fails.
template <class T>
std::shared_ptr<T> RoundTrip(const T& record) {
  const Bytes bytes = RecordBytes(record);
  BinaryReader reader(bytes);
  auto back = BinarySerializerRuntime::Deserialize<T>(reader, nullptr);
  EXPECT_TRUE(reader.AtEnd());
  return back;
}

TEST(FrameworkComponentsTest, SavedBodiesAreGolden) {
  TestComponent test;
  test.testString = "hi";
  test.testInt = -1;
  test.refAlias = TypeAlias::Target;
  AnotherTestComponent another;
  another.anotherTestFloatt = 1.5f;
  another.restrictTest = TypeAlias::Hero;
  ProcessArgsComponent withArgs;
  withArgs.processArgs->Fail("x");
  ProcessArgsComponent withoutArgs;
  withoutArgs.processArgs = nullptr;
  const InterruptionComponent interruption{std::string(InterruptionComponent::Cancel)};

  struct Case {
    const char* name;
    // Points at locals of the test, which must stay alive until the loop below has run.
    const IBinarySerializable* record;
    Bytes bytes;
  };
  // The float 1.5f is 0x3FC00000 and appears low byte first as 00 00 C0 3F. That row ends there,
  // so restrictTest leaves no trace in the saved form. A null processArgs saves as a single 0
  // where a present one saves 1 followed by its content.
  const Case cases[] = {
      {"test", &test, {0x20, 0x4E, 0x02, 'h', 'i', 0xFF, 0xFF, 0xFF, 0xFF, 0xF7, 0x03}},
      {"another test", &another, {0x21, 0x4E, 0x00, 0x00, 0xC0, 0x3F}},
      {"process args", &withArgs, {0x96, 0x13, 0x01, 0xF9, 0x03, 0x00, 0x01, 'x'}},
      {"no process args", &withoutArgs, {0x96, 0x13, 0x00}},
      {"interruption", &interruption, {0x8F, 0x13, 0x06, 'C', 'a', 'n', 'c', 'e', 'l'}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordBytes(*c.record), c.bytes) << c.name;

  // Hero was set before saving, but the field isn't written, so the loaded record has None.
  EXPECT_EQ(RoundTrip(another)->restrictTest, TypeAlias::None);
  EXPECT_EQ(RoundTrip(test)->refAlias, TypeAlias::Target);
  EXPECT_EQ(RoundTrip(withoutArgs)->processArgs, nullptr);
  EXPECT_EQ(RoundTrip(withArgs)->processArgs->Message(), "x");
}

TEST(FrameworkComponentsTest, ProcessArgsCollectsMessages) {
  EXPECT_FALSE(ProcessArgs::Failed().IsSuccess());
  EXPECT_EQ(ProcessArgs::Failed("").Message(), "");
  ProcessArgs args;
  // The empty message adds neither text nor a separator: the result is "a\nb", not "a\n\nb".
  args.AddMessage("a").AddMessage("").AddMessage("b");
  EXPECT_EQ(args.Message(), "a\nb");
  EXPECT_TRUE(args.IsSuccess());
  // Merging takes over the failure as well as the text, so one failed part makes the whole result
  // failed.
  args.Merge(ProcessArgs::Failed("c"));
  EXPECT_FALSE(args.IsSuccess());
  EXPECT_EQ(args.Message(), "a\nb\nc");
  const auto back = RoundTrip(args);
  EXPECT_FALSE(back->IsSuccess());
  EXPECT_EQ(back->Message(), "a\nb\nc");
}

TEST(FrameworkComponentsTest, ClonePrefersTheBinaryForm) {
  TestComponent original;
  original.testString = "copy me";
  const auto copy = std::dynamic_pointer_cast<TestComponent>(original.Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), &original);
  EXPECT_EQ(RecordBytes(*copy), RecordBytes(original));
  EXPECT_EQ(original.ToString(), "TestComponent");
}

// Clone answers whatever a subclass makes of it; Copy checks the class of the answer.
class OddCloneComponent : public Component {
 public:
  TypeAlias GetTypeAlias() const override { return TypeAlias::RichTextSpriteAssets; }
  std::shared_ptr<Component> Clone() const override { return answer; }
  // Starts out null, which gives the test a Clone that answers nothing before it assigns a
  // component of a foreign class.
  std::shared_ptr<Component> answer;
};

TEST(FrameworkComponentsTest, CopyIsTheCloneAsItsOwnClass) {
  TestComponent original;
  original.testString = "copy me";
  const std::shared_ptr<TestComponent> copy = ComponentExtensions::Copy(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), &original);
  EXPECT_EQ(RecordBytes(*copy), RecordBytes(original));

  OddCloneComponent odd;
  // A null clone passes through as null; the cast error is kept for a clone that exists but has
  // another class.
  EXPECT_EQ(ComponentExtensions::Copy(odd), nullptr);
  odd.answer = std::make_shared<TestComponent>();
  EXPECT_THROW(ComponentExtensions::Copy(odd), platform::InvalidCastException);
}

TEST(FrameworkComponentsTest, MarkersAreKnownByAlias) {
  EXPECT_TRUE(Component::IsJsonComponent(TypeAlias::TypeComponent));
  EXPECT_TRUE(Component::IsJsonComponent(TypeAlias::AnotherTestComponent));
  EXPECT_FALSE(Component::IsJsonComponent(TypeAlias::TestComponent));
  EXPECT_FALSE(Component::IsReadOnly(TypeAlias::TestComponent));
  EXPECT_TRUE(Component::IsReadOnly(TypeAlias::BigNumbersSettingsComponent));  // the read-only test fixture
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// Neither a binary form nor field JSON: copied as an object graph.
class GraphComponent : public Component, public IDeepCloneable {
 public:
  TypeAlias GetTypeAlias() const override { return TypeAlias::RichTextSpriteAssets; }
  // The copy constructor copies the pointers, so until CopyReferences runs both objects share the
  // same vectors.
  std::shared_ptr<IDeepCloneable> MemberwiseCopy() const override { return std::make_shared<GraphComponent>(*this); }
  // Both fields must go through the same context: it answers the second request for a vector with
  // the copy made for the first, so fields that shared a vector still share one afterwards.
  void CopyReferences(DeepCloneContext& context) override {
    first = context.Copy(first);
    second = context.Copy(second);
  }
  std::shared_ptr<std::vector<int>> first;
  std::shared_ptr<std::vector<int>> second;
};

TEST(FrameworkComponentsTest, CloneFallsBackToTheGraphCopy) {
  auto original = std::make_shared<GraphComponent>();
  original->first = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  original->second = original->first;
  const auto copy = std::dynamic_pointer_cast<GraphComponent>(original->Clone());
  ASSERT_NE(copy, nullptr);
  // Compares pointers, not contents: the copy must own a different vector, while the next check
  // requires its two fields to agree on it.
  EXPECT_NE(copy->first, original->first);
  EXPECT_EQ(copy->first, copy->second);
  EXPECT_EQ(*copy->first, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace core
