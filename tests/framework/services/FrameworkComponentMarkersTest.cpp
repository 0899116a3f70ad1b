/*
 * Compares the traits registered for the framework's components with a fixed table. For each row
 * the type is looked up by alias, and its category, read-only flag, JSON flag and required
 * controller are checked, so a marker changed at a component needs the same change in its row.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "framework/foundation/registry/TypeUtilities.h"

namespace core::testing {
namespace {

// The markers of the framework's components as the blueprint editor and the component base read them.
// Only the type component and a test component are JSON components.
TEST(FrameworkComponentMarkersTest, EachComponentCarriesItsMarkers) {
  struct Row {
    TypeAlias alias;
    std::string_view category;
    bool readOnly;
    bool jsonComponent;
    // None means the component asks for no controller; in the table only AnotherTestComponent
    // names one, ModifiersController.
    TypeAlias requiredController;
  };
  const Row rows[] = {
      {TypeAlias::TypeComponent, "General", false, true, TypeAlias::None},
      {TypeAlias::BlueprintComponent, "", false, false, TypeAlias::None},
      {TypeAlias::NameComponent, "General", true, false, TypeAlias::None},
      {TypeAlias::InitializedComponent, "General", false, false, TypeAlias::None},
      {TypeAlias::InterruptionComponent, "", false, false, TypeAlias::None},
      {TypeAlias::ProcessArgsComponent, "", false, false, TypeAlias::None},
      {TypeAlias::DescriptionComponent, "General", true, false, TypeAlias::None},
      {TypeAlias::LockComponent, "", false, false, TypeAlias::None},
      {TypeAlias::PictureComponent, "General", true, false, TypeAlias::None},
      {TypeAlias::TemplateComponent, "General", true, false, TypeAlias::None},
      {TypeAlias::TimeSystemSettings, "Time", false, false, TypeAlias::None},
      {TypeAlias::TestComponent, "Test", false, false, TypeAlias::None},
      {TypeAlias::AnotherTestComponent, "Test", false, true, TypeAlias::ModifiersController},
  };
  for (const Row& row : rows) {
    const RegisteredType* entry = TypeUtilities::GetTypeForAlias(row.alias);
    // Stops the test at an alias that has no registered type, because the checks below read
    // through the pointer. The alias is printed as a number, there being no entry to take a name
    // from.
    ASSERT_NE(entry, nullptr) << static_cast<unsigned>(row.alias);
    EXPECT_EQ(entry->traits.category, row.category) << entry->fullName;
    EXPECT_EQ(entry->traits.readOnly, row.readOnly) << entry->fullName;
    EXPECT_EQ(entry->traits.jsonComponent, row.jsonComponent) << entry->fullName;
    EXPECT_EQ(entry->traits.requiredController, row.requiredController) << entry->fullName;
  }
}

}  // namespace
}  // namespace core::testing
