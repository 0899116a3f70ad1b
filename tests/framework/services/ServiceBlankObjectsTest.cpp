#include <gtest/gtest.h>

#include "framework/services/ServiceTypes.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "framework/services/versions/VersionComponent.h"
#include "framework/services/versions/VersionsController.h"
#include "tests/support/BlankForms.h"

namespace core::testing {
namespace {

using testsupport::BlankFormOf;

bool IsBlank(const LocalizableText& text) {
  return text.LocalizationKey().empty() && text.tempValue.empty() && !text.defineNewKey;
}

TEST(ServiceBlankObjectsTest, EveryServiceClassIsMadeBlank) {
  TypeRegistry registry;
  RegisterServiceTypes(registry);
  testsupport::ExpectEveryClassBlank(
      registry,
      {
          BlankFormOf<VersionComponent>([](const VersionComponent& c) { return c.major == 0 && c.minor == 0 && c.build == 0; }),
          BlankFormOf<VersionsController>([](const VersionsController& c) { return c.GetVersionComponent() == nullptr; }),
          BlankFormOf<NameComponent>([](const NameComponent& c) { return IsBlank(c.localizableText); }),
          BlankFormOf<DescriptionComponent>([](const DescriptionComponent& c) { return IsBlank(c.description); }),
      });
}

}  // namespace
}  // namespace core::testing
