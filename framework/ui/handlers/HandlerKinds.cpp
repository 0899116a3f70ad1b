/*
 * Ties the names used for handler components in templates to the C++ classes behind them. The one
 * function fills a registry that the caller passes in and keeps no state of its own. The handlers
 * do not register themselves, so a class left out of the list stays unknown to that registry as
 * far as this function goes.
 */
#include "framework/ui/handlers/HandlerKinds.h"

#include "framework/ui/handlers/AnchorsTransitionShowHideHandler.h"
#include "framework/ui/handlers/BehavioursDisablerHideHandler.h"
#include "framework/ui/handlers/BehavioursEnablerShowHandler.h"
#include "framework/ui/handlers/CameraToggleShowHideHandler.h"
#include "framework/ui/handlers/CanvasGroupShowHideHandler.h"
#include "framework/ui/handlers/CanvasGroupShowHideHandlerV2.h"
#include "framework/ui/handlers/CanvasHideHandler.h"
#include "framework/ui/handlers/CanvasShowHandler.h"
#include "framework/ui/handlers/CanvasShowHideHandler.h"
#include "framework/ui/handlers/DestroyHideHandler.h"
#include "framework/ui/handlers/ForceRebuildLayoutHandler.h"
#include "framework/ui/handlers/GradientShowHandler.h"
#include "framework/ui/handlers/HideOnBackButton.h"
#include "framework/ui/handlers/OverlapShowHideHandler.h"
#include "framework/ui/handlers/RebuildLayoutHandler.h"
#include "framework/ui/handlers/RestoreZoomHideHandler.h"
#include "framework/ui/handlers/ScaleShowHideHandler.h"
#include "framework/ui/handlers/SceneObjectHideHandler.h"
#include "framework/ui/handlers/SceneObjectShowHandler.h"
#include "framework/ui/handlers/SceneObjectsShowHideHandler.h"
#include "framework/ui/handlers/ScrollRectPositionResetHandler.h"
#include "framework/ui/handlers/SimpleHideHandler.h"
#include "framework/ui/handlers/SimpleShowHandler.h"
#include "framework/ui/handlers/TweenAnimationsHideHandler.h"
#include "framework/ui/handlers/TweenAnimationsShowHandler.h"
#include "framework/ui/handlers/UiElementTypeShowHideHandler.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// A new handler needs its header among the includes and a line here. The names are plain strings
// that the compiler does not check against the types, so a misspelt one still builds. Renaming a
// class does not require a new string, and changing a string breaks the templates that use the old
// one.
void RegisterHandlerKinds(platform::SceneComponentKinds& kinds) {
  kinds.Add<UiElementTypeShowHideHandler>("UiElementTypeShowHideHandler");
  kinds.Add<HideOnBackButton>("HideOnBackButton");
  kinds.Add<CameraToggleShowHideHandler>("CameraToggleShowHideHandler");
  kinds.Add<RestoreZoomHideHandler>("RestoreZoomHideHandler");
  // Takes shows and hides of any mode and can cancel its own waiting hide, while CanvasShowHandler
  // below filters by "mode" and has no hide side.
  kinds.Add<CanvasShowHideHandler>("CanvasShowHideHandler");
  kinds.Add<CanvasShowHandler>("CanvasShowHandler");
  kinds.Add<CanvasHideHandler>("CanvasHideHandler");
  kinds.Add<CanvasGroupShowHideHandler>("CanvasGroupShowHideHandler");
  // Has its own name beside CanvasGroupShowHideHandler, so templates choose between the two by
  // kind.
  kinds.Add<CanvasGroupShowHideHandlerV2>("CanvasGroupShowHideHandlerV2");
  kinds.Add<ScaleShowHideHandler>("ScaleShowHideHandler");
  kinds.Add<AnchorsTransitionShowHideHandler>("AnchorsTransitionShowHideHandler");
  kinds.Add<TweenAnimationsShowHandler>("TweenAnimationsShowHandler");
  kinds.Add<TweenAnimationsHideHandler>("TweenAnimationsHideHandler");
  kinds.Add<OverlapShowHideHandler>("OverlapShowHideHandler");
  kinds.Add<GradientShowHandler>("GradientShowHandler");
  kinds.Add<SimpleShowHandler>("SimpleShowHandler");
  kinds.Add<SimpleHideHandler>("SimpleHideHandler");
  kinds.Add<SceneObjectShowHandler>("SceneObjectShowHandler");
  kinds.Add<SceneObjectHideHandler>("SceneObjectHideHandler");
  kinds.Add<SceneObjectsShowHideHandler>("SceneObjectsShowHideHandler");
  kinds.Add<BehavioursEnablerShowHandler>("BehavioursEnablerShowHandler");
  kinds.Add<BehavioursDisablerHideHandler>("BehavioursDisablerHideHandler");
  kinds.Add<DestroyHideHandler>("DestroyHideHandler");
  // Acts by itself on a show, unlike RebuildLayoutHandler below, which waits for a call to
  // Rebuild.
  kinds.Add<ForceRebuildLayoutHandler>("ForceRebuildLayoutHandler");
  kinds.Add<ScrollRectPositionResetHandler>("ScrollRectPositionResetHandler");
  kinds.Add<RebuildLayoutHandler>("RebuildLayoutHandler");
}

}  // namespace core
