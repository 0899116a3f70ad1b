#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/life/pets/BreedComponentBuilder.h"
#include "platform/core/LogCapture.h"

namespace project::testing {
namespace {

// The breed's name goes to the localization tooling from the component and from its builder alike.
TEST(BreedComponentTest, TheBuilderOffersTheBreedsNameToTheLocalizationTooling) {
  platform::LogCapture log;
  BreedComponentBuilder builder;
  builder.component->ReadDesignerFields(nlohmann::json::parse(R"({"name": {"localizationKey": "Beagle", "tempValue": "A beagle"}})"),
                                        "Pup.json");
  EXPECT_TRUE(log.Empty());
  const core::ILocalizationKeysSource& source = builder;
  EXPECT_EQ(source.LocalizationKeyValue(), (std::vector<core::LocalizationKeyValuePair>{{"Beagle", "A beagle"}}));
  EXPECT_EQ(builder.component->LocalizationKeyValue(), source.LocalizationKeyValue());
}

}  // namespace
}  // namespace project::testing
