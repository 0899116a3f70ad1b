#pragma once

#include <memory>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "platform/reactive/MessageBroker.h"
#include "tests/framework/entities/LiveDimensions.h"

namespace core::testing {

// The four live worlds and their two brokers, as the application and game roots install them.
class WorldWithBrokers : public LiveDimensions {
 protected:
  void SetUp() override {
    LiveDimensions::SetUp();
    for (const DimensionName name : {DimensionName::Application, DimensionName::AppTemp})
      DimensionsUtility::SetBrokerSource(name, [this] { return applicationBroker; });
    for (const DimensionName name : {DimensionName::Game, DimensionName::GameTemp})
      DimensionsUtility::SetBrokerSource(name, [this] { return gameBroker; });
  }

 public:
  // A new entity of the type added to the dimension (the game by default), without any controller.
  EntityPtr AddedEntity(TypeAlias type = TypeAlias::None, const std::shared_ptr<Dimension>& dimension = nullptr) {
    auto entity = std::make_shared<Entity>();
    if (type != TypeAlias::None) entity->AddOrReplace(std::make_shared<TypeComponent>(type));
    (dimension ? dimension : game)->AddEntity(entity);
    return entity;
  }

  std::shared_ptr<platform::MessageBroker> applicationBroker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<platform::MessageBroker> gameBroker = std::make_shared<platform::MessageBroker>();
};

}  // namespace core::testing
