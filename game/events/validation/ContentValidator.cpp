/*
 * Loads the assets the database lists and gathers their data problems as text in one list.
 * CheckDatabase looks at the raw files first and ends there if one does not parse. It then walks
 * the rows, runs the checks a record or blueprint can answer by itself, and stores what needs a
 * view of the whole: events, stat holders, heroes and avatar sets. Those cross checks run after
 * the loop, so a row may refer to a later one.
 */
#include "game/events/validation/ContentValidator.h"

#include <algorithm>
#include <functional>
#include <set>

#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/IEntityBlueprint.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/lists/EntitiesListComponent.h"
#include "framework/foundation/registry/TypeAliasNames.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/localization/LocalizationSettings.h"
#include "framework/services/localization/LocalizationSource.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/buffs/CurseComponent.h"
#include "game/events/effects/GameEffectsComponent.h"
#include "game/events/households/HouseholdSettings.h"
#include "game/events/jobs/CareersIdsComponent.h"
#include "game/events/jobs/CompaniesIdsComponent.h"
#include "game/events/jobs/JobManagerSettings.h"
#include "game/events/jobs/VacanciesIdsComponent.h"
#include "game/events/jobs/VacancyEventsSettings.h"
#include "game/events/problems/ProblemSettings.h"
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
#include "game/events/validation/DataFilesCheck.h"
#include "game/events/validation/StatHolders.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/generation/CreaturesBuildersComponent.h"
#include "game/life/generation/GenerationStrategiesSettings.h"
#include "game/life/generation/NameListsComponent.h"
#include "game/life/races/AllAvatarsComponent.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/races/RacesComponent.h"
#include "game/life/relations/AllRelationsSettings.h"
#include "game/life/turns/TurnSettings.h"
#include "game/life/relations/RelationsGenerationSettings.h"
#include "platform/core/LogCapture.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Engine.h"

namespace project {

namespace {

// Nothing while no asset system runs (the rule is then left to the check of the whole database).
std::string EffectIdProblem(const std::string& id) {
  const auto assets = core::AssetSystem::Instance();
  if (!assets) return {};
  // Collects what the lookup logs; those lines are not read, because the returned text reports the
  // miss.
  platform::LogCapture quiet;
  return assets->GetObjectOfId<GameEffect>(id) ? std::string() : "no game effect '" + id + "'";
}

// None stands for a blueprint without a type component, so callers can compare the result without
// a null check.
core::TypeAlias TypeOf(const core::EntityBuilder& blueprint) {
  const auto type = std::dynamic_pointer_cast<core::TypeComponent>(blueprint.GetComponent(core::TypeAlias::TypeComponent));
  return type ? type->alias : core::TypeAlias::None;
}

// A job pays its salary by calculating its vacancy's yearly effects with itself as invoker; anywhere
// else a salary kind finds no job and pays nothing.
void CheckSalaryPlace(const GameEffect& effect, const std::string& at, std::vector<std::string>& problems) {
  // Reports a salary kind wherever it is called, so the caller decides which places to ask about.
  // The kinds are compared as text, so a renamed or new salary kind has to be entered here too.
  if (effect.Kind() == "SalaryGameEffect" || effect.Kind() == "SalarySkillBonusGameEffect")
    problems.push_back(at + " (" + effect.Kind() + "): pays only from a vacancy's yearly effects, which a job invokes");
}

// A new game gives the hero its starting relatives and the race its surname and avatars follow.
void CheckHeroBlueprint(const std::string& heroId, const std::string& at, std::vector<std::string>& problems) {
  const auto hero = core::BlueprintLookup::Find(heroId);
  // The caller gets here only after TypeProblem has accepted the id, so an unknown blueprint has
  // been reported by then.
  if (!hero) return;
  const auto relatives = std::dynamic_pointer_cast<RelationsGenerationSettings>(hero->GetComponent(core::TypeAlias::RelationsGenerationSettings));
  if (!relatives || relatives->relations.empty()) problems.push_back(at + ": the hero's blueprint '" + heroId + "' names no starting character");
  if (!hero->GetComponent(core::TypeAlias::RaceComponent)) problems.push_back(at + ": the hero's blueprint '" + heroId + "' has no race");
}

void CheckTurnSettings(const TurnSettings& turns, const std::string& where, std::vector<std::string>& problems) {
  // These effects are named by id and not held in the component, so each is looked up as an asset.
  for (std::size_t i = 0; i < turns.onCreatedGameEffects.size(); ++i)
    if (std::string problem = EffectIdProblem(turns.onCreatedGameEffects[i]); !problem.empty())
      problems.push_back(where + " TurnSettings.onCreatedGameEffects[" + std::to_string(i) + "]: " + problem);
  for (std::size_t i = 0; i < turns.onTurnStartGameEffects.size(); ++i) {
    const GameEffectInfo& info = turns.onTurnStartGameEffects[i];
    const std::string at = where + " TurnSettings.onTurnStartGameEffects[" + std::to_string(i) + "]: ";
    // Equal ages pass: 18 and 18 is accepted, 19 and 18 is reported.
    if (info.minAge > info.maxAge) problems.push_back(at + "minAge above maxAge");
    if (std::string problem = EffectIdProblem(info.gameEffect); !problem.empty()) problems.push_back(at + problem);
  }
}

// A catalog that lists an id twice makes its element twice (an event twice as likely, a source that
// rolls twice a year).
void CheckListedOnce(const core::EntitiesListComponent& list, const std::string& at, std::vector<std::string>& problems) {
  const auto& ids = list.Ids();
  // Each id is compared with those before it, and the search ends at the first match, so a repeat
  // gives one line. For a, b, a, a the entries 2 and 3 are both reported as listed already at 0.
  for (std::size_t i = 0; i < ids.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (ids[j] == ids[i]) {
        problems.push_back(at + ".ids[" + std::to_string(i) + "]: '" + ids[i] + "' is listed already at " + std::to_string(j));
        break;
      }
}

// Every condition pack a blueprint holds: its restrictions, its event's outcomes', a vacancy's
// interview's, a study's.
void ForEachRestrictionsPack(const core::EntityBuilder& blueprint, const std::function<void(const RestrictionsPack&, const std::string&)>& visit) {
  // The field text starts with a space and ends with a dot, so that the asset's name fits in front
  // of it and the pack's own field behind it.
  if (const auto settings = blueprint.GetComponent<RestrictionsSettings>()) visit(settings->restrictions, " RestrictionsSettings.restrictions.");
  // An outcome's pack is visited only when hasRestrictions is set; whatever it holds otherwise is
  // ignored. The vacancy's interview outcome below follows the same rule.
  if (const auto event = blueprint.GetComponent<GameEventSettings>())
    for (std::size_t i = 0; i < event->outcomes.size(); ++i)
      if (event->outcomes[i].hasRestrictions)
        visit(event->outcomes[i].restrictions, " GameEventSettings.outcomes[" + std::to_string(i) + "].restrictions.");
  if (const auto vacancy = blueprint.GetComponent<VacancyEventsSettings>(); vacancy && vacancy->heroInterviewOutcome.hasRestrictions)
    visit(vacancy->heroInterviewOutcome.restrictions, " VacancyEventsSettings.heroInterviewOutcome.restrictions.");
  if (const auto study = blueprint.GetComponent<StudySettings>()) visit(study->restrictions, " StudySettings.restrictions.");
}

std::string ComponentName(const core::Component& component) {
  // An alias without a name is given as its number, so the finding still tells which component is
  // meant.
  const auto name = core::NameOfTypeAlias(component.GetTypeAlias());
  return name ? std::string(*name) : std::to_string(static_cast<int>(component.GetTypeAlias()));
}

}  // namespace

std::vector<std::string> ContentValidator::CheckDatabase(core::AssetSystem& assets) {
  // The steps below all need the database, so its absence is the only finding returned.
  if (!assets.assetDatabase) return {"no asset database"};
  // The files first: a file that does not parse fails every asset it holds and every asset naming
  // those, so its one finding is all that is told.
  const DataFilesCheck files(platform::Engine::Current().Application().DataPath());
  std::vector<std::string> problems = files.Problems();
  // The test asks about parsing and not about an empty list: other findings on the files are kept
  // and the check goes on.
  if (!files.AllParsed()) return problems;
  CheckTextKeys(files.TextKeys(), assets, problems);
  GameEventCatalogCheck catalog;
  // (where, hero blueprint id), checked against every avatar set once all are known
  std::vector<std::pair<std::string, std::string>> heroes;
  std::vector<std::string> avatarIds;
  // Blueprints are kept with their asset names because their condition packs can be judged only
  // when holders has been given all of them.
  std::vector<std::pair<std::string, std::shared_ptr<const core::EntityBuilder>>> blueprints;
  StatHolders holders;
  for (const auto& row : assets.assetDatabase->assetInfos) {
    const std::string where = row.assetId;
    // Stays null for a scene object or an asset that was not found. The casts below then give null
    // too, and the row adds nothing more.
    std::shared_ptr<platform::EngineObject> asset;
    {
      // Each row has a capture in a scope of its own, so the errors logged while an asset loads
      // are put down to that asset, and the checks after the scope are not captured.
      platform::LogCapture log;
      // Only the errors logged on the way are wanted from a scene object, so the result of the
      // call is dropped.
      if (row.type == "platform::SceneObject")
        assets.SceneObjectReferenceInstance(row.assetId);
      else
        asset = assets.GetObjectOfId(row.assetId, core::AssetClass::Of<platform::EngineObject>());
      for (const std::string& error : log.Errors()) problems.push_back(where + ": " + error);
    }
    // Record and blueprint are tested separately; an asset that is neither is judged by its
    // loading errors alone.
    if (const auto record = std::dynamic_pointer_cast<DesignerRecord>(asset)) CheckRecord(*record, where, problems);
    if (const auto blueprint = std::dynamic_pointer_cast<core::EntityBuilder>(asset)) {
      CheckBlueprint(*blueprint, where, problems);
      // This only gathers. An event may be named in an earlier row than the one that defines it,
      // so the catalogue is judged after the loop.
      AddToCatalog(*blueprint, where, catalog);
      blueprints.emplace_back(where, blueprint);
      holders.AddBlueprint(blueprint);
      if (const auto creatures = blueprint->GetComponent<CreaturesBuildersComponent>())
        heroes.emplace_back(where + " CreaturesBuildersComponent.heroId", creatures->heroId);
      // The ids of all avatar lists are pooled, so a hero's avatars may come from any of them.
      if (const auto avatars = blueprint->GetComponent<AllAvatarsComponent>()) avatarIds.insert(avatarIds.end(), avatars->Ids().begin(), avatars->Ids().end());
    }
  }
  // All rows have been read by now, which the three cross checks from here on depend on: an
  // earlier call would report things that merely come later in the database.
  catalog.Check(problems);
  for (const auto& [where, blueprint] : blueprints)
    ForEachRestrictionsPack(*blueprint, [&, at = where](const RestrictionsPack& pack, const std::string& field) { holders.CheckPack(pack, at + field, problems); });
  for (const auto& [where, heroId] : heroes) CheckHeroAvatars(heroId, avatarIds, where, problems);
  return problems;
}

void ContentValidator::CheckTextKeys(const std::vector<DataFilesCheck::TextKeyUse>& uses, core::AssetSystem& assets,
                                     std::vector<std::string>& problems) {
  std::shared_ptr<core::LocalizationSource> english;
  // Stands when no localization settings can be loaded, and also names the source in the findings.
  std::string englishId = "English";
  {
    // A failed lookup ends in the single finding below, so the lines it logs are collected and not
    // read.
    platform::LogCapture quiet;
    const auto settings = assets.GetObjectOfId<core::LocalizationSettings>(
        assets.assetDatabase->GetUniqueAssetId(platform::TypeNameOf<core::LocalizationSettings>()));
    // The source set for English comes first; the default source takes its place when English has
    // none.
    if (settings) englishId = settings->GetSourceForLanguage(platform::SystemLanguage::English).value_or(settings->defaultSource);
    english = assets.GetObjectOfId<core::LocalizationSource>(englishId);
  }
  if (!english) {
    // Without the texts every key in use would count as missing, so this one line replaces them
    // all.
    problems.push_back("no English texts '" + englishId + "'");
    return;
  }
  CheckTextKeys(uses, *english, englishId, problems);
}

void ContentValidator::CheckTextKeys(const std::vector<DataFilesCheck::TextKeyUse>& uses, const core::LocalizationSource& english,
                                     const std::string& englishId, std::vector<std::string>& problems) {
  // All keys are gathered before the first use is looked up, so the order of the entries does not
  // matter.
  std::set<std::string> keys;
  // The second value of insert is false for a key already in the set, so a key listed three times
  // gives two lines.
  for (const core::PatternEntry& entry : english.entries)
    if (!keys.insert(entry.key).second) problems.push_back(englishId + ": the text key '" + entry.key + "' is listed twice; the later entry would win");
  // Gives a line for each use and not for each key: a missing key used in two places is told
  // twice, once with each place.
  for (const auto& use : uses)
    if (!keys.count(use.key)) problems.push_back(use.where + ": the text key '" + use.key + "' is missing from the English texts");
}

void ContentValidator::CheckHeroAvatars(const std::string& heroId, const std::vector<std::string>& avatarIds, const std::string& where,
                                        std::vector<std::string>& problems) {
  const auto hero = core::BlueprintLookup::Find(heroId);
  const auto race = hero ? std::dynamic_pointer_cast<RaceComponent>(hero->GetComponent(core::TypeAlias::RaceComponent)) : nullptr;
  // Nothing is added for an unknown hero or one without a race, because CheckBlueprint reports on
  // the hero's blueprint itself.
  if (!race) return;
  // Both genders must be covered: a race with avatars for males only gives one finding, a race
  // with none gives two.
  for (const Gender gender : {Gender::Male, Gender::Female}) {
    const bool found = std::any_of(avatarIds.begin(), avatarIds.end(), [&](const std::string& id) {
      const auto avatars = core::BlueprintLookup::Find(id);
      // An avatar id without a blueprint simply does not match, and this check does not report the
      // id itself.
      if (!avatars) return false;
      const auto genders = std::dynamic_pointer_cast<GenderComponent>(avatars->GetComponent(core::TypeAlias::GenderComponent));
      const auto races = std::dynamic_pointer_cast<RacesComponent>(avatars->GetComponent(core::TypeAlias::RacesComponent));
      // A single set has to fit both gender and race. A male set of race B and a female set of
      // race A do not make up a male set of race A.
      return genders && races && SharesGender(genders->gender, gender) &&
             std::find(races->RaceIds().begin(), races->RaceIds().end(), race->RaceId()) != races->RaceIds().end();
    });
    if (!found)
      problems.push_back(where + ": no avatar set for the hero's race '" + race->RaceId() + "' and " + (gender == Gender::Male ? "a male" : "a female") +
                         " hero");
  }
}

void ContentValidator::CheckBlueprint(const core::EntityBuilder& blueprint, const std::string& where, std::vector<std::string>& problems) {
  for (const auto& builder : blueprint.componentBuilders) {
    // An empty builder slot gives a null component, which fails every cast below, so the slot adds
    // no finding.
    const auto component = builder ? builder->GetComponent() : nullptr;
    if (const auto effects = std::dynamic_pointer_cast<GameEffectsComponent>(component)) {
      for (std::size_t i = 0; i < effects->gameEffects.size(); ++i) {
        const std::string at = where + " GameEffectsComponent.gameEffects[" + std::to_string(i) + "]";
        // An effect that did not read is null, so it is reported by its index and not asked for
        // its kind or checks.
        if (!effects->gameEffects[i])
          problems.push_back(at + ": the effect did not read");
        else {
          CheckRecord(*effects->gameEffects[i], at, problems);
          // Only a blueprint typed Vacancy may hold a salary effect here. One without a type gives
          // None and is checked like any other.
          if (TypeOf(blueprint) != core::TypeAlias::Vacancy) CheckSalaryPlace(*effects->gameEffects[i], at, problems);
        }
      }
    }
    // The cast fits anything derived from EntitiesListComponent, so a new kind of list is covered
    // without a change here; ComponentName tells them apart in the findings.
    if (const auto list = std::dynamic_pointer_cast<core::EntitiesListComponent>(component))
      CheckListedOnce(*list, where + " " + ComponentName(*list), problems);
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
        // None asks only that the character's blueprint exists, whatever its type, so the last
        // argument is unused. The relation below must be of the type Relation.
        if (std::string problem = BlueprintIds::TypeProblem(info.characterId, core::TypeAlias::None, ""); !problem.empty())
          problems.push_back(at + problem);
        // Tested apart from the character, so an entry with two bad ids gives two findings.
        if (std::string problem = BlueprintIds::TypeProblem(info.relationId, core::TypeAlias::Relation, "relation kind"); !problem.empty())
          problems.push_back(at + problem);
      }
    }
    if (const auto catalogue = std::dynamic_pointer_cast<AllRelationsSettings>(component))
      BlueprintIds::CheckTypes(catalogue->relationIds, core::TypeAlias::Relation, "relation kind", where + " AllRelationsSettings.relationIds", problems);
    // Each container is checked by itself so that a finding carries both indexes, as in
    // namesListsContainers[1].raceIds[0].
    if (const auto names = std::dynamic_pointer_cast<NameListsComponent>(component))
      for (std::size_t i = 0; i < names->namesListsContainers.size(); ++i)
        BlueprintIds::CheckTypes(names->namesListsContainers[i].raceIds, core::TypeAlias::Race, "race",
                                 where + " NameListsComponent.namesListsContainers[" + std::to_string(i) + "].raceIds", problems);
    if (const auto creatures = std::dynamic_pointer_cast<CreaturesBuildersComponent>(component)) {
      // The hero's contents are looked at only when the id leads to a hero's blueprint; otherwise
      // a wrong id would bring further findings about relatives and race.
      if (std::string problem = BlueprintIds::TypeProblem(creatures->heroId, core::TypeAlias::Hero, "hero's blueprint"); !problem.empty())
        problems.push_back(where + " CreaturesBuildersComponent.heroId: " + problem);
      else
        CheckHeroBlueprint(creatures->heroId, where + " CreaturesBuildersComponent.heroId", problems);
    }
    if (const auto turns = std::dynamic_pointer_cast<TurnSettings>(component)) CheckTurnSettings(*turns, where, problems);
    if (const auto offer = std::dynamic_pointer_cast<JobManagerSettings>(component)) {
      // CheckData fills a list of its own so that the asset and component can be put before each
      // problem. The same pattern returns in the blocks below.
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
      // The outcome checks itself, while the five event ids are only tested for being present
      // here. AddToCatalog hands the ones that are set to the event catalogue.
      vacancy->heroInterviewOutcome.CheckData(own);
      for (const std::string& problem : own) problems.push_back(where + " VacancyEventsSettings.heroInterviewOutcome: " + problem);
      // The hero's promotion, firing and retirement happen only through these events.
      for (const auto& [field, id] : {std::pair<const char*, const std::string&>{"promoteEventId", vacancy->promoteEventId},
                                      {"fireEventId", vacancy->fireEventId},
                                      {"manualRetireEventId", vacancy->manualRetireEventId},
                                      {"ageRetireEventId", vacancy->ageRetireEventId},
                                      {"noResourcesRetireEventId", vacancy->noResourcesRetireEventId}})
        if (id.empty()) problems.push_back(where + " VacancyEventsSettings." + field + ": none");
    }
    if (const auto event = std::dynamic_pointer_cast<GameEventSettings>(component)) {
      std::vector<std::string> own;
      event->CheckData(own);
      for (const std::string& problem : own) problems.push_back(where + " GameEventSettings." + problem);
      for (std::size_t i = 0; i < event->gameEffects.size(); ++i) {
        // An effect that did not read is null and has to be passed over before it is dereferenced.
        if (!event->gameEffects[i]) continue;
        const std::string at = where + " GameEventSettings.gameEffects[" + std::to_string(i) + "]";
        CheckRecord(*event->gameEffects[i], at, problems);
        // The blueprint's type is not asked here, unlike for GameEffectsComponent: an event is no
        // place for a salary effect, whatever blueprint holds it.
        CheckSalaryPlace(*event->gameEffects[i], at, problems);
      }
    }
    if (const auto problem = std::dynamic_pointer_cast<ProblemSettings>(component)) {
      // Without an expiry event the problem lingers a year past its time and is then ended by force.
      if (problem->onExpiredEventId.empty()) problems.push_back(where + " ProblemSettings.onExpiredEventId: none");
      // Only a negative time is reported; 0 turns passes.
      if (problem->turnsTillExpired < 0) problems.push_back(where + " ProblemSettings.turnsTillExpired: below 0");
      BlueprintIds::CheckTypes(problem->buffIds, core::TypeAlias::Buff, "buff", where + " ProblemSettings.buffIds", problems);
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
    // Shared by the household and study checks. A component fits at most one of the two casts, so
    // checked names the one that filled own. When neither fits, own stays empty and the loop below
    // adds nothing.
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
  // Enters the events this blueprint defines, lists or names. No problem is added on the way;
  // findings come when CheckDatabase calls the catalogue's Check.
  for (const auto& builder : blueprint.componentBuilders) {
    const auto component = builder ? builder->GetComponent() : nullptr;
    // The last argument tells the catalogue whether the same blueprint also has a story component.
    if (const auto settings = std::dynamic_pointer_cast<GameEventSettings>(component))
      catalog.AddEvent(where, settings, blueprint.GetComponent(core::TypeAlias::StoryComponent) != nullptr);
    if (const auto ids = std::dynamic_pointer_cast<GameEventsIdsComponent>(component)) catalog.AddCatalog(where, ids);
    // The year-end event is optional: an empty id is neither entered nor reported.
    if (const auto school = std::dynamic_pointer_cast<SchoolSettings>(component); school && !school->schoolYearEndEventId.empty())
      catalog.AddNamedId(where + " SchoolSettings.schoolYearEndEventId", school->schoolYearEndEventId);
    if (const auto courses = std::dynamic_pointer_cast<CoursesSettings>(component))
      for (const std::string& id : courses->coursesGameEventsIds) catalog.AddNamedId(where + " CoursesSettings.coursesGameEventsIds", id);
    if (const auto problem = std::dynamic_pointer_cast<ProblemSettings>(component)) {
      // Two effect kinds are handed over for an expiry event, where the other expectations pass
      // one. An empty id is left out, as CheckBlueprint has its own finding for it.
      if (!problem->onExpiredEventId.empty())
        catalog.ExpectLaunch(where + " ProblemSettings.onExpiredEventId", problem->onExpiredEventId,
                             {"ProblemExpiredGameEffect", "ProblemResolvedGameEffect"});
      // Resolving events are entered as named ids only, with no effect kind expected of them. The
      // index in the place tells which entry is meant.
      for (std::size_t i = 0; i < problem->resolvingEventsIds.size(); ++i)
        catalog.AddNamedId(where + " ProblemSettings.resolvingEventsIds[" + std::to_string(i) + "]", problem->resolvingEventsIds[i]);
    }
    // Three things must hold before a launch is expected: the component is there, isCurse is set
    // and an event is named. A component with isCurse off may keep an id without any effect here.
    if (const auto curse = std::dynamic_pointer_cast<CurseComponent>(component); curse && curse->isCurse && !curse->curseRemoveEventId.empty())
      catalog.ExpectLaunch(where + " CurseComponent.curseRemoveEventId", curse->curseRemoveEventId, {"CurseRemoveGameEffect"});
    if (const auto vacancy = std::dynamic_pointer_cast<VacancyEventsSettings>(component)) {
      // An outcome can lead to several events, and all of them are entered under the same place.
      for (const std::string& id : vacancy->heroInterviewOutcome.FollowUpIds())
        catalog.AddNamedId(where + " VacancyEventsSettings.heroInterviewOutcome", id);
      // Empty ids are passed over, since CheckBlueprint already reports them as none and a second
      // finding would tell nothing new.
      const auto expect = [&](const char* field, const std::string& id, const char* kind) {
        if (!id.empty()) catalog.ExpectLaunch(where + " VacancyEventsSettings." + field, id, {kind});
      };
      expect("promoteEventId", vacancy->promoteEventId, "JobPromoteGameEffect");
      expect("fireEventId", vacancy->fireEventId, "JobFireGameEffect");
      // The three retirement events have separate fields but expect the same effect kind.
      expect("manualRetireEventId", vacancy->manualRetireEventId, "JobRetireGameEffect");
      expect("ageRetireEventId", vacancy->ageRetireEventId, "JobRetireGameEffect");
      expect("noResourcesRetireEventId", vacancy->noResourcesRetireEventId, "JobRetireGameEffect");
    }
  }
}

// Serves whole assets as well as the effects and generation steps held inside a blueprint, which
// is why the place is passed in. For place P and kind K a problem reads P (K): followed by its
// text.
void ContentValidator::CheckRecord(const DesignerRecord& record, const std::string& where, std::vector<std::string>& problems) {
  std::vector<std::string> own;
  record.CheckData(own);
  for (const std::string& problem : own) problems.push_back(where + " (" + record.Kind() + "): " + problem);
}

}  // namespace project
