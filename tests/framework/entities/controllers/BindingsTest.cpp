/*
 * Checks how entities, controllers and scene objects are tied to one another, and what the
 * framework answers when a tie is refused or missing. Each test puts entities into the live game
 * dimension, links something to them through ECF or EntityBindingsUtility, and reads the link back
 * by class, alias, id or scene object. Where the framework asks outside code for a blueprint, a
 * creator or a scene object, the test first installs a lambda as the finder. Refused links are
 * judged by the answer and the logged error, factory misuse by the exception.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/SceneObjectLookup.h"
#include "framework/entities/controllers/SceneObjectReleaser.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityArgs.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/SceneObjectLinkComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/framework/entities/EntityTestComponents.h"
#include "tests/framework/entities/LiveDimensions.h"

namespace core::testing {
namespace {

// Builds a copy of a prototype entity, as a blueprint does.
class PrototypeCreator : public IEntityCreator {
 public:
  // The prototype carries a TypeComponent and nothing else, so the type is all that a clone brings
  // to the factory.
  explicit PrototypeCreator(TypeAlias type) { prototype.AddOrReplace(std::make_shared<TypeComponent>(type)); }
  // Each call hands out a fresh clone, so one creator can serve several factory calls and its
  // prototype never enters a dimension itself.
  std::shared_ptr<Entity> CreateEntity() const override { return prototype.Clone(); }
  Entity prototype;
};

// The members are public because the case lambdas reach them through a BindingsTest reference. A
// test class derived from the fixture could not use protected members that way.
class BindingsTest : public LiveDimensions {
 public:
  platform::Engine engine{std::make_shared<platform::ManualClock>()};

  EntityPtr AddedEntity(TypeAlias type = TypeAlias::None) {
    auto entity = std::make_shared<Entity>();
    // None means that no TypeComponent is added at all, which is how the tests get an untyped
    // entity; messages then show None as its type.
    if (type != TypeAlias::None) entity->AddOrReplace(std::make_shared<TypeComponent>(type));
    // The entity goes into whatever dimension the game member holds at this moment, which the
    // table test below replaces for each case.
    game->AddEntity(entity);
    return entity;
  }
};

// One row of the conflict table: a call that must be turned down and the error it must log.
struct RefusalCase {
  std::string name;
  // Sets up and makes the refused call; answers what the call answered (false or nothing counts as refused).
  std::function<bool(BindingsTest&)> refusedCall;
  // The full text of the one error expected. Errors logged while the case is still setting up
  // count too, so the setup must run without any.
  std::string expectedError;
};

// Messages name an entity as [blueprint, type, dimension]. An Npc without a blueprint in the game
// is [NoBlueprint, Npc, Game], and the last case, which adds the blueprint component, shows [lamp,
// Npc, Game].
TEST_F(BindingsTest, ConflictsAreLoggedAndRefused) {
  const std::vector<RefusalCase> cases{
      {"second scene object",
       [](BindingsTest& t) {
         const auto entity = t.AddedEntity(TypeAlias::Npc);
         EntityBindingsUtility::LinkSceneObject(*entity, platform::SceneObject::Create("first"));
         // The second link passes its arguments in the opposite order, so both overloads are
         // covered and the refusal does not depend on which side starts the link.
         return EntityBindingsUtility::LinkSceneObject(platform::SceneObject::Create("second"), *entity);
       },
       "[NoBlueprint, Npc, Game] – уже связан с first, пытаемся связать с second"},
      {"second main controller",
       [](BindingsTest&) {
         const auto main = ECF::CreateWithNewEntity<QuietMainController>();
         // The rival is of the same class as the linked controller, so what counts is that the
         // place is taken, not a mismatch of classes.
         return EntityBindingsUtility::LinkMainController(*main->GetEntity(), std::make_shared<QuietMainController>());
       },
       "Уже есть IMainController для сущности [NoBlueprint, Npc, Game]"},
      {"second controller of one class",
       [](BindingsTest& t) {
         const auto entity = t.AddedEntity();
         EntityBindingsUtility::CreateController<FirstProbeController>(*entity);
         // A different instance of the same class is refused, so an entity holds at most one
         // controller per class and not merely one link per instance.
         return EntityBindingsUtility::LinkController(*entity, std::make_shared<FirstProbeController>());
       },
       "Контроллер типа FirstProbeController уже есть на Entity [NoBlueprint, None, Game]"},
      {"main controller of another class",
       [](BindingsTest&) {
         const auto main = ECF::CreateWithNewEntity<QuietMainController>();
         const bool found = EntityBindingsUtility::MainController<RecordingMainController>(*main->GetEntity()) != nullptr;
         // Asking for the wrong class answers null and logs an error, but the main controller that
         // is already linked has to stay linked.
         EXPECT_EQ(EntityBindingsUtility::ExistingMainController(*main->GetEntity()), main);
         return found;
       },
       "Главный контроллер для [NoBlueprint, Npc, Game] не является типом RecordingMainController , он является типом "
       "QuietMainController"},
      {"no main controller class for the type",
       [](BindingsTest& t) { return EntityBindingsUtility::MainController(*t.AddedEntity(TypeAlias::Pet)) != nullptr; },
       "Нет контроллера в фабрике для [NoBlueprint, Pet, Game]"},
      {"scene link without its component",
       [](BindingsTest& t) { return EntityBindingsUtility::LinkToExistingSceneObject(*t.AddedEntity(TypeAlias::Npc)); },
       "Нет SceneObjectLinkComponent в конфиге [NoBlueprint, Npc, Game]"},
      {"scene link to an object the scene lacks",
       [](BindingsTest& t) {
         auto blueprint = std::make_shared<FakeBlueprint>();
         blueprint->components.push_back(std::make_shared<SceneObjectLinkComponent>(TypeAlias::None, 7));
         // The finder answers this blueprint for any id, so the name "lamp" matters here only for
         // the message.
         BlueprintLookup::SetFinder([blueprint](const std::string&) { return blueprint; });
         const auto entity = t.AddedEntity(TypeAlias::Npc);
         // The link component sits in the blueprint and not on the entity, so the entity needs
         // this component to reach it. The search then gets as far as the scene and fails on
         // number 7.
         entity->AddOrReplace(std::make_shared<BlueprintComponent>("lamp"));
         return EntityBindingsUtility::LinkToExistingSceneObject(*entity);
       },
       "Нет объекта в сцене с id = 7 для [lamp, Npc, Game]"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A fresh game dimension for each case keeps entities of earlier cases out of it. The current
    // dimension has to be switched as well, because it is set separately from the member.
    game = std::make_shared<Dimension>(DimensionName::Game);
    Dimension::SetCurrent(game);
    // Created inside the loop, so each case starts with an empty list of errors.
    platform::LogCapture log;
    EXPECT_FALSE(testCase.refusedCall(*this));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{testCase.expectedError});
    // The finder is global state and would otherwise stay installed after the case that set it.
    // EXPECT failures do not leave the loop, so this line is still reached after one.
    BlueprintLookup::SetFinder(nullptr);
  }
}

TEST_F(BindingsTest, FactoryRaisesForMissingTypeAndSeveralEntities) {
  const auto untyped = AddedEntity();
  // A try block is used instead of EXPECT_THROW because the message is compared too; ADD_FAILURE
  // reports the case where nothing is thrown.
  try {
    ECF::SelectMainController(*untyped);
    ADD_FAILURE() << "an entity without a type has no main controller";
  } catch (const platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Невозможно создать IMainController, не указан тип для [NoBlueprint, None, Game]");
  }
  // Three Npc entities join the untyped one, which gives the "3" of type Npc and the "4 Entities"
  // in the message below.
  for (int i = 0; i < 3; ++i) AddedEntity(TypeAlias::Npc);
  try {
    ECF::CreateWithExistingOrNewEntity<QuietMainController>();
    ADD_FAILURE() << "three entities of one type are refused";
  } catch (const platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(),
                 "Существует 3 сущностей типа Npc в Game, 4 Entities. Дляоперации CreateWithExistingOrNewEntity сущность "
                 "должна быть или одна, или не существовать вовсе");
  }
  // An alias with no main controller class gives ArgumentException, while the alias of a class of
  // another kind, here a component, gives InvalidCastException.
  EXPECT_THROW(ECF::CreateWithNewEntity(TypeAlias::Pet), platform::ArgumentException);
  EXPECT_THROW(ECF::CreateWithNewEntity(RecordingComponent::Alias), platform::InvalidCastException);
  EXPECT_THROW(EntityBindingsUtility::GetOrCreateController(*untyped, RecordingComponent::Alias), platform::InvalidCastException);
  // Still the untyped entity and the three Npcs: the failed factory calls left no half-made entity
  // in the game.
  EXPECT_EQ(game->EntitiesCount(), 4);
}

TEST_F(BindingsTest, FactoryMakesEntitiesWithTheirMainController) {
  const PrototypeCreator unknownType(TypeAlias::Pet);
  // Without a named class the factory goes by the entity's type. It finds no main controller for
  // Pet, so it answers null and the clone does not stay in the game.
  EXPECT_EQ(ECF::CreateWithEntityCreator(unknownType), nullptr);
  EXPECT_EQ(game->EntitiesCount(), 0);

  // Naming the controller class bypasses the choice by type, so the same creator now succeeds.
  const auto forced = ECF::CreateWithEntityCreator<RecordingMainController>(unknownType);
  ASSERT_NE(forced, nullptr);
  // The game was empty before this call, and the entity it adds is found under id 10000.
  EXPECT_EQ(game->GetEntityById(10000), forced->GetEntity());
  EXPECT_EQ(EntityBindingsUtility::ExistingMainController(*forced->GetEntity()), forced);

  const PrototypeCreator hero(TypeAlias::Hero);
  BlueprintCreatorLookup::SetFinder([&hero](const std::string& id) -> std::shared_ptr<const IEntityCreator> {
    // The creator is a local variable, so the shared_ptr gets a deleter that does nothing; the
    // default one would call delete on an object that was not made with new.
    return id == "hero" ? std::shared_ptr<const IEntityCreator>(&hero, [](const IEntityCreator*) {}) : nullptr;
  });
  const auto fromBlueprint = ECF::CreateWithEntityBuilder("hero", gameTemp);
  // No class was named in the call: the cast succeeds because the Hero type of the clone selected
  // RecordingMainController.
  ASSERT_NE(std::dynamic_pointer_cast<RecordingMainController>(fromBlueprint), nullptr);
  EXPECT_EQ(fromBlueprint->GetEntity()->GetDimensionName(), DimensionName::GameTemp);
  EXPECT_EQ(ECF::CreateWithEntityBuilder("villain"), nullptr);

  // The game has no Npc yet, so the first call creates one. The second finds exactly that one and
  // answers the controller it already has.
  const auto once = ECF::CreateWithExistingOrNewEntity<QuietMainController>();
  EXPECT_EQ(ECF::CreateWithExistingOrNewEntity<QuietMainController>(), once);
  EXPECT_EQ(once->GetEntity()->Type(), TypeAlias::Npc);
  // Creating and linking the controller does not count as initialization; Initialize has not run
  // on it yet.
  EXPECT_TRUE(once->FirstTimeInitialization());
}

TEST_F(BindingsTest, LookupsByClassAcceptSubclassesAndByAliasDoNot) {
  const auto entity = AddedEntity();
  const auto derived = EntityBindingsUtility::CreateController<DerivedProbeController>(*entity);
  // The search by class accepts anything that can be cast to the class, while the search by alias
  // below needs the exact alias. One derived controller is therefore found as BaseProbeController
  // but not under BaseProbeController::Alias.
  EXPECT_EQ(EntityBindingsUtility::GetExistingController<BaseProbeController>(*entity), derived);
  EXPECT_EQ(EntityBindingsUtility::GetExistingController(*entity, BaseProbeController::Alias), nullptr);
  EXPECT_EQ(EntityBindingsUtility::GetExistingController(*entity, DerivedProbeController::Alias), derived);
  const auto controllers = EntityBindingsUtility::GetControllersExceptMain<BaseProbeController>(*entity);
  ASSERT_TRUE(controllers.has_value());
  EXPECT_EQ(controllers->size(), 1u);
  // No match gives an empty optional rather than an empty list, so callers must check has_value
  // before they read the list.
  EXPECT_FALSE(EntityBindingsUtility::GetControllersExceptMain<BaseProbeController>(*AddedEntity()).has_value());
}

TEST_F(BindingsTest, IdsResolveThroughTheirDimension) {
  const auto entity = AddedEntity(TypeAlias::Npc);
  EXPECT_EQ(EntityBindingsUtility::Entity(entity->Id()), entity);
  EXPECT_EQ(entity->Id().ToString(), "[NoBlueprint, Npc, Game]");
  // A guid is looked up only in the dimension its EntityId names. The entity lives in Game, so the
  // same guid finds nothing in GameTemp or Test.
  EXPECT_EQ(EntityBindingsUtility::Entity(EntityId(entity->Guid(), DimensionName::GameTemp)), nullptr);
  EXPECT_EQ(EntityBindingsUtility::Entity(EntityId(entity->Guid(), DimensionName::Test)), nullptr);
  try {
    EntityBindingsUtility::Entity(EntityId(5, DimensionName::None));
    ADD_FAILURE() << "the None dimension does not exist";
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Нет Dimension для – None");
  }
  const EntityArgs args(*entity);
  // No controller is linked yet, so this call creates one, and the next call answers the same
  // instance.
  const auto controller = args.GetController<FirstProbeController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(args.GetController<FirstProbeController>(), controller);
  game->DestroyEntity(*entity);
  // The local pointer still keeps the entity object alive. The null answer comes from its having
  // left the dimension, so EntityArgs resolves the entity anew on use.
  EXPECT_EQ(args.GetController<FirstProbeController>(), nullptr);

  // With its source removed, even a known dimension name cannot be resolved. That raises
  // InvalidOperationException, unlike the None dimension above, which raises ArgumentException.
  DimensionsUtility::SetSource(DimensionName::Game, nullptr);
  EXPECT_THROW(EntityBindingsUtility::Entity(entity->Id()), platform::InvalidOperationException);
}

TEST_F(BindingsTest, SceneObjectsLinkTheirBehavioursAndGoBackOnDisable) {
  const auto placed = platform::SceneObject::Create("lamp");
  placed->AddComponent<RecordingBehaviour>();
  const auto hidden = platform::SceneObject::Create("hidden", placed);
  // The behaviour on this inactive child must not be linked, which is why a single behaviour is
  // expected further down.
  hidden->SetActive(false);
  hidden->AddComponent<RecordingBehaviour>();
  SceneObjectLookup::SetFinder([placed](TypeAlias alias, std::int32_t number) {
    return alias == static_cast<TypeAlias>(1) && number == 7 ? placed : nullptr;
  });
  auto blueprint = std::make_shared<FakeBlueprint>();
  // Alias 1 and number 7 are the pair the scene finder above answers to; any other pair would give
  // no object.
  blueprint->components.push_back(std::make_shared<SceneObjectLinkComponent>(static_cast<TypeAlias>(1), 7));
  BlueprintLookup::SetFinder([blueprint](const std::string&) { return blueprint; });
  std::vector<SceneObjectPtr> released;
  SceneObjectReleaser::SetReleaser([&released](const SceneObjectPtr& sceneObject) { released.push_back(sceneObject); });

  const auto linked = ECF::CreateWithNewEntity<RecordingMainController>();
  auto& entity = *linked->GetEntity();
  entity.AddOrReplace(std::make_shared<BlueprintComponent>("lamp"));
  // The record tells Initialize whether to deal with a scene object and how, so it and the
  // blueprint component have to be in place before Initialize runs.
  auto record = entity.Get<InitializedComponent>();
  record->involveSceneObject = true;
  record->mode = SceneObjectInitializationMode::LinkToExistingSceneObject;
  linked->Initialize();
  EXPECT_EQ(linked->SceneObject(), placed);
  EXPECT_EQ(EntityBindingsUtility::Entity(*placed), linked->GetEntity());
  const auto behaviours = EntityBindingsUtility::GetControllersExceptMain<RecordingBehaviour>(entity);
  ASSERT_TRUE(behaviours.has_value());
  ASSERT_EQ(behaviours->size(), 1u);
  EXPECT_EQ(behaviours->front()->SceneObject(), placed);
  // The behaviour linked during Initialize is found again, so no second component is added to the
  // object.
  EXPECT_EQ(EntityBindingsUtility::GetOrCreateBehaviourController<RecordingBehaviour>(entity), behaviours->front());

  linked->Disable();
  // An object that was found in the scene is only unlinked: it is neither handed to the releaser
  // nor destroyed, and both directions of the link are gone.
  EXPECT_TRUE(released.empty());
  EXPECT_FALSE(placed->IsDestroyed());
  EXPECT_EQ(EntityBindingsUtility::Entity(*placed), nullptr);
  EXPECT_EQ(EntityBindingsUtility::SceneObject(entity), nullptr);

  // An object the entity made itself goes back to the asset system.
  const auto made = platform::SceneObject::Create("made");
  const auto custom = ECF::CreateWithNewEntity<QuietMainController>();
  EntityBindingsUtility::LinkSceneObject(*custom->GetEntity(), made);
  // The behaviour is created as a component of the linked scene object, so the object has to be
  // linked first.
  EntityBindingsUtility::CreateBehaviourController<RecordingBehaviour>(*custom->GetEntity());
  EXPECT_EQ(made->GetComponents<RecordingBehaviour>().size(), 1u);
  custom->Disable();
  EXPECT_EQ(released, std::vector<SceneObjectPtr>{made});
  // The releaser holds a reference to the local vector and must not outlive it.
  SceneObjectReleaser::SetReleaser(nullptr);
}

}  // namespace
}  // namespace core::testing
