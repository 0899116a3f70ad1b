/*
 * Checks how type aliases lead to classes, objects and names through TypeUtilities, and how a
 * TypeRegistry refuses conflicting entries. The TypeUtilities tests use one registry for the whole
 * process, while the refusal test fills a registry of its own. Misses are reported in different
 * ways: an unregistered alias gives null, an unreadable name gives None and a logged error, and a
 * strict lookup or a wrong cast raises.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/framework/foundation/FoundationTestRecords.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "platform/core/LogCapture.h"

namespace core {
namespace {

using testing::JsonRecord;
using testing::SampleRecord;

// Has no static Alias member; the template lookups get a class and no object, so the virtual
// method cannot answer for it.
struct Unregistered : ITypeAlias {
  TypeAlias GetTypeAlias() const override { return TypeAlias::None; }
};

TEST(TypeUtilitiesTest, ClassWithoutAliasIsNoneOrRaisesWhenStrict) {
  platform::LogCapture log;
  EXPECT_EQ(TypeUtilities::GetTypeAlias<Unregistered>(), TypeAlias::None);
  EXPECT_TRUE(log.Empty());
  try {
    TypeUtilities::GetStrictTypeAlias<Unregistered>();
    FAIL() << "expected a raise";
  } catch (const platform::InvalidOperationException& error) {
    // The text holds the qualified class name, so renaming the struct or moving it to another
    // namespace changes it.
    EXPECT_STREQ(error.what(), "Тип core::(anonymous namespace)::Unregistered не имеет атрибута TypeAliasAttribute");
  }
  EXPECT_EQ(TypeUtilities::GetStrictTypeAlias<SampleRecord>(), TypeAlias::SampleProjectController);
}

TEST(TypeUtilitiesTest, UnregisteredAliasesGiveNothing) {
  for (const TypeAlias alias : {TypeAlias::None, TypeAlias::Hero, static_cast<TypeAlias>(12345)}) {
    EXPECT_EQ(TypeUtilities::GetTypeForAlias(alias), nullptr);
    EXPECT_EQ(TypeUtilities::GetUninitializedObject(alias), nullptr);
    EXPECT_EQ(TypeUtilities::GetTypeAliasInstance(alias), nullptr);
  }
}

TEST(TypeUtilitiesTest, BlankObjectsSkipConstruction) {
  auto blank = TypeUtilities::GetUninitializedObject<JsonRecord>(TypeAlias::Unsorted);
  ASSERT_NE(blank, nullptr);
  // The default constructor would give 7 and "default", as the second half shows, so zero and
  // empty prove it did not run.
  EXPECT_EQ(blank->count, 0);
  EXPECT_EQ(blank->name, "");
  EXPECT_FALSE(blank->flag);

  auto made = std::dynamic_pointer_cast<JsonRecord>(TypeUtilities::GetTypeAliasInstance(TypeAlias::Unsorted));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->count, 7);
  EXPECT_EQ(made->name, "default");

  EXPECT_THROW(TypeUtilities::GetUninitializedObject<SampleRecord>(TypeAlias::Unsorted), platform::InvalidCastException);
}

TEST(TypeUtilitiesTest, ParsesAliasNames) {
  struct Case {
    const char* text;
    TypeAlias expected;
    bool logs;
  };
  // Spaces and tabs around a name are dropped, but its case counts. Digits are taken as the alias
  // number, so "1008" gives SerializationContext; 70000 is above 65535, the most that two bytes
  // can hold, and "12abc" is no number as a whole.
  const Case cases[] = {
      {"SerializationContext", TypeAlias::SerializationContext, false},
      {"  ReservedExpanses\t", TypeAlias::ReservedExpanses, false},
      {"1008", TypeAlias::SerializationContext, false},
      {"serializationcontext", TypeAlias::None, true},
      {"", TypeAlias::None, true},
      {"70000", TypeAlias::None, true},
      {"12abc", TypeAlias::None, true},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so the count holds that case's errors alone.
    platform::LogCapture log;
    EXPECT_EQ(TypeUtilities::GetTypeAlias(std::string_view(c.text)), c.expected) << c.text;
    EXPECT_EQ(log.Errors().size(), c.logs ? 1u : 0u) << c.text;
  }
  platform::LogCapture log;
  TypeUtilities::GetTypeAlias(std::string_view("serializationcontext"));
  EXPECT_EQ(log.Errors().front(),
            "Для строкового обозначения типа [serializationcontext] нет аналога в перечислении TypeAlias. Значение "
            "строки должно в точности совпадать со значением из перечисления TypeAlias");
}

TEST(TypeRegistryTest, RefusesARepeatedAliasOrClass) {
  TypeRegistry registry;
  registry.Add<SampleRecord>();
  EXPECT_THROW(registry.Add<SampleRecord>(), platform::DuplicateKeyException);

  // Another class under a taken alias, so this clash is about the alias and not the class.
  RegisteredType clash;
  clash.alias = TypeAlias::SampleProjectController;
  clash.type = typeid(int);
  clash.fullName = "clash";
  EXPECT_THROW(registry.Add(clash), platform::DuplicateKeyException);

  RegisteredType none;
  none.type = typeid(long);
  EXPECT_THROW(registry.Add(none), platform::ArgumentException);
}

// A second class under the alias of SampleRecord, as a forgotten alias of a new class would be.
class SampleRecordTwin : public ITypeAlias {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SampleProjectController;
  SampleRecordTwin() = default;
  explicit SampleRecordTwin(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};

void RegisterClashingTypes(TypeRegistry& registry) { registry.Add<SampleRecordTwin>(); }

// Gives the text of the raised error, or an empty string when nothing is raised.
std::string ErrorOf(void (*use)()) {
  try {
    use();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

// The clash breaks the registry of the whole run, so it is built in a process of its own.
TEST(TypeUtilitiesDeathTest, FailedBuildKeepsReportingTheFirstClash) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  // The threadsafe style runs the binary again for the child, so its registry has not been built
  // by earlier tests and the registrar still counts. The exit code carries the comparison of both
  // errors, the pattern is matched against stderr, and _Exit leaves without running static
  // destructors.
  EXPECT_EXIT(
      {
        TypeUtilities::AddRegistrar(&RegisterClashingTypes);
        const std::string first = ErrorOf([] { TypeUtilities::Registry(); });
        const std::string later = ErrorOf([] { TypeUtilities::GetTypeAlias<SampleRecord>(); });
        std::fprintf(stderr, "first: %s\nlater: %s\n", first.c_str(), later.c_str());
        std::fflush(stderr);
        const bool firstNamesTheClash = first.find("SampleRecordTwin") != std::string::npos;
        std::_Exit(firstNamesTheClash && later == first ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "first: .*SampleRecordTwin");
}

}  // namespace
}  // namespace core
