/*
 * Turns a designer's camera step into a running focus state. Entering it first resolves what to
 * look at, by camera target or by entity, and then either fails the step or replaces it with the
 * framework's state, which gets the focus object and the movement and zoom settings.
 */
#include "game/spine/scenarios/FocusCamera.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/camera/CameraTarget.h"
#include "framework/services/camera/FocusCameraOnSceneObjectState.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"

namespace project {

// Null means nothing to focus on, and Enter turns that into a failed step. Only one of the two
// searches runs: with findByTarget set, config is never consulted, and otherwise targetTag is not.
std::shared_ptr<platform::SceneObject> FocusCamera::FindFocus() const {
  if (findByTarget) {
    const auto camera = core::CameraControllerLookup::Get();
    const auto target = camera ? camera->GetCameraTarget(targetTag) : nullptr;
    if (!target) {
      platform::Log::Error(targetTag + ", – нет такой цели для камеры с таким тэгом");
      return nullptr;
    }
    return target->GetSceneObject();
  }
  // Game is searched before GameTemp, so when both hold an entity of the blueprint the one in Game
  // wins. A dimension that does not exist is passed over.
  for (const core::DimensionName name : {core::DimensionName::Game, core::DimensionName::GameTemp}) {
    const auto dimension = core::DimensionsUtility::GetDimension(name);
    const auto entity = dimension ? dimension->GetEntityByBlueprint(config) : nullptr;
    if (entity) return core::EntityBindingsUtility::SceneObject(*entity);
  }
  platform::Log::Error(config + ", – нет такой Entity ни в одном из Game dimensions");
  return nullptr;
}

void FocusCamera::Enter(const core::StackStateMachinePtr& stateMachine) {
  const auto focus = FindFocus();
  if (!focus) {
    stateMachine->StateFailed(*this);
    return;
  }
  // The arguments are matched by position, and several neighbours share a type, so a swapped pair
  // would still compile.
  stateMachine->ReplaceState(std::make_shared<core::FocusCameraOnSceneObjectState>(
      focus, offset.x, offset.y, instantFocus, focusSpeed, focusEase, changeZoom, instantZoom, zoom, zoomSpeed, zoomEase));
}

void FocusCamera::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  ScenarioStep::VisitJsonFields(visitor);
  visitor.Field("findByTarget", findByTarget);
  visitor.Field("config", config);
  visitor.Field("targetTag", targetTag);
  visitor.Field("offset", offset);
  visitor.Field("instantFocus", instantFocus);
  visitor.Field("focusSpeed", focusSpeed);
  visitor.Field("focusEase", focusEase);
  visitor.Field("changeZoom", changeZoom);
  visitor.Field("instantZoom", instantZoom);
  visitor.Field("zoom", zoom);
  visitor.Field("zoomSpeed", zoomSpeed);
  visitor.Field("zoomEase", zoomEase);
}

}  // namespace project
