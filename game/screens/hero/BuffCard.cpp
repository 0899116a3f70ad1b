/*
 * Fills the card of one buff or curse and opens its details from an optional button. OnShow writes
 * the picture, name and remaining time, then remembers the buff weakly for the button's listener.
 * OnHide forgets it, so a later press adds nothing to the stack.
 */
#include "game/screens/hero/BuffCard.h"

#include <string>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/App.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

namespace {

// The scene's colours, else the designers' defaults.
const core::RichTextHelper& Colors() {
  // Static because the function returns a reference, which must outlive the call.
  static const core::RichTextHelper defaults;
  const auto scene = core::RichTextHelper::Instance();
  return scene ? *scene : defaults;
}

std::string YearsShort() {
  const auto keys = App::Keys();
  return keys ? keys->YearsShort() : std::string();
}

}  // namespace

void BuffCard::OnShow(std::shared_ptr<Buff> buff) {
  if (const auto image = icon.Get()) image->SetPicture(buff->Picture());
  if (const auto text = name.Get()) text->SetText(buff->IsCurse() ? Colors().CurseColor(buff->Name()) : buff->Name());
  if (const auto text = turnsLeft.Get()) {
    // Any negative count means no end and shows the glyph alone; 3 shows "3", a space and the
    // short word for years, and 0 is still written as a number.
    const std::int32_t left = buff->TurnsLeft();
    text->SetText(left < 0 ? std::string(core::Glyphs::Infinity) : std::to_string(left) + " " + YearsShort());
  }
  shown = buff;
  const auto button = detailedInfoButton.Get();
  // The button is the one optional reference of the card, see VisitReferences; without it the card
  // is complete here.
  if (!button) return;
  const platform::ObjectHandle<BuffCard> self(std::dynamic_pointer_cast<BuffCard>(shared_from_this()));
  detailsListener.Set(button, [self] {
    const auto card = self.Get();
    // Locked at the press, so a buff that has ended and been freed is not put on the stack.
    const auto buff = card ? card->shown.lock() : nullptr;
    const auto stack = NotificationsScreen::Get();
    if (buff && stack) stack->AddNotification(buff, NotificationType::BuffDetails);
  });
}

void BuffCard::OnHide(core::TransitionMode mode) {
  core::UIElementOf<Buff>::OnHide(mode);
  shown.reset();
}

void BuffCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("name", name);
  visitor.Required("turnsLeft", turnsLeft);
  visitor.Optional("detailedInfoButton", detailedInfoButton);
}

void BuffCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("name", name);
  visitor.Field("turnsLeft", turnsLeft);
  visitor.Field("detailedInfoButton", detailedInfoButton);
}

}  // namespace project
