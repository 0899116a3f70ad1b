/*
 * Keeps a list of dots: SetTotal switches the existing ones on or off and clones the template for
 * those missing, and SetSelected gives each its picture. SetTotal has to come first, since an
 * index past the end of the list is ignored.
 */
#include "framework/ui/widgets/SimpleSelectionIndicator.h"

#include "platform/engine/objects/SceneObject.h"

namespace core {

void SimpleSelectionIndicator::SetTotal(int total) {
  for (std::size_t i = 0; i < indicators.size(); ++i)
    if (const auto dot = indicators[i].Get()) dot->GetSceneObject()->SetActive(static_cast<int>(i) < total);
  const auto prototype = indicatorTemplate.Get();
  if (!prototype) return;
  // The list never shrinks: going from 3 pages to 5 adds two copies, and going back to 3 switches
  // those two off for later use. New copies keep the template's picture until SetSelected runs.
  while (static_cast<int>(indicators.size()) < total) {
    const auto copy = platform::SceneObject::Instantiate(*prototype->GetSceneObject(), GetSceneObject());
    copy->SetActive(true);
    indicators.emplace_back(copy->GetComponent<platform::Image>());
  }
}

void SimpleSelectionIndicator::SetSelected(int index) {
  // A negative index passes and gives every dot the inactive picture.
  if (index >= static_cast<int>(indicators.size())) return;
  for (std::size_t i = 0; i < indicators.size(); ++i)
    if (const auto dot = indicators[i].Get()) dot->SetPictureLocation(static_cast<int>(i) == index ? selected : inactive);
}

void SimpleSelectionIndicator::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  for (std::size_t i = 0; i < indicators.size(); ++i) visitor.Required("indicators[" + std::to_string(i) + "]", indicators[i]);
  visitor.Required("indicatorTemplate", indicatorTemplate);
}

void SimpleSelectionIndicator::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("indicators", indicators);
  visitor.Field("indicatorTemplate", indicatorTemplate);
  visitor.Field("inactive", inactive);
  visitor.Field("selected", selected);
}

}  // namespace core
