/*
 * Exercises a list controller that turns the blueprint ids on its own entity into element
 * controllers, both when the list is new and when its controllers are rebuilt around entities that
 * already exist. The fixture installs a finder that maps ids to entity creators, and NewList
 * stores the ids on an entity before it initializes the list. Elements announce themselves from
 * Initialize, and the list collects the announcements of the elements that belong to it. The probe
 * classes must be registered by alias before an entity can be given its controller, so a registrar
 * is added during static initialization.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/lists/EntitiesListComponent.h"
#include "framework/entities/lists/EntitiesListController.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {
namespace {

class SkillIdsProbe final : public EntitiesListComponent {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SkillsIdsComponent;
  TypeAlias GetTypeAlias() const override { return Alias; }
  std::string AssetLabelName() const override { return "Skill"; }
};

// An element that announces itself as its own class, as every catalog element does.
class SkillProbe final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Skill;
  SkillProbe() = default;
  explicit SkillProbe(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  // The counter rises before the announcement, so whoever hears it already sees 1. A second
  // Initialize would show as 2, which is how the tests detect double initialization.
  void Initialize() override {
    MainController::Initialize();
    ++initializations;
    // The cast restores the concrete class, because announcements are delivered by class and one
    // made through a base pointer would not be a SkillProbe message.
    PublishInitialized(std::dynamic_pointer_cast<SkillProbe>(shared_from_this()));
  }
  int initializations = 0;
};

class SkillsListProbe final : public EntitiesListController<SkillProbe, SkillIdsProbe> {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SkillsManager;
  SkillsListProbe() = default;
  explicit SkillsListProbe(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  TypeAlias ElementTypeAlias() const override { return TypeAlias::Skill; }
};

void RegisterListProbes(TypeRegistry& registry) {
  registry.Add<SkillProbe>();
  registry.Add<SkillsListProbe>();
}

// The lambda runs for its side effect during static initialization, so the registrar is in place
// before a test body asks for a controller. The bool only gives the call a place to live.
const bool registered = [] {
  TypeUtilities::AddRegistrar(&RegisterListProbes);
  return true;
}();

// Blueprints that make an entity of a type, stamped with the blueprint's id.
class StampedCreator final : public IEntityCreator {
 public:
  StampedCreator(std::string id, TypeAlias type) : id(std::move(id)), type(type) {}
  // Each call builds a new entity, so listing the id "A" twice gives two separate elements that
  // share one blueprint id.
  std::shared_ptr<Entity> CreateEntity() const override {
    auto entity = std::make_shared<Entity>();
    entity->AddOrReplace(std::make_shared<TypeComponent>(type));
    entity->AddOrReplace(std::make_shared<BlueprintComponent>(id));
    return entity;
  }
  std::string id;
  TypeAlias type;
};

class EntitiesListControllerTest : public WorldWithBrokers {
 protected:
  void SetUp() override {
    WorldWithBrokers::SetUp();
    // "Other" has a creator but makes an Npc, so it stands for a blueprint of the wrong class.
    // "Missing" is left out of the map so that the finder returns null for it.
    for (const auto& [id, type] : std::map<std::string, TypeAlias>{{"A", TypeAlias::Skill}, {"B", TypeAlias::Skill}, {"Other", TypeAlias::Npc}})
      creators[id] = std::make_shared<StampedCreator>(id, type);
    BlueprintCreatorLookup::SetFinder([this](const std::string& id) -> std::shared_ptr<const IEntityCreator> {
      const auto found = creators.find(id);
      return found == creators.end() ? nullptr : found->second;
    });
  }

  // The ids must be on the entity before Initialize, which is the step that creates the elements
  // from them. The order and the duplicates of the argument are kept.
  std::shared_ptr<SkillsListProbe> NewList(std::vector<std::string> ids) {
    const auto entity = AddedEntity(TypeAlias::SkillsManager);
    entity->AddOrReplace(std::make_shared<SkillIdsProbe>());
    entity->Get<SkillIdsProbe>()->ids = std::move(ids);
    auto list = std::dynamic_pointer_cast<SkillsListProbe>(EntityBindingsUtility::MainController(*entity));
    list->Initialize();
    return list;
  }

  std::map<std::string, std::shared_ptr<const IEntityCreator>> creators;
  // Capturing starts when the fixture is constructed, so errors logged while a list is being set
  // up count in the expectations too.
  platform::LogCapture log;
};

TEST_F(EntitiesListControllerTest, ANewGameCreatesOneElementPerIdAndSkipsMissingBlueprints) {
  // Five ids give three elements: "A", "B" and "A" again. "Missing" has no creator and "Other"
  // yields another class, which accounts for the two logged errors.
  const auto list = NewList({"A", "Missing", "B", "A", "Other"});
  ASSERT_EQ(list->Elements().size(), 3u);
  const auto* fromA = list->GetElementsById("A");
  ASSERT_NE(fromA, nullptr);
  EXPECT_EQ(fromA->size(), 2u);
  // When an id is repeated, the single lookup returns the first element made for it.
  EXPECT_EQ(list->GetElementById("A"), fromA->front());
  EXPECT_EQ(list->GetElementById("Missing"), nullptr);
  // An unknown id gives a null pointer here and not an empty collection, so callers must test the
  // result before they dereference it.
  EXPECT_EQ(list->GetElementsById("Missing"), nullptr);
  // The result has one slot for each requested id in the requested order, with null where nothing
  // was found.
  EXPECT_EQ(list->GetElementByIds({"B", "Missing"}), (std::vector<std::shared_ptr<SkillProbe>>{list->GetElementById("B"), nullptr}));

  const std::string text = list->ToString();
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors().front(), "Missing (EntityBuilder) не был найден в базе данных при инициализации " + text +
                                      ". Обновите в " + text + " ссылки на создаваемые элементы.");
  // The element of another class stays in the dimension, outside the list.
  EXPECT_EQ(game->GetEntitiesByType(TypeAlias::Npc).size(), 1u);
  for (const auto& element : list->Elements()) {
    // Each element's entity refers back to the list's entity under the Invoker alias.
    EXPECT_EQ(EntityReferenceUtility::GetRef(*element->GetEntity(), TypeAlias::Invoker), list->GetEntity());
    EXPECT_EQ(element->initializations, 1);
  }
}

TEST_F(EntitiesListControllerTest, ALoadedListReinitializesItsRecordedElements) {
  const auto created = NewList({"A", "B"});
  const EntityPtr listEntity = created->GetEntity();
  const auto firstA = created->GetElementById("A");
  std::vector<EntityPtr> elementEntities;
  for (const auto& element : created->Elements()) elementEntities.push_back(element->GetEntity());
  // A destroyed element stays recorded in the set.
  const auto destroyed = AddedEntity(TypeAlias::Skill);
  EntityReferenceUtility::AddMultiRef(*listEntity, destroyed, TypeAlias::Skill);
  // The id is copied while the entity is still alive, because the expected error text below needs
  // its guid.
  const EntityId destroyedId = destroyed->Id();
  game->DestroyEntity(*destroyed);

  // Every controller gone, as after reading a save; the records stay.
  for (const auto& entity : game->GetAllEntities()) EntityBindingsUtility::UnlinkAllControllersIncludingMain(*entity);
  // Counted after the destruction, so an equal count later proves that loading reused the recorded
  // entities and created none.
  const int entitiesBefore = game->EntitiesCount();
  auto loaded = std::dynamic_pointer_cast<SkillsListProbe>(EntityBindingsUtility::MainController(*listEntity));
  ASSERT_NE(loaded, created);
  loaded->Initialize();

  EXPECT_EQ(game->EntitiesCount(), entitiesBefore);
  ASSERT_EQ(loaded->Elements().size(), 2u);
  // Loading keeps the order in which the elements were recorded.
  for (std::size_t i = 0; i < elementEntities.size(); ++i) EXPECT_EQ(loaded->Elements()[i]->GetEntity(), elementEntities[i]);
  // The controllers are new while their entities are the same. Holding firstA keeps the old
  // controller allocated, so the new one cannot appear at the same address.
  EXPECT_NE(loaded->GetElementById("A"), firstA);
  EXPECT_EQ(loaded->GetElementById("A")->GetEntity(), firstA->GetEntity());
  // Three references are recorded and two elements come back: the destroyed one is reported once
  // and skipped.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Can't find T with guid " + std::to_string(destroyedId.guid)});
}

TEST_F(EntitiesListControllerTest, AnElementAnnouncedTwiceIsListedOnce) {
  const auto list = NewList({"A"});
  const auto element = list->GetElementById("A");
  // Initialize already announced this element once. Publishing directly repeats only the
  // announcement, and the list answers with an error and leaves its contents alone.
  element->PublishInitialized(element);
  EXPECT_EQ(list->Elements().size(), 1u);
  EXPECT_EQ(list->GetElementsById("A")->size(), 1u);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Attempt to add " + element->ToString() + " while it is already in the dictionary"});

  // Elements of other lists are ignored.
  const auto stranger = ECF::CreateWithEntityBuilder<SkillProbe>("B");
  // The stranger has the right class and announces itself the same way, but this list did not
  // create it, so class alone does not admit an element.
  stranger->Initialize();
  EXPECT_EQ(list->Elements().size(), 1u);
}

}  // namespace
}  // namespace core::testing
