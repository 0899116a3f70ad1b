#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/households/HouseholdVariantInfo.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One variant of a household in its list: picture, name and yearly cost; the outline and the
// "Selected" label mark the household's current variant, following its choice. The details button
// opens the variant's details on the stack. Designer fields (paths): "icon", "nameText", "costText",
// "detailsButton", "selectionOutline", "selectedText".
class HouseholdVariantCard final : public core::UIElementOf<HouseholdVariantInfo>, public platform::ITemplateReferences {
 public:
  HouseholdVariantCard() = default;
  // The references only; no info.
  HouseholdVariantCard(const HouseholdVariantCard& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HouseholdVariantCard>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> costText;
  platform::SceneReference<platform::Button> detailsButton;
  platform::SceneReference<platform::SceneObject> selectionOutline;
  platform::SceneReference<platform::Text> selectedText;

  std::shared_ptr<HouseholdVariantInfo> Info() const { return info.lock(); }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<HouseholdVariantInfo> shown) override;
  void OnHide(core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void MarkSelection();

  bool prepared = false;
  // The list panel holds it.
  std::weak_ptr<HouseholdVariantInfo> info;
  ButtonListener detailsListener;
};

}  // namespace project
