/*
 * Creates one source's problems and keeps them. ProblemsManager asks CanCreateProblem and then
 * calls TryCreateProblem, which leaves a new problem both in the entity's references and in the
 * problems list. After a load, OnBeforeLoaded rebuilds the list from those references. Ended
 * problems stay listed, so the limit is measured on CurrentProblems, not on the whole list.
 */
#include "game/events/problems/ProblemSource.h"

#include "game/life/RecordedReferences.h"
#include <algorithm>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/EntityDisableUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/events/problems/Problem.h"
#include "game/events/problems/ProblemSourceSettings.h"
#include "game/events/restrictions/RestrictionsSettings.h"
#include "platform/core/Log.h"

namespace project {

void ProblemSource::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // Either component may be missing: without settings no problem is created, without restrictions
  // only the limit and the roll decide.
  settings = entity->GetShared<ProblemSourceSettings>();
  restrictionsSettings = entity->GetShared<RestrictionsSettings>();
}

void ProblemSource::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<ProblemSource>(shared_from_this()));
}

void ProblemSource::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  // Emptied first, so a repeated call cannot list a problem twice.
  problems.clear();
  const std::vector<core::EntityId> ids = RecordedReferences::Ids(*e, core::TypeAlias::Problem);
  for (const core::EntityId& id : ids) {
    const core::EntityPtr problemEntity = core::EntityBindingsUtility::Entity(id);
    const auto problem =
        problemEntity ? std::dynamic_pointer_cast<Problem>(core::EntityBindingsUtility::MainController(*problemEntity)) : nullptr;
    // An id whose entity is gone, or whose controller is not a Problem, is logged and skipped; the
    // remaining ids still load.
    if (!problem) {
      platform::Log::Error(ToString() + " lost its problem " + id.ToString());
      continue;
    }
    problem->Initialize();
    problems.push_back(problem);
  }
}

std::vector<std::shared_ptr<Problem>> ProblemSource::CurrentProblems() const {
  std::vector<std::shared_ptr<Problem>> current;
  std::copy_if(problems.begin(), problems.end(), std::back_inserter(current), [](const std::shared_ptr<Problem>& problem) { return problem->IsActive(); });
  return current;
}

bool ProblemSource::CanCreateProblem() const {
  // With a maximum of 2, one active problem passes (1 >= 2 is false) and two do not. Missing
  // settings give 0, which refuses even an empty list. The signed cast matters for a negative
  // maximum: compared as unsigned, -1 would become a huge limit.
  const std::int32_t maximum = settings ? settings->maxNumberOfProblems : 0;
  if (static_cast<std::int64_t>(CurrentProblems().size()) >= maximum) return false;
  return !restrictionsSettings || restrictionsSettings->restrictions.IsAcceptable(false);
}

std::shared_ptr<Problem> ProblemSource::TryCreateProblem() {
  // The limit and the restrictions are not checked here, so the caller has to ask CanCreateProblem
  // first.
  if (!settings || !settings->probabilities.RollProbability(nullptr)) return nullptr;
  const ProblemInfo picked =
      core::ArrayExtensions::RandomElementByWeight(settings->possibleProblems, [](const ProblemInfo& info) { return info.probabilityWeight; });
  const core::MainControllerPtr created = core::ECF::CreateWithEntityBuilder(picked.problemId);
  const auto problem = std::dynamic_pointer_cast<Problem>(created);
  if (!problem) {
    platform::Log::Error(picked.problemId + " wasn't found in Asset Database.");
    // The id may have built something other than a Problem; it is destroyed here because nothing
    // has recorded it yet.
    if (created) {
      created->Disable();
      core::EntityDisableUtility::DestroyEntity(*created->GetEntity());
    }
    return nullptr;
  }
  core::EntityReferenceUtility::AddMultiRef(*e, problem->GetEntity(), core::TypeAlias::Problem);
  problems.push_back(problem);
  problem->SetSource(std::dynamic_pointer_cast<ProblemSource>(shared_from_this()));
  if (restrictionsSettings && restrictionsSettings->restrictions.hasTarget) {
    const auto targets = restrictionsSettings->restrictions.targetRestriction.GetAcceptableEntities(false);
    if (!targets.empty()) problem->SetTarget(targets.front());
  }
  // Source and target are set by now, so both steps can rely on them. Initialize goes first
  // because ProblemsManager starts following a problem at its initialization and lists it once
  // active.
  problem->Initialize();
  problem->Activate();
  return problem;
}

}  // namespace project
