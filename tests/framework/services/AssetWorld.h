#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/entities/controllers/SceneObjectReleaser.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/references/EntityPickStrategyLookup.h"
#include "framework/foundation/serialization/TextAssetLookup.h"
#include "framework/services/assets/AssetPool.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/assets/GameAssetsDatabaseDataAsset.h"
#include "framework/services/input/InputController.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/support/TempFolder.h"

namespace core::testing {

// An engine whose data folder is a fresh temporary one (or the repository's data folder), and the
// means to write designer files into it and start an asset system on them.
class AssetWorld : public ::testing::Test {
 protected:
  explicit AssetWorld(std::filesystem::path dataFolder = {}) {
    engine.Application().SetFolders({temp.Path() / "user", dataFolder.empty() ? temp.Path() / "data" : dataFolder});
    std::filesystem::create_directories(DataPath());
  }
  ~AssetWorld() override {
    if (auto system = assetSystemObject.lock()) system->Destroy();
    BlueprintLookup::SetFinder(nullptr);
    BlueprintCreatorLookup::SetFinder(nullptr);
    TextAssetLookup::SetFinder(nullptr);
    EntityPickStrategyLookup::SetFinder(nullptr);
    SceneObjectReleaser::SetReleaser(nullptr);
  }

  const std::filesystem::path& DataPath() { return engine.Application().DataPath(); }

  // Writes the text to the file at the path relative to the data folder.
  void Write(const std::string& relative, const std::string& text) {
    const auto path = DataPath() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void WriteJson(const std::string& relative, const nlohmann::json& json) { Write(relative, json.dump(2)); }

  // A database read as designers write it.
  static std::shared_ptr<GameAssetsDatabaseDataAsset> Database(const std::vector<nlohmann::json>& rows) {
    auto database = std::make_shared<GameAssetsDatabaseDataAsset>();
    nlohmann::json fields = nlohmann::json::object();
    fields["assetInfos"] = rows;
    database->ReadDesignerFields(fields, "test database");
    database->OnLoaded("test database");
    return database;
  }

  // An asset system made as the start-up makes it: an instance of its template (with a pool child),
  // activated, then initialized.
  std::shared_ptr<AssetSystem> Start(const std::shared_ptr<GameAssetsDatabaseDataAsset>& database, bool editorMode = false) {
    const auto prototype = platform::SceneObject::CreateTemplate(std::string(AssetSystem::AssetSystemTemplateName));
    const auto settings = prototype->AddComponent<AssetSystem>();
    settings->assetDatabase = database;
    settings->editorMode = editorMode;
    platform::SceneObject::Create("AssetPool", prototype)->AddComponent<AssetPool>();
    return Start(*prototype);
  }
  std::shared_ptr<AssetSystem> Start(const platform::SceneObject& prototype) {
    const auto instance = platform::SceneObject::Instantiate(prototype);
    instance->SetActive(true);
    assetSystemObject = instance;
    const auto system = instance->GetComponent<AssetSystem>();
    system->Initialize();
    return system;
  }

  testsupport::TempFolder temp;
  // Real time moves only when a test advances it.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  platform::LogCapture log;
  std::weak_ptr<platform::SceneObject> assetSystemObject;
};

// An AssetWorld on the repository's data folder.
class RepositoryDataWorld : public AssetWorld {
 protected:
  RepositoryDataWorld() : AssetWorld(LIFESIM_DATA_DIR) {}

  // The asset system the game's first scene starts: the template its input object names.
  void StartAsTheFirstSceneDoes() {
    const auto scene = platform::SceneObject::Create("Input");
    const auto input = scene->AddComponent<InputController>();
    input->ReadDesignerFields(nlohmann::json{{"assetSystemTemp", "AssetSystem.json"}}, "the first scene");
    ASSERT_NE(input->assetSystemTemp, nullptr);
    Start(*input->assetSystemTemp);
  }
};

}  // namespace core::testing
