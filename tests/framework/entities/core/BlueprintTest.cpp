/*
 * Exercises entity blueprints: creating entities from a list of component builders, inheriting
 * from a named ancestor, and reading or writing builders as JSON. The fixture keeps blueprints in
 * a map and installs a finder in BlueprintLookup, so ancestors and an entity's own blueprint are
 * resolved by name through that map. It counts lookups by name, which lets tests tell a cached
 * ancestor from a fetched one, and captures the log, where recoverable errors are expected. A
 * blueprint therefore has to be in the map before anything that needs to find it runs.
 */
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "framework/entities/core/AnotherTestComponentBuilder.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/PictureComponentBuilder.h"
#include "framework/entities/core/TestComponentBuilder.h"
#include "framework/entities/core/TypeComponentBuilder.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"

namespace core {
namespace {

using Lines = std::vector<std::string>;

// The builder already owns a component after construction, so the alias is written straight into
// that prototype, which created entities then copy.
std::shared_ptr<TypeComponentBuilder> TypeBuilder(TypeAlias alias) {
  auto builder = std::make_shared<TypeComponentBuilder>();
  builder->component->alias = alias;
  return builder;
}

// With number left out testInt stays 0; tests that look just at the text use that form.
std::shared_ptr<TestComponentBuilder> TestBuilder(const std::string& text, int number = 0) {
  auto builder = std::make_shared<TestComponentBuilder>();
  builder->component->testString = text;
  builder->component->testInt = number;
  return builder;
}

// Blueprints found by name, as the asset system would find them.
class BlueprintTest : public ::testing::Test {
 protected:
  // The finder is static state shared by the whole process and captures this fixture by pointer,
  // so it has to be removed again in TearDown before the fixture is destroyed.
  void SetUp() override {
    BlueprintLookup::SetFinder([this](const std::string& id) -> std::shared_ptr<const IEntityBlueprint> {
      // Counted before the search, so a name that is not found counts as a lookup too.
      ++lookups[id];
      const auto found = blueprints.find(id);
      return found == blueprints.end() ? nullptr : found->second;
    });
  }
  // Without this reset the finder would keep a dangling pointer to the destroyed fixture and a
  // later test could call through it.
  void TearDown() override { BlueprintLookup::SetFinder(nullptr); }

  // Makes a blueprint and registers it under its name. A second call with the same name replaces
  // the map entry, but whoever already holds the former blueprint keeps it, which the ancestor
  // cache test relies on.
  std::shared_ptr<EntityBuilder> Blueprint(const std::string& name, std::vector<std::shared_ptr<ComponentBuilder>> builders,
                                           const std::string& ancestor = {}) {
    auto blueprint = std::make_shared<EntityBuilder>();
    blueprint->SetName(name);
    blueprint->componentBuilders = std::move(builders);
    // Derived from the name, so an empty ancestor string means a blueprint without an ancestor.
    blueprint->hasAncestor = !ancestor.empty();
    blueprint->ancestor = ancestor;
    blueprints[name] = blueprint;
    return blueprint;
  }

  std::map<std::string, std::shared_ptr<EntityBuilder>> blueprints;
  std::map<std::string, int> lookups;
  platform::LogCapture log;
};

// Hero brings its own TypeComponent but no TestComponent. The type therefore comes from Hero,
// while the text "person" and the number 1 come from Person.
TEST_F(BlueprintTest, ADescendantOverridesItsAncestorsComponents) {
  Blueprint("Person", {TypeBuilder(TypeAlias::Npc), TestBuilder("person", 1)});
  const auto hero = Blueprint("Hero", {TypeBuilder(TypeAlias::Hero)}, "Person");
  const auto entity = hero->CreateEntity();
  EXPECT_EQ(entity->Type(), TypeAlias::Hero);
  // The id is that of the blueprint asked to create the entity, even though part of its components
  // came from an ancestor.
  EXPECT_EQ(entity->BlueprintId(), "Hero");
  EXPECT_EQ(entity->Get<TestComponent>()->testString, "person");
  EXPECT_EQ(entity->GetDimensionName(), DimensionName::None);
  // The chain is walked from the blueprint asked to its ancestors.
  EXPECT_EQ(ComponentCast<TypeComponent>(hero->GetComponent(TypeAlias::TypeComponent))->alias, TypeAlias::Hero);
  EXPECT_EQ(hero->GetComponent<TestComponent>()->testInt, 1);
  // Neither Hero nor Person has this component, so the walk reaches the end of the chain and
  // answers null.
  EXPECT_EQ(hero->GetComponent(TypeAlias::LockComponent), nullptr);
}

// A picture builder creates no instance component, as the last expectation shows with a null
// result. Entities reach the picture through their blueprint instead, and the pointers compared
// are those of the builder's own component, so a change to it would be seen by both entities.
TEST_F(BlueprintTest, ReadOnlyComponentsStayInTheBlueprintAndAreShared) {
  const auto pictures = std::make_shared<PictureComponentBuilder>();
  pictures->component->hasSeveralPictures = true;
  const auto blueprint = Blueprint("Pet", {TypeBuilder(TypeAlias::Pet), pictures});
  const auto first = blueprint->CreateEntity();
  const auto second = blueprint->CreateEntity();
  EXPECT_EQ(first->Get<PictureComponent>(), nullptr);
  EXPECT_FALSE(first->HasInstanceComponent(TypeAlias::PictureComponent));
  EXPECT_EQ(first->GetShared<PictureComponent>(), pictures->component);
  EXPECT_EQ(second->GetComponent<PictureComponent>(), pictures->component);
  EXPECT_EQ(pictures->CreateComponent(), nullptr);
}

// The two directions differ: entity creation lets the later builder win, while GetComponent on the
// blueprint returns the component of the earlier one. Reordering the builders changes both
// results.
TEST_F(BlueprintTest, EntitiesCarryCopiesAndTheLaterOfTwoBuildersOfOneAlias) {
  const auto earlier = TestBuilder("earlier");
  const auto blueprint = Blueprint("Twice", {earlier, TestBuilder("later")});
  const auto first = blueprint->CreateEntity();
  const auto second = blueprint->CreateEntity();
  EXPECT_EQ(first->Get<TestComponent>()->testString, "later");
  EXPECT_EQ(ComponentCast<TestComponent>(blueprint->GetComponent(TypeAlias::TestComponent)), earlier->component);

  // The entity holds its own copy, so the edit reaches neither the second entity nor the builder's
  // component.
  first->Get<TestComponent>()->testString = "changed";
  EXPECT_EQ(second->Get<TestComponent>()->testString, "later");
  EXPECT_NE(first->Get<TestComponent>(), second->Get<TestComponent>());
  EXPECT_EQ(earlier->component->testString, "earlier");
}

TEST_F(BlueprintTest, AMissingAncestorActsAsNoneAndIsLookedUpAgain) {
  const auto orphan = Blueprint("Orphan", {TestBuilder("orphan")}, "Lost");
  EXPECT_EQ(orphan->CreateEntity()->Get<TestComponent>()->testString, "orphan");
  EXPECT_EQ(orphan->GetComponent(TypeAlias::TypeComponent), nullptr);
  // One failed lookup for CreateEntity and one for GetComponent: a miss is not remembered, which
  // is what lets an ancestor registered later be found.
  EXPECT_EQ(lookups["Lost"], 2);

  Blueprint("Lost", {TypeBuilder(TypeAlias::Race)});
  EXPECT_EQ(orphan->CreateEntity()->Type(), TypeAlias::Race);
  orphan->AncestorBuilder();
  // CreateEntity made the third lookup and found the ancestor; the explicit AncestorBuilder call
  // then uses the cached one, so the count stays at 3.
  EXPECT_EQ(lookups["Lost"], 3);

  // A destroyed cached ancestor is fetched again.
  blueprints["Lost"]->Destroy();
  // This puts a new Lost in the map. Getting Pet and not Race proves that the orphan gave up its
  // cached ancestor once that was destroyed.
  Blueprint("Lost", {TypeBuilder(TypeAlias::Pet)});
  EXPECT_EQ(orphan->CreateEntity()->Type(), TypeAlias::Pet);
  // Throughout the test, an ancestor that cannot be found is treated as absent without a log
  // entry.
  EXPECT_TRUE(log.Empty());
}

// First names Second and Second names First. The walk takes components from both, then stops on
// meeting First again, so the entity is still created, with its type from Second.
TEST_F(BlueprintTest, AnAncestorLoopEndsTheChainWithAnError) {
  const auto first = Blueprint("First", {TestBuilder("first")}, "Second");
  Blueprint("Second", {TypeBuilder(TypeAlias::Npc)}, "First");
  const auto entity = first->CreateEntity();
  EXPECT_EQ(entity->Type(), TypeAlias::Npc);
  EXPECT_EQ(entity->BlueprintId(), "First");
  EXPECT_EQ(first->GetComponent(TypeAlias::LockComponent), nullptr);
  // One error from CreateEntity and one from GetComponent. The latter walks the full chain because
  // no blueprint in it has a LockComponent.
  EXPECT_EQ(log.Errors(), (Lines{"The ancestors of the blueprint First loop back to First",
                                 "The ancestors of the blueprint First loop back to First"}));
}

TEST_F(BlueprintTest, JsonExportHoldsTheOwnJsonComponentsOnly) {
  // TestComponent is not JSON-serializable, so its builder is left out and an empty array remains.
  EXPECT_EQ(Blueprint("Plain", {TestBuilder("x")})->ToJson(), "[]");

  const auto another = std::make_shared<AnotherTestComponentBuilder>();
  another->component->anotherTestFloatt = 2.5f;
  Blueprint("Base", {TypeBuilder(TypeAlias::Npc)});
  const auto blueprint = Blueprint("Child", {TypeBuilder(TypeAlias::Hero), TestBuilder("skipped"), another}, "Base");
  // Base's Npc does not appear, since ancestors are not exported, and neither does the
  // TestBuilder. Aliases are written as numbers, 10004 being Hero, while components are written by
  // name.
  EXPECT_EQ(blueprint->ToJson(), R"([
    {
        "component": "TypeComponent",
        "value": {
            "alias": 10004
        }
    },
    {
        "component": "AnotherTestComponent",
        "value": {
            "anotherTestFloatt": 2.5,
            "restrictTest": 0
        }
    }
])");
  EXPECT_EQ(*another->ToJson(), "{\n    \"anotherTestFloatt\": 2.5,\n    \"restrictTest\": 0\n}");
}

TEST_F(BlueprintTest, JsonImportAppliesValuesToTheOwnBuilders) {
  const auto type = TypeBuilder(TypeAlias::Npc);
  const auto another = std::make_shared<AnotherTestComponentBuilder>();
  another->component->anotherTestFloatt = 1.0f;
  another->component->restrictTest = TypeAlias::Pet;
  const auto blueprint = Blueprint("Imported", {type, another});

  // A component may be given by alias name or by number in a string: "20001" reaches the
  // AnotherTestComponent builder. LockComponent is a known alias without a builder here, so it is
  // logged and the import goes on.
  blueprint->FromJson(R"([{"component": "TypeComponent", "value": {"alias": 10004}},
                          {"component": "20001", "value": {"anotherTestFloatt": 4.0}},
                          {"component": "LockComponent", "value": {}}])");
  EXPECT_EQ(type->component->alias, TypeAlias::Hero);
  EXPECT_FLOAT_EQ(another->component->anotherTestFloatt, 4.0f);
  EXPECT_EQ(another->component->restrictTest, TypeAlias::Pet);  // absent from the text, kept
  EXPECT_EQ(log.Errors(), Lines{"Imported не содержит компонента LockComponent"});

  try {
    // Alias names are case-sensitive, so "typecomponent" raises. The first element sets 10003,
    // which is Npc, where the previous import had left Hero.
    blueprint->FromJson(R"([{"component": "TypeComponent", "value": {"alias": 10003}}, {"component": "typecomponent"}])");
    FAIL() << "an unknown alias name must raise";
  } catch (const platform::SerializationException& error) {
    EXPECT_STREQ(error.what(), "typecomponent – не удается десериализовать в TypeAlias");
  }
  EXPECT_EQ(type->component->alias, TypeAlias::Npc);  // the element before stays applied
}

TEST_F(BlueprintTest, BuildersOfUnmarkedComponentsDoNotSpeakJson) {
  const auto builder = TestBuilder("kept");
  EXPECT_EQ(builder->ToJson(), std::nullopt);
  builder->FromJson(R"({"testString": "changed"})");
  EXPECT_EQ(builder->component->testString, "kept");
  // The same message twice, once for the refused export and once for the refused import, which
  // left the text untouched.
  EXPECT_EQ(log.Errors(), (Lines{"Компонент TestComponent не является json-сериализуемым",
                                 "Компонент TestComponent не является json-сериализуемым"}));
  EXPECT_EQ(builder->GetComponentType(), std::type_index(typeid(TestComponent)));
  // The base builder has no component of its own, hence null and the None alias.
  EXPECT_EQ(ComponentBuilder().GetComponent(), nullptr);
  EXPECT_EQ(ComponentBuilder().ComponentAlias(), TypeAlias::None);
}

// Unknown names in a designer file are logged with the file path and skipped, so one reading
// reports all five mistakes at once. An unknown alias does not raise here, as it does in FromJson.
TEST_F(BlueprintTest, DesignerFilesReportWhatTheyNameWrongly) {
  EntityBuilder blueprint;
  blueprint.ReadDesignerFile(nlohmann::json::parse(R"({
    "id": "Hero", "ancestor": "Person", "colour": "red",
    "componentBuilders": [
      {"component": "TypeComponent", "value": {"alias": 10004, "aliass": 1}},
      {"component": "TypoComponent", "value": {}},
      {"component": "LockComponent"},
      {"component": "TestComponent", "value": {"testInt": 3}, "note": "x"}
    ]})"),
                             "blueprints/Hero.json");
  EXPECT_EQ(blueprint.Name(), "Hero");
  EXPECT_TRUE(blueprint.hasAncestor);
  EXPECT_EQ(blueprint.ancestor, "Person");
  // TypeComponent and TestComponent remain. A misspelt field or an extra member does not cost a
  // builder its place; an unknown component, or one without a builder, is dropped.
  ASSERT_EQ(blueprint.componentBuilders.size(), 2u);
  EXPECT_EQ(blueprint.componentBuilders[1]->ComponentAlias(), TypeAlias::TestComponent);
  EXPECT_EQ(log.Errors(), (Lines{
                              "Unknown member 'colour' of the blueprint in blueprints/Hero.json",
                              "Unknown field 'aliass' of core::TypeComponent in blueprints/Hero.json (TypeComponent)",
                              "Unknown component 'TypoComponent' in blueprints/Hero.json",
                              "No builder for the component 'LockComponent' in blueprints/Hero.json",
                              "Unknown member 'note' of a builder in blueprints/Hero.json",
                          }));
  // A value of the wrong type, text for an integer, raises instead of being logged.
  EXPECT_THROW(blueprint.ReadDesignerFile(nlohmann::json::parse(R"({"componentBuilders": [{"component": "TestComponent",
      "value": {"testInt": "three"}}]})"), "x.json"), platform::FormatException);
}

}  // namespace
}  // namespace core
