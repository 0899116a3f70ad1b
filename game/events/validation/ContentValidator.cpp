#include "game/events/validation/ContentValidator.h"

#include "framework/entities/core/EntityBuilder.h"
#include "framework/services/assets/AssetSystem.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/GameEffectsComponent.h"
#include "game/events/households/HouseholdSettings.h"
#include "game/events/jobs/CareersIdsComponent.h"
#include "game/events/jobs/CompaniesIdsComponent.h"
#include "game/events/jobs/JobManagerSettings.h"
#include "game/events/jobs/VacanciesIdsComponent.h"
#include "game/events/jobs/VacancyEventsSettings.h"
#include "game/events/school/CoursesSettings.h"
#include "game/events/school/SchoolSettings.h"
#include "game/events/school/StudySettings.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsIdsComponent.h"
#include "game/events/validation/GameEventCatalogCheck.h"
#include "game/events/problems/ProblemSourceSettings.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/RestrictionsSettings.h"
#include "game/events/validation/BlueprintIds.h"
#include "game/life/generation/CreaturesBuildersComponent.h"
#include "game/life/generation/GenerationStrategiesSettings.h"
#include "game/life/generation/NameListsComponent.h"
#include "game/life/relations/AllRelationsSettings.h"
#include "game/life/turns/TurnSettings.h"
#include "game/life/relations/RelationsGenerationSettings.h"
#include "platform/core/LogCapture.h"

namespace project {

namespace {

// Nothing while no asset system runs (the rule is then left to the check of the whole database).
std::string EffectIdProblem(const std::string& id) {
  const auto assets = core::AssetSystem::Instance();
  if (!assets) return {};
  platform::LogCapture quiet;
  return assets->GetObjectOfId<GameEffect>(id) ? std::string() : "no game effect '" + id + "'";
}

void CheckTurnSettings(const TurnSettings& turns, const std::string& where, std::vector<std::string>& problems) {
  for (std::size_t i = 0; i < turns.onCreatedGameEffects.size(); ++i)
    if (std::string problem = EffectIdProblem(turns.onCreatedGameEffects[i]); !problem.empty())
      problems.push_back(where + " TurnSettings.onCreatedGameEffects[" + std::to_string(i) + "]: " + problem);
  for (std::size_t i = 0; i < turns.onTurnStartGameEffects.size(); ++i) {
    const GameEffectInfo& info = turns.onTurnStartGameEffects[i];
    const std::string at = where + " TurnSettings.onTurnStartGameEffects[" + std::to_string(i) + "]: ";
    if (info.minAge > info.maxAge) problems.push_back(at + "minAge above maxAge");
    if (std::string problem = EffectIdProblem(info.gameEffect); !problem.empty()) problems.push_back(at + problem);
  }
}

}  // namespace

std::vector<std::string> ContentValidator::CheckDatabase(core::AssetSystem& assets) {
  std::vector<std::string> problems;
  if (!assets.assetDatabase) return {"no asset database"};
  GameEventCatalogCheck catalog;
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
    if (const auto blueprint = std::dynamic_pointer_cast<core::EntityBuilder>(asset)) {
      CheckBlueprint(*blueprint, where, problems);
      AddToCatalog(*blueprint, where, catalog);
    }
  }
  catalog.Check(problems);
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
    if (const auto generation = std::dynamic_pointer_cast<GenerationStrategiesSettings>(component)) {
      for (std::size_t i = 0; i < generation->strategies.size(); ++i) {
        const std::string at = where + " GenerationStrategiesSettings.strategies[" + std::to_string(i) + "]";
        if (!generation->strategies[i])
          problems.push_back(at + ": the step did not read");
        else
          CheckRecord(*generation->strategies[i], at, problems);
      }
    }
    if (const auto relatives = std::dynamic_pointer_cast<RelationsGenerationSettings>(component)) {
      for (std::size_t i = 0; i < relatives->relations.size(); ++i) {
        const RelationInfo& info = relatives->relations[i];
        const std::string at = where + " RelationsGenerationSettings.relations[" + std::to_string(i) + "]: ";
        if (std::string problem = BlueprintIds::TypeProblem(info.characterId, core::TypeAlias::None, ""); !problem.empty())
          problems.push_back(at + problem);
        if (std::string problem = BlueprintIds::TypeProblem(info.relationId, core::TypeAlias::Relation, "relation kind"); !problem.empty())
          problems.push_back(at + problem);
      }
    }
    if (const auto catalogue = std::dynamic_pointer_cast<AllRelationsSettings>(component))
      BlueprintIds::CheckTypes(catalogue->relationIds, core::TypeAlias::Relation, "relation kind", where + " AllRelationsSettings.relationIds", problems);
    if (const auto names = std::dynamic_pointer_cast<NameListsComponent>(component))
      for (std::size_t i = 0; i < names->namesListsContainers.size(); ++i)
        BlueprintIds::CheckTypes(names->namesListsContainers[i].raceIds, core::TypeAlias::Race, "race",
                                 where + " NameListsComponent.namesListsContainers[" + std::to_string(i) + "].raceIds", problems);
    if (const auto creatures = std::dynamic_pointer_cast<CreaturesBuildersComponent>(component))
      if (std::string problem = BlueprintIds::TypeProblem(creatures->heroId, core::TypeAlias::Hero, "hero's blueprint"); !problem.empty())
        problems.push_back(where + " CreaturesBuildersComponent.heroId: " + problem);
    if (const auto turns = std::dynamic_pointer_cast<TurnSettings>(component)) CheckTurnSettings(*turns, where, problems);
    if (const auto offer = std::dynamic_pointer_cast<JobManagerSettings>(component)) {
      std::vector<std::string> own;
      offer->CheckData(own);
      for (const std::string& problem : own) problems.push_back(where + " JobManagerSettings: " + problem);
    }
    if (const auto companies = std::dynamic_pointer_cast<CompaniesIdsComponent>(component))
      BlueprintIds::CheckTypes(companies->Ids(), core::TypeAlias::Company, "company", where + " CompaniesIdsComponent.ids", problems);
    if (const auto careers = std::dynamic_pointer_cast<CareersIdsComponent>(component))
      BlueprintIds::CheckTypes(careers->Ids(), core::TypeAlias::Career, "career", where + " CareersIdsComponent.ids", problems);
    if (const auto vacancies = std::dynamic_pointer_cast<VacanciesIdsComponent>(component))
      BlueprintIds::CheckTypes(vacancies->Ids(), core::TypeAlias::Vacancy, "vacancy", where + " VacanciesIdsComponent.ids", problems);
    if (const auto vacancy = std::dynamic_pointer_cast<VacancyEventsSettings>(component)) {
      std::vector<std::string> own;
      vacancy->heroInterviewOutcome.CheckData(own);
      for (const std::string& problem : own) problems.push_back(where + " VacancyEventsSettings.heroInterviewOutcome: " + problem);
    }
    if (const auto event = std::dynamic_pointer_cast<GameEventSettings>(component)) {
      std::vector<std::string> own;
      event->CheckData(own);
      for (const std::string& problem : own) problems.push_back(where + " GameEventSettings." + problem);
      for (std::size_t i = 0; i < event->gameEffects.size(); ++i)
        if (event->gameEffects[i]) CheckRecord(*event->gameEffects[i], where + " GameEventSettings.gameEffects[" + std::to_string(i) + "]", problems);
    }
    if (const auto source = std::dynamic_pointer_cast<ProblemSourceSettings>(component)) {
      std::vector<std::string> own;
      source->CheckData(own);
      for (const std::string& problem : own) problems.push_back(where + " ProblemSourceSettings: " + problem);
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

void ContentValidator::AddToCatalog(const core::EntityBuilder& blueprint, const std::string& where, GameEventCatalogCheck& catalog) {
  for (const auto& builder : blueprint.componentBuilders) {
    const auto component = builder ? builder->GetComponent() : nullptr;
    if (const auto settings = std::dynamic_pointer_cast<GameEventSettings>(component)) catalog.AddEvent(where, settings);
    if (const auto ids = std::dynamic_pointer_cast<GameEventsIdsComponent>(component)) catalog.AddCatalog(where, ids);
    if (const auto school = std::dynamic_pointer_cast<SchoolSettings>(component); school && !school->schoolYearEndEventId.empty())
      catalog.AddNamedId(where + " SchoolSettings.schoolYearEndEventId", school->schoolYearEndEventId);
    if (const auto courses = std::dynamic_pointer_cast<CoursesSettings>(component))
      for (const std::string& id : courses->coursesGameEventsIds) catalog.AddNamedId(where + " CoursesSettings.coursesGameEventsIds", id);
    if (const auto vacancy = std::dynamic_pointer_cast<VacancyEventsSettings>(component)) {
      for (const std::string& id : vacancy->heroInterviewOutcome.FollowUpIds())
        catalog.AddNamedId(where + " VacancyEventsSettings.heroInterviewOutcome", id);
      const std::pair<const char*, const std::string*> named[] = {{"promoteEventId", &vacancy->promoteEventId},
                                                                  {"fireEventId", &vacancy->fireEventId},
                                                                  {"manualRetireEventId", &vacancy->manualRetireEventId},
                                                                  {"ageRetireEventId", &vacancy->ageRetireEventId},
                                                                  {"noResourcesRetireEventId", &vacancy->noResourcesRetireEventId}};
      for (const auto& [field, id] : named)
        if (!id->empty()) catalog.AddNamedId(where + " VacancyEventsSettings." + field, *id);
    }
  }
}

void ContentValidator::CheckRecord(const DesignerRecord& record, const std::string& where, std::vector<std::string>& problems) {
  std::vector<std::string> own;
  record.CheckData(own);
  for (const std::string& problem : own) problems.push_back(where + " (" + record.Kind() + "): " + problem);
}

}  // namespace project
