#pragma once

#include <array>
#include <memory>

#include "framework/foundation/registry/TypeAlias.h"
#include "framework/ui/elements/UIElement.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace project {

class Household;

// The households screen's title: one row each for the hero's diet, clothes, housewares and sport, with
// the household's name and current variant and its yearly cost, or the not-yet-available word while it
// holds none. A row's button, pressable from the household age (the sport's from the sport age), opens
// the household's variants. Each row follows its household's chosen variant.
// Designer fields (paths): "dietButton", "dietHeader", "dietDetails", and the same for "clothes",
// "housewares" and "sport", then "scrollRect".
class HouseholdsTitlePanel final : public core::UIElement, public platform::ITemplateReferences {
 public:
  HouseholdsTitlePanel() = default;
  // The references only.
  HouseholdsTitlePanel(const HouseholdsTitlePanel& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HouseholdsTitlePanel>(*this); }

  platform::SceneReference<platform::Button> dietButton;
  platform::SceneReference<platform::Text> dietHeader;
  platform::SceneReference<platform::Text> dietDetails;
  platform::SceneReference<platform::Button> clothesButton;
  platform::SceneReference<platform::Text> clothesHeader;
  platform::SceneReference<platform::Text> clothesDetails;
  platform::SceneReference<platform::Button> housewaresButton;
  platform::SceneReference<platform::Text> housewaresHeader;
  platform::SceneReference<platform::Text> housewaresDetails;
  platform::SceneReference<platform::Button> sportButton;
  platform::SceneReference<platform::Text> sportHeader;
  platform::SceneReference<platform::Text> sportDetails;
  platform::SceneReference<platform::ScrollRect> scrollRect;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  struct Row {
    core::TypeAlias slot;
    platform::SceneReference<platform::Button>* button;
    platform::SceneReference<platform::Text>* header;
    platform::SceneReference<platform::Text>* details;
  };
  std::array<Row, 4> Rows();
  void Prepare();
  void RefreshRow(const Row& row, const Household& household);

  bool prepared = false;
  std::array<ButtonListener, 4> listeners;
};

}  // namespace project
