#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/localization/ILocalizationSystem.h"
#include "framework/services/localization/Localization.h"
#include "platform/core/LogCapture.h"
#include "platform/reactive/MessageBroker.h"

namespace project::testing {

// A localization without sources: every key is its own text, so designer texts show their default.
class KeysAsTexts final : public core::ILocalizationSystem {
 public:
  std::string Localize(const std::string& key, const core::Tokens&) override { return key; }
  std::shared_ptr<const core::Token> GetToken(const std::string&) const override { return nullptr; }
  void RegisterToken(std::shared_ptr<const core::Token>) override {}
};

// A running game's two dimensions and its broker, and blueprints written in the designers' form,
// found by id the way the asset system finds them. Every hook is withdrawn after the test.
class LifeWorld : public ::testing::Test {
 protected:
  LifeWorld() {
    core::DimensionsUtility::SetSource(core::DimensionName::Game, [this] { return game; });
    core::DimensionsUtility::SetSource(core::DimensionName::GameTemp, [this] { return gameTemp; });
    for (const core::DimensionName name : {core::DimensionName::Game, core::DimensionName::GameTemp})
      core::DimensionsUtility::SetBrokerSource(name, [this] { return broker; });
    core::Dimension::SetCurrent(game);
    core::BlueprintLookup::SetFinder([this](const std::string& id) -> std::shared_ptr<const core::IEntityBlueprint> { return Find(id); });
    core::BlueprintCreatorLookup::SetFinder([this](const std::string& id) -> std::shared_ptr<const core::IEntityCreator> { return Find(id); });
    core::Localization::SetSystemLookup([this] { return localization; });
  }
  ~LifeWorld() override {
    core::Localization::SetSystemLookup(nullptr);
    core::DimensionsUtility::ClearSources();
    core::Dimension::SetCurrent(nullptr);
    core::BlueprintLookup::SetFinder(nullptr);
    core::BlueprintCreatorLookup::SetFinder(nullptr);
  }

  // A blueprint of the id with these component builders ([{"component": ..., "value": ...}, ...]).
  std::shared_ptr<core::EntityBuilder> AddBlueprint(const std::string& id, const nlohmann::json& componentBuilders,
                                                    const std::string& ancestor = {}) {
    auto blueprint = std::make_shared<core::EntityBuilder>();
    blueprint->SetName(id);
    nlohmann::json file = {{"id", id}, {"componentBuilders", componentBuilders}};
    if (!ancestor.empty()) file["ancestor"] = ancestor;
    blueprint->ReadDesignerFile(file, id + ".json");
    blueprints[id] = blueprint;
    return blueprint;
  }

  std::shared_ptr<core::EntityBuilder> Find(const std::string& id) const {
    const auto found = blueprints.find(id);
    return found == blueprints.end() ? nullptr : found->second;
  }

  // A game dimension written out and read back, as a save and a load do.
  std::shared_ptr<core::Dimension> SavedAndLoaded(const core::Dimension& dimension) const;
  // Initializes the main controllers of the game's entities of each type, type by type in the order
  // given, as a load does (managers, stat modifiers, the hero and characters, then event instances,
  // buffs, households, pets and items: owners only find those).
  void InitializeLoaded(std::initializer_list<core::TypeAlias> types) const;

  platform::LogCapture log;
  std::shared_ptr<core::ILocalizationSystem> localization = std::make_shared<KeysAsTexts>();
  std::shared_ptr<core::Dimension> game = std::make_shared<core::Dimension>(core::DimensionName::Game);
  std::shared_ptr<core::Dimension> gameTemp = std::make_shared<core::Dimension>(core::DimensionName::GameTemp);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
  std::map<std::string, std::shared_ptr<core::EntityBuilder>> blueprints;
};

inline void LifeWorld::InitializeLoaded(std::initializer_list<core::TypeAlias> types) const {
  for (const core::TypeAlias type : types)
    for (const core::EntityPtr& entity : game->GetEntitiesByType(type)) core::EntityBindingsUtility::MainController(*entity)->Initialize();
}

inline std::shared_ptr<core::Dimension> LifeWorld::SavedAndLoaded(const core::Dimension& dimension) const {
  const auto bytes = core::BinarySerializerRuntime::GetBytes({&dimension});
  return core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(bytes);
}

}  // namespace project::testing
