/*
 * Gathers the UI framework's type registrations behind one call. UseUiTypes hands function
 * pointers to the platform and scenario registries, and the two local functions fill in asset
 * types and scene components when they are called with a registry. Each UI folder supplies its own
 * function for the kinds it defines, so this code mostly joins them together.
 */
#include "framework/ui/UiTypes.h"

#include "framework/services/ServiceTypes.h"
#include "framework/ui/effects/EffectKinds.h"
#include "framework/ui/elements/ElementKinds.h"
#include "framework/ui/handlers/HandlerKinds.h"
#include "framework/ui/input/InputKinds.h"
#include "framework/ui/localization/RichLocalizableText.h"
#include "framework/ui/scenarios/UiScenarioStepKinds.h"
#include "framework/ui/screens/ScreenKinds.h"
#include "framework/ui/selection/SelectionKinds.h"
#include "framework/ui/transitions/TransitionKinds.h"
#include "framework/ui/triggers/TriggerKinds.h"
#include "framework/ui/widgets/WidgetKinds.h"
#include "framework/ui/text/ColorsLibrary.h"
#include "framework/ui/text/LibraryColorPicker.h"
#include "framework/ui/text/PaletteColorPicker.h"
#include "framework/ui/text/RichTextHelper.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"
#include "platform/tweens/TweenAnimation.h"
#include "platform/ui/UiComponentKinds.h"

namespace core {

namespace {

void RegisterUiAssetTypes(platform::AssetTypes& types) {
  types.AddJsonDataAsset<ColorsLibrary>();
  // Input objects are registered twice: as asset types here, and as scene-component kinds in the
  // function below.
  RegisterInputObjectAssetTypes(types);
}

void RegisterUiSceneComponents(platform::SceneComponentKinds& kinds) {
  // The kind name is a separate string, so renaming the C++ class does not change it.
  kinds.Add<RichTextHelper>("RichTextHelper");
  kinds.Add<LibraryColorPicker>("LibraryColorPicker");
  kinds.Add<PaletteColorPicker>("PaletteColorPicker");
  kinds.Add<platform::TweenAnimation>("TweenAnimation");
  kinds.Add<RichLocalizableText>("RichLocalizableText");
  // A new component in one of these groups belongs in that group's function; the direct additions
  // above are for types outside them.
  RegisterElementKinds(kinds);
  RegisterScreenKinds(kinds);
  RegisterHandlerKinds(kinds);
  RegisterWidgetKinds(kinds);
  RegisterInputObjectKinds(kinds);
  RegisterTransitionKinds(kinds);
  RegisterSelectionKinds(kinds);
  RegisterEffectKinds(kinds);
  RegisterTriggerKinds(kinds);
}

}  // namespace

void UseUiTypes() {
  // The service types and the platform's UI components are set up before this layer's own
  // registrars are added.
  UseServiceTypes();
  platform::UiComponentKinds::Use();
  platform::AssetTypes::AddRegistrar(&RegisterUiAssetTypes);
  platform::SceneComponentKinds::AddRegistrar(&RegisterUiSceneComponents);
  ScenarioStepKinds::AddRegistrar(&RegisterUiScenarioStepKinds);
}

}  // namespace core
