/*
 * Hashes the trees of the root canvases into one number, feeding a single StateHash on a
 * depth-first walk. Current starts with the screen and the engine, AddObject adds each object with
 * its components and children, and AddComponent adds the settings that belong to a component's
 * exact class. The hash depends on the order of the values, so the walk has to take them in the
 * same order every time. UiLayout compares the result with the one its last pass left.
 */
#include "platform/ui/UiDrawnState.h"

#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StateHash.h"
#include "platform/ui/Text.h"
#include "platform/ui/camera/WorldView.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/particles/ParticleSystem.h"

namespace platform {

namespace {

// The branches for Text, Image, Gradient, ParticleSystem and WorldView call this first, so a look
// setting added to Graphic goes in here once.
void AddGraphic(const Graphic& graphic, StateHash& state) {
  state.Add(graphic.color);
  state.Add(graphic.Tint());
}

void AddLayoutGroup(const HorizontalOrVerticalLayoutGroup& group, StateHash& state) {
  state.Add(group.padding.left);
  state.Add(group.padding.right);
  state.Add(group.padding.top);
  state.Add(group.padding.bottom);
  state.Add(group.spacing);
  state.Add(group.childAlignment);
  state.Add(group.childControlWidth);
  state.Add(group.childControlHeight);
  state.Add(group.childForceExpandWidth);
  state.Add(group.childForceExpandHeight);
}

// The components are told apart by their exact class: a cast per component would cost more than the
// layout this saves.
void AddComponent(const EngineComponent& component, StateHash& state) {
  // For a polymorphic object typeid gives its own class, not EngineComponent. A class derived from
  // one of those below matches no branch.
  const std::type_info& type = typeid(component);
  if (type == typeid(RectTransform)) {
    // The exact match just tested is what makes the unchecked cast valid, here and in the branches
    // below.
    const auto& rect = static_cast<const RectTransform&>(component);
    state.Add(rect.anchorMin);
    state.Add(rect.anchorMax);
    state.Add(rect.anchoredPosition);
    state.Add(rect.sizeDelta);
    state.Add(rect.pivot);
  } else if (type == typeid(Text)) {
    const auto& text = static_cast<const Text&>(component);
    AddGraphic(text, state);
    // StateHash adds a string's length before its bytes, so neighbouring strings stay apart: "ab"
    // then "c" feeds it other values than "a" then "bc".
    state.Add(std::string_view(text.GetText()));
    state.Add(std::string_view(text.font));
    state.Add(text.fontStyle);
    state.Add(text.fontSize);
    state.Add(text.alignment);
    state.Add(text.wrap);
  } else if (type == typeid(Image)) {
    const auto& image = static_cast<const Image&>(component);
    AddGraphic(image, state);
    state.Add(image.fill.type);
    state.Add(image.fill.method);
    state.Add(image.fill.amount);
    state.Add(image.fill.origin);
    state.Add(image.fill.clockwise);
    state.Add(image.preserveAspect);
    state.Add(std::string_view(image.PictureLocation()));
    // Which texture the image holds, as an address; its pixels are not read.
    state.Add(static_cast<const void*>(image.GetTexture().get()));
  } else if (type == typeid(Gradient)) {
    const auto& gradient = static_cast<const Gradient&>(component);
    AddGraphic(gradient, state);
    state.Add(gradient.color1);
    state.Add(gradient.color2);
    state.Add(gradient.direction);
  } else if (type == typeid(ParticleSystem)) {
    const auto& particles = static_cast<const ParticleSystem&>(component);
    AddGraphic(particles, state);
    state.Add(particles.size);
    state.Add(particles.startColor);
    state.Add(particles.endColor);
    // Particles move by themselves: a new picture every frame while any are about.
    if ((particles.IsPlaying() || particles.ParticleCount() > 0) && Engine::Exists())
      state.Add(static_cast<std::uint64_t>(Engine::Current().Time().FrameCount()));
  } else if (type == typeid(WorldView)) {
    const auto& view = static_cast<const WorldView&>(component);
    AddGraphic(view, state);
    // What it shows of the world moves without the UI knowing: a new picture every frame.
    if (Engine::Exists()) state.Add(static_cast<std::uint64_t>(Engine::Current().Time().FrameCount()));
  } else if (type == typeid(CanvasGroup)) {
    const auto& group = static_cast<const CanvasGroup&>(component);
    state.Add(group.alpha);
    state.Add(group.ignoreParentGroups);
  } else if (type == typeid(ImageEffect)) {
    const auto& effect = static_cast<const ImageEffect&>(component);
    state.Add(effect.effectMode);
    state.Add(effect.effectFactor);
  } else if (type == typeid(LayoutElement)) {
    const auto& element = static_cast<const LayoutElement&>(component);
    state.Add(element.ignoreLayout);
    state.Add(element.minWidth);
    state.Add(element.minHeight);
    state.Add(element.preferredWidth);
    state.Add(element.preferredHeight);
    state.Add(element.flexibleWidth);
    state.Add(element.flexibleHeight);
    state.Add(element.layoutPriority);
  } else if (type == typeid(VerticalLayoutGroup) || type == typeid(HorizontalLayoutGroup)) {
    AddLayoutGroup(static_cast<const HorizontalOrVerticalLayoutGroup&>(component), state);
  } else if (type == typeid(ContentSizeFitter)) {
    const auto& fitter = static_cast<const ContentSizeFitter&>(component);
    state.Add(fitter.horizontalFit);
    state.Add(fitter.verticalFit);
  } else if (type == typeid(Canvas)) {
    // The order also places a nested canvas among its siblings in UiTreeWalk, so a change alters
    // what covers what.
    state.Add(static_cast<const Canvas&>(component).sortOrder);
  } else if (type == typeid(CanvasScaler)) {
    const auto& scaler = static_cast<const CanvasScaler&>(component);
    state.Add(scaler.uiScaleMode);
    state.Add(scaler.scaleFactor);
    state.Add(scaler.referenceResolution);
    state.Add(scaler.matchWidthOrHeight);
  }
}

void AddObject(const SceneObject& object, StateHash& state) {
  // An address tells which object this is, so hashes can be compared within one run of the
  // process, not between runs.
  state.Add(static_cast<const void*>(&object));
  // The object's own flag is enough below the root, as the walk reaches a child through active
  // parents only. It is added before the return, so switching an object off changes the hash.
  state.Add(object.ActiveSelf());
  // An inactive object shows nothing below it, whatever it holds.
  if (!object.ActiveSelf()) return;
  state.Add(object.GetTransform().LocalPosition());
  state.Add(object.GetTransform().LocalScale());
  state.Add(static_cast<std::uint64_t>(object.Components().size()));
  for (const auto& component : object.Components()) {
    state.Add(static_cast<const void*>(component.get()));
    // Goes in with the address for every component, also for a class that AddComponent has no
    // branch for.
    state.Add(component->Enabled());
    AddComponent(*component, state);
  }
  // The count keeps different trees apart. With A holding B and B holding C, the counts run A 1, B
  // 1, C 0; with B and C both under A they run A 2, B 0, C 0, though the objects come in the same
  // order.
  state.Add(static_cast<std::uint64_t>(object.Children().size()));
  for (const auto& child : object.Children()) AddObject(*child, state);
}

}  // namespace

std::uint64_t UiDrawnState::Current() {
  StateHash state;
  state.Add(Screen::Width());
  state.Add(Screen::Height());
  if (Engine::Exists()) state.Add(static_cast<const void*>(&Engine::Current()));
  // The order of the canvases counts as well. One without an object adds nothing.
  for (const auto& canvas : Canvas::RootCanvases())
    if (const auto object = canvas->GetSceneObject()) AddObject(*object, state);
  return state.Value();
}

}  // namespace platform
