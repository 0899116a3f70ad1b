/*
 * Ties the names that templates use for UI components to the C++ classes behind them. Use hands
 * Register to SceneComponentKinds, and Register fills whichever kinds object it is called with, so
 * nothing is stored here.
 */
#include "platform/ui/UiComponentKinds.h"

#include "platform/engine/assets/SceneComponentKinds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageEffect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/camera/WorldMarker.h"
#include "platform/ui/camera/WorldView.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/gestures/TouchGestures.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/particles/ParticleSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/TextInputField.h"

namespace platform {

// Each name is a string of its own, not derived from the class, so renaming a class does not
// change what templates must say. A new UI component class needs its include above and a line here
// to be among these kinds.
void UiComponentKinds::Register(SceneComponentKinds& kinds) {
  kinds.Add<RectTransform>("RectTransform");
  kinds.Add<Canvas>("Canvas");
  kinds.Add<CanvasScaler>("CanvasScaler");
  kinds.Add<CanvasGroup>("CanvasGroup");
  kinds.Add<GraphicRaycaster>("GraphicRaycaster");
  kinds.Add<RectMask>("RectMask");
  kinds.Add<Image>("Image");
  kinds.Add<ImageEffect>("ImageEffect");
  kinds.Add<Text>("Text");
  kinds.Add<Gradient>("Gradient");
  kinds.Add<ParticleSystem>("ParticleSystem");
  kinds.Add<Button>("Button");
  // The two concrete groups have names; their common base, HorizontalOrVerticalLayoutGroup, gets
  // none.
  kinds.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
  kinds.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  kinds.Add<LayoutElement>("LayoutElement");
  kinds.Add<ContentSizeFitter>("ContentSizeFitter");
  kinds.Add<ScrollRect>("ScrollRect");
  kinds.Add<TextInputField>("TextInputField");
  kinds.Add<EventSystem>("EventSystem");
  kinds.Add<PointerInputModule>("PointerInputModule");
  kinds.Add<TouchGestures>("TouchGestures");
  kinds.Add<Camera>("Camera");
  kinds.Add<WorldView>("WorldView");
  kinds.Add<WorldMarker>("WorldMarker");
}

// Passes the function itself, since there is no kinds object at hand here: whoever calls the
// registrar supplies it.
void UiComponentKinds::Use() { SceneComponentKinds::AddRegistrar(&Register); }

}  // namespace platform
