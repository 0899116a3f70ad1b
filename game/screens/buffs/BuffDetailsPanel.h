#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/events/buffs/Buff.h"
#include "game/screens/ButtonListener.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace platform {
class SceneObject;
}

namespace project {

// The details of a buff or curse, on the notification stack: its picture, name and description; for a
// curse its label and, while the curse's lifting event may be shown, the remove-curse button, pressable
// while the event may be taken, which queues the event about the curse and closes the panel. The panel
// keeps its buff while the stack hides it: shown again for the same buff it refreshes, shown for
// another it first drops the stale entry of the one it held.
// Designer fields (paths): "icon", "nameText", "descriptionText", "closeButton", "removeCurseButton",
// "curseLabel".
class BuffDetailsPanel final : public core::UIElementOf<Buff>, public platform::ITemplateReferences {
 public:
  BuffDetailsPanel() = default;
  // The references only.
  BuffDetailsPanel(const BuffDetailsPanel& other)
      : core::UIElementOf<Buff>(other),
        platform::ITemplateReferences(other),
        icon(other.icon),
        nameText(other.nameText),
        descriptionText(other.descriptionText),
        closeButton(other.closeButton),
        removeCurseButton(other.removeCurseButton),
        curseLabel(other.curseLabel) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<BuffDetailsPanel>(*this); }

  platform::SceneReference<platform::Image> icon;
  platform::SceneReference<platform::Text> nameText;
  platform::SceneReference<platform::Text> descriptionText;
  platform::SceneReference<platform::Button> closeButton;
  platform::SceneReference<platform::Button> removeCurseButton;
  platform::SceneReference<platform::SceneObject> curseLabel;

  // The buff held until one of the panel's buttons closes it.
  std::shared_ptr<Buff> GetBuff() const { return buff.lock(); }
  // Takes the panel's entry off the stack and forgets the buff.
  void RemoveCurrentBuff();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnShow(std::shared_ptr<Buff> shown) override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Prepare();
  void RemoveCurse();

  bool prepared = false;
  std::weak_ptr<Buff> buff;
  ButtonListener closeListener;
  ButtonListener removeCurseListener;
};

}  // namespace project
