/*
 * Makes screens from registry rows on first use and tracks which are showing. The vector elements
 * runs parallel to elementInfos and holds each row's instance; activeElements holds the showing
 * ones in the order they reported. Initialize must run before any instance is requested.
 * ShowUiElements gets its screens from GetInstance, OnChildShow and OnChildHide keep the active
 * list, and the queries and HideUiElements read that list.
 */
#include "framework/ui/screens/UiManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// Only settings are copied: the instances, the active list and the initialized flag stay behind,
// so a copy needs its own Initialize.
UiManager::UiManager(const UiManager& other)
    : SingletonBehaviour<UiManager>(other),
      platform::JsonFields(other),
      platform::ITemplateReferences(other),
      IChildElementStatusChangedHandler(other),
      elementInfos(other.elementInfos),
      expandedSafe(other.expandedSafe),
      expandedRaw(other.expandedRaw),
      scaledRaw(other.scaledRaw) {}

UiManager& UiManager::Current() {
  const auto manager = Instance();
  // Callers that can do without a manager use Instance and test for null, as GameScreens does.
  if (!manager) throw platform::InvalidOperationException("No screen manager in the loaded scenes");
  return *manager;
}

void UiManager::Initialize() {
  elements.assign(elementInfos.size(), {});
  activeElements.clear();
  initialized = true;
}

std::shared_ptr<platform::SceneObject> UiManager::RootFor(ScalerType scalerType) const {
  switch (scalerType) {
    case ScalerType::ScaledByHeight:
      return scaledRaw.Get();
    case ScalerType::ExpandedRaw:
      return expandedRaw.Get();
    default:
      return expandedSafe.Get();
  }
}

std::shared_ptr<UIElement> UiManager::GetInstance(std::size_t index) {
  if (!initialized) throw platform::InvalidOperationException("The screen manager is used before Initialize");
  // Checked against elements, so a row added after Initialize is refused until it runs again.
  if (index >= elements.size())
    throw platform::ArgumentOutOfRangeException("No screen registry row " + std::to_string(index));
  // A destroyed screen no longer resolves, so its row gets a new instance on the next request.
  if (auto live = elements[index].Get()) return live;
  const ElementInfo& row = elementInfos[index];
  const auto instance = platform::SceneObject::Instantiate(*row.element, RootFor(row.scalerType));
  auto element = instance->GetComponent<UIElement>();
  // Stored before activation, so a call that comes back here while the screen wakes finds this
  // instance instead of making a second.
  elements[index] = element;
  instance->SetActive(row.element->ActiveSelf());
  return element;
}

void UiManager::ShowUiElements(UiElementType type, const UiContext& context, TransitionMode mode) {
  if (type == UiElementType::Unknown) return;
  // One showing solo screen blocks the whole plain request, including other types in the same mask
  // and the solo screen itself. Other modes pass.
  if (SharesBit(type, UiElementType::SoloOpenScreens) && mode == TransitionMode::OpenOrClose &&
      WhatIsShowingFrom(UiElementType::SoloOpenScreens) != UiElementType::None)
    return;
  for (std::size_t i = 0; i < elementInfos.size(); ++i)
    if (SharesBit(elementInfos[i].GetUiElementType(), type)) GetInstance(i)->Show(context, mode);
}

void UiManager::HideUiElements(UiElementType types, TransitionMode mode) {
  // Works on a snapshot, since OnChildHide erases from activeElements; going backwards hides the
  // latest shown first.
  const auto showing = ActiveElements();
  for (auto element = showing.rbegin(); element != showing.rend(); ++element)
    if (SharesBit((*element)->GetUiElementType(), types)) (*element)->Hide(mode);
}

std::vector<std::shared_ptr<UIElement>> UiManager::ActiveElements() const {
  std::vector<std::shared_ptr<UIElement>> live;
  for (const auto& handle : activeElements)
    if (auto element = handle.Get()) live.push_back(std::move(element));
  return live;
}

std::shared_ptr<UIElement> UiManager::GetActiveUiElement(UiElementType mask) const {
  // With several matches, the one that has been showing longest wins.
  for (const auto& element : ActiveElements())
    if (SharesBit(element->GetUiElementType(), mask)) return element;
  return nullptr;
}

bool UiManager::IsShowing(UiElementType mask) const { return WhatIsShowingFrom(mask) != UiElementType::None; }

UiElementType UiManager::WhatIsShowingFrom(UiElementType mask) const {
  UiElementType showing = UiElementType::None;
  for (const auto& element : ActiveElements()) showing |= element->GetUiElementType();
  // Merges the types of all live screens, then keeps the asked bits: with bits 1 and 4 showing, a
  // mask of 6 gives 4.
  return showing & mask;
}

void UiManager::WhatIsNotHere() const {
  std::string report = "Отсутствуют:";
  for (const auto& member : UiElementTypeNames) {
    if (member.value == UiElementType::Unknown || member.value == UiElementType::GeneralGameScreens ||
        member.value == UiElementType::All)
      continue;
    // Needs an exact match, unlike the bit tests elsewhere: a row that merely shares a bit doesn't
    // count.
    const bool answered = std::any_of(elementInfos.begin(), elementInfos.end(),
                                      [&member](const ElementInfo& row) { return row.GetUiElementType() == member.value; });
    if (!answered) report += "\n" + std::string(member.name);
  }
  platform::Log::Info(report);
}

void UiManager::OnChildShow(UIElement& element) {
  const auto self = std::dynamic_pointer_cast<UIElement>(element.shared_from_this());
  std::erase_if(activeElements, [](const auto& handle) { return handle.IsDestroyed(); });
  // A screen that reports again keeps its place; it moves to the end only after hiding.
  for (const auto& handle : activeElements)
    if (handle.Get() == self) return;
  activeElements.emplace_back(self);
}

void UiManager::OnChildHide(UIElement& element) {
  // Clears out destroyed screens along with the one that hides.
  std::erase_if(activeElements, [&element](const auto& handle) {
    const auto live = handle.Get();
    return !live || live.get() == &element;
  });
}

void UiManager::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("elementInfos", elementInfos);
  visitor.Field("expandedSafe", expandedSafe);
  visitor.Field("expandedRaw", expandedRaw);
  visitor.Field("scaledRaw", scaledRaw);
}

void UiManager::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  // All three are required because RootFor picks among them by each row's scalerType.
  visitor.Required("expandedSafe", expandedSafe);
  visitor.Required("expandedRaw", expandedRaw);
  visitor.Required("scaledRaw", scaledRaw);
}

}  // namespace core
