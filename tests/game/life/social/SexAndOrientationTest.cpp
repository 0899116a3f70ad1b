/*
 * Tests two separate things: the orientation names a manager picks by orientation and gender, and
 * the record a creature keeps of its partners. The names travel from blueprint JSON through the
 * settings builder to the manager. The record stores entity ids and turns them into entities only
 * when asked.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "game/life/social/SexComponent.h"
#include "game/life/social/SexOrientationsManager.h"
#include "game/life/social/SexOrientationsSettings.h"
#include "game/life/social/SexOrientationsSettingsBuilder.h"
#include "tests/game/life/LifeWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class SexAndOrientationTest : public LifeWorld {};

TEST_F(SexAndOrientationTest, OrientationNamesForEachGender) {
  json settings = json::object();
  // Each of the six fields gets its own key and text, such as "gayMale" and "gayMale text", so two
  // swapped fields can't go unnoticed.
  for (const std::string field : {"heteroMale", "heteroFemale", "gayMale", "gayFemale", "biMale", "biFemale"})
    settings[field + "LocalizableText"] = {{"defineNewKey", true}, {"localizationKey", field}, {"tempValue", field + " text"}};
  const auto blueprint = AddBlueprint("Orientations", json::array({
                                                          {{"component", "TypeComponent"}, {"value", {{"alias", 10015}}}},
                                                          {{"component", "SexOrientationsSettings"}, {"value", settings}},
                                                      }));
  const auto manager = core::ECF::CreateWithEntityBuilder<SexOrientationsManager>("Orientations", game);
  manager->Initialize();

  struct Case {
    SexOrientation orientation;
    Gender gender;
    std::string name;
  };
  // Gender::None takes the male name, as the Hetero and Bisexual rows show.
  for (const Case& c : std::vector<Case>{{SexOrientation::Hetero, Gender::Male, "heteroMale text"},
                                         {SexOrientation::Hetero, Gender::Female, "heteroFemale text"},
                                         {SexOrientation::Hetero, Gender::None, "heteroMale text"},
                                         {SexOrientation::Gay, Gender::Male, "gayMale text"},
                                         {SexOrientation::Gay, Gender::Female, "gayFemale text"},
                                         {SexOrientation::Bisexual, Gender::None, "biMale text"},
                                         {SexOrientation::Bisexual, Gender::Female, "biFemale text"}})
    EXPECT_EQ(manager->Name(c.orientation, c.gender), c.name);
  // This has to come before the unknown orientation below, which writes an error to the same log.
  EXPECT_TRUE(log.Empty());

  // An unknown orientation still yields a name, the hetero male one even for a female, and logs a
  // single error.
  EXPECT_EQ(manager->Name(SexOrientation::Unknown, Gender::Female), "heteroMale text");
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Something went wrong."}));

  // Index 1 is the second component of the blueprint's array, so reordering that array would make
  // this cast give null.
  const auto* builder = dynamic_cast<const SexOrientationsSettingsBuilder*>(blueprint->componentBuilders[1].get());
  ASSERT_NE(builder, nullptr);
  const auto pairs = builder->LocalizationKeyValue();
  ASSERT_EQ(pairs.size(), 6u);
  // Checking both ends fixes the order: hetero male comes first and bisexual female last.
  EXPECT_EQ(pairs[0], (core::LocalizationKeyValuePair{"heteroMale", "heteroMale text"}));
  EXPECT_EQ(pairs[5], (core::LocalizationKeyValuePair{"biFemale", "biFemale text"}));
}

TEST_F(SexAndOrientationTest, PartnersAndCheatedOnAreKeptOnceAndResolvedWhileTheyLive) {
  const auto first = std::make_shared<core::Entity>();
  const auto second = std::make_shared<core::Entity>();
  game->AddEntity(first);
  game->AddEntity(second);

  SexComponent sex;
  sex.HaveSexWith(*first);
  sex.HaveSexWith(*first);
  sex.HaveSexWith(*second);
  // Three calls for two entities leave two ids, in the order of first contact. Only the second
  // entity is marked here, so the first remains a partner who wasn't cheated on.
  sex.AdultereTo(*second);
  EXPECT_EQ(sex.partners, (std::vector<core::EntityId>{first->Id(), second->Id()}));
  EXPECT_TRUE(sex.HasSexWith(*first));
  EXPECT_FALSE(sex.IsAdultered(*first));
  EXPECT_TRUE(sex.IsAdultered(*second));

  game->DestroyEntity(*first);
  // The id of the destroyed entity no longer resolves and is left out of the result, rather than
  // returned as a null pointer.
  EXPECT_EQ(sex.Partners(), (std::vector<core::EntityPtr>{second}));
  EXPECT_EQ(sex.Adultereds(), (std::vector<core::EntityPtr>{second}));
  // The record keeps the id of one who is gone.
  EXPECT_EQ(sex.partners.size(), 2u);
}

}  // namespace
}  // namespace project::testing
