#include "game/events/validation/ContentValidator.h"

#include "framework/entities/core/EntityBuilder.h"
#include "framework/services/assets/AssetSystem.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/GameEffectsComponent.h"
#include "game/events/households/HouseholdSettings.h"
#include "game/events/school/StudySettings.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/RestrictionsSettings.h"
#include "platform/core/LogCapture.h"

namespace project {

std::vector<std::string> ContentValidator::CheckDatabase(core::AssetSystem& assets) {
  std::vector<std::string> problems;
  if (!assets.assetDatabase) return {"no asset database"};
  for (const auto& row : assets.assetDatabase->assetInfos) {
    const std::string where = row.assetId;
    std::shared_ptr<platform::EngineObject> asset;
    {
      platform::LogCapture log;
      if (row.type == "platform::SceneObject")
        assets.SceneObjectReferenceInstance(row.assetId);
      else
        asset = assets.GetObjectOfId(row.assetId, core::AssetClass::Of<platform::EngineObject>());
      for (const std::string& error : log.Errors()) problems.push_back(where + ": " + error);
    }
    if (const auto record = std::dynamic_pointer_cast<DesignerRecord>(asset)) CheckRecord(*record, where, problems);
    if (const auto blueprint = std::dynamic_pointer_cast<core::EntityBuilder>(asset)) CheckBlueprint(*blueprint, where, problems);
  }
  return problems;
}

void ContentValidator::CheckBlueprint(const core::EntityBuilder& blueprint, const std::string& where, std::vector<std::string>& problems) {
  for (const auto& builder : blueprint.componentBuilders) {
    const auto component = builder ? builder->GetComponent() : nullptr;
    if (const auto effects = std::dynamic_pointer_cast<GameEffectsComponent>(component)) {
      for (std::size_t i = 0; i < effects->gameEffects.size(); ++i) {
        const std::string at = where + " GameEffectsComponent.gameEffects[" + std::to_string(i) + "]";
        if (!effects->gameEffects[i])
          problems.push_back(at + ": the effect did not read");
        else
          CheckRecord(*effects->gameEffects[i], at, problems);
      }
    }
    if (const auto settings = std::dynamic_pointer_cast<RestrictionsSettings>(component)) {
      std::vector<std::string> own;
      settings->restrictions.CheckData(own);
      for (const std::string& problem : own) problems.push_back(where + " RestrictionsSettings.restrictions." + problem);
    }
    std::vector<std::string> own;
    std::string checked;
    if (const auto household = std::dynamic_pointer_cast<HouseholdSettings>(component)) {
      household->CheckData(own);
      checked = "HouseholdSettings.";
    }
    if (const auto study = std::dynamic_pointer_cast<StudySettings>(component)) {
      study->CheckData(own);
      checked = "StudySettings.";
    }
    for (const std::string& problem : own) problems.push_back(where + " " + checked + problem);
  }
}

void ContentValidator::CheckRecord(const DesignerRecord& record, const std::string& where, std::vector<std::string>& problems) {
  std::vector<std::string> own;
  record.CheckData(own);
  for (const std::string& problem : own) problems.push_back(where + " (" + record.Kind() + "): " + problem);
}

}  // namespace project
