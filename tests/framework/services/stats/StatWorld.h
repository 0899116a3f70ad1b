#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/time/TimerClock.h"
#include "platform/reactive/MessageBroker.h"

namespace core::testing {

// The four live worlds with their brokers, blueprints found by name and a settable "now" for timers;
// every hook is cleared after the test.
class StatWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Install(DimensionName::Application, application);
    Install(DimensionName::AppTemp, appTemp);
    Install(DimensionName::Game, game);
    Install(DimensionName::GameTemp, gameTemp);
    for (const DimensionName name : {DimensionName::Application, DimensionName::AppTemp})
      DimensionsUtility::SetBrokerSource(name, [this] { return applicationBroker; });
    for (const DimensionName name : {DimensionName::Game, DimensionName::GameTemp})
      DimensionsUtility::SetBrokerSource(name, [this] { return gameBroker; });
    Dimension::SetCurrent(game);
    BlueprintLookup::SetFinder([this](const std::string& id) -> std::shared_ptr<const IEntityBlueprint> { return Find(id); });
    BlueprintCreatorLookup::SetFinder([this](const std::string& id) -> std::shared_ptr<const IEntityCreator> { return Find(id); });
    TimerClock::SetSource([this] { return now; });
  }
  void TearDown() override {
    TimerClock::SetSource(nullptr);
    DimensionsUtility::ClearSources();
    Dimension::SetCurrent(nullptr);
    Dimension::SetTempDimension(nullptr);
    BlueprintLookup::SetFinder(nullptr);
    BlueprintCreatorLookup::SetFinder(nullptr);
  }

  // Makes the slot answer the dimension the member holds at the moment of asking, so a test may
  // replace a world (a load) by assigning the member.
  void Install(DimensionName name, const std::shared_ptr<Dimension>& dimension) {
    DimensionsUtility::SetSource(name, [&dimension] { return dimension; });
  }

 public:
  // A new entity of the type added to the dimension (the game by default), without any controller.
  EntityPtr AddedEntity(TypeAlias type = TypeAlias::None, const std::shared_ptr<Dimension>& dimension = nullptr) {
    auto entity = std::make_shared<Entity>();
    if (type != TypeAlias::None) entity->AddOrReplace(std::make_shared<TypeComponent>(type));
    (dimension ? dimension : game)->AddEntity(entity);
    return entity;
  }

  std::shared_ptr<EntityBuilder> Blueprint(const std::string& name, std::vector<std::shared_ptr<ComponentBuilder>> builders) {
    auto blueprint = std::make_shared<EntityBuilder>();
    blueprint->SetName(name);
    blueprint->componentBuilders = std::move(builders);
    blueprints[name] = blueprint;
    return blueprint;
  }

  std::shared_ptr<Dimension> application = std::make_shared<Dimension>(DimensionName::Application);
  std::shared_ptr<Dimension> appTemp = std::make_shared<Dimension>(DimensionName::AppTemp);
  std::shared_ptr<Dimension> game = std::make_shared<Dimension>(DimensionName::Game);
  std::shared_ptr<Dimension> gameTemp = std::make_shared<Dimension>(DimensionName::GameTemp);
  std::shared_ptr<platform::MessageBroker> applicationBroker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<platform::MessageBroker> gameBroker = std::make_shared<platform::MessageBroker>();
  std::map<std::string, std::shared_ptr<EntityBuilder>> blueprints;
  DateTime now{2026, 1, 1, 12, 0, 0};

 private:
  std::shared_ptr<EntityBuilder> Find(const std::string& id) const {
    const auto found = blueprints.find(id);
    return found == blueprints.end() ? nullptr : found->second;
  }
};

}  // namespace core::testing
