/*
 * Adds up the reserves a card is given and rewrites its two texts when one of them changes.
 * SetInfo swaps the list, drops the old subscriptions and subscribes to the reserves still alive;
 * ShowSums then recounts the whole weak list on each change. Release ends that, leaves the texts
 * alone and sets a flag that the next SetInfo reads.
 */
#include "game/screens/main/ReservedExpansesCard.h"

#include <cstdint>

#include "framework/foundation/utilities/KiloNumbers.h"
#include "game/life/economy/ReservedExpanses.h"

namespace project {

void ReservedExpansesCard::SetAction(std::function<void()> action) { listener.Set(button.Get(), std::move(action)); }

void ReservedExpansesCard::SetInfo(ExpansesList expanses) {
  // After Release the held list is null, so without the flag a null list would look unchanged and
  // the old sums would stay. A card that was never given a list returns here on null.
  if (expanses == currentReservedExpanses && !released) return;
  released = false;
  currentReservedExpanses = std::move(expanses);
  sub.Clear();
  if (!currentReservedExpanses) {
    if (const auto text = reservedAP.Get()) text->SetText("0");
    if (const auto text = reservedMoney.Get()) text->SetText("0");
    return;
  }
  ShowSums();
  for (const auto& held : *currentReservedExpanses)
    if (const auto expanse = held.lock()) sub.Add(expanse->OnMoneyOrAPChanged(false).Subscribe([this](const platform::Unit&) { ShowSums(); }));
}

void ReservedExpansesCard::Release() {
  sub.Clear();
  if (!currentReservedExpanses) return;
  currentReservedExpanses = nullptr;
  released = true;
}

void ReservedExpansesCard::ShowSums() {
  std::int32_t actionPoints = 0;
  std::int32_t money = 0;
  if (currentReservedExpanses)
    for (const auto& held : *currentReservedExpanses)
      if (const auto expanse = held.lock()) {
        // An expired reserve adds nothing. Two live ones with 2 and 1 points and money 300 and 0
        // give 3 and 300.
        actionPoints += expanse->ReservedAP();
        money += expanse->ReservedMoney();
      }
  if (const auto text = reservedAP.Get()) text->SetText(core::KiloNumbers::KiloFormat(actionPoints));
  if (const auto text = reservedMoney.Get()) text->SetText(core::KiloNumbers::KiloFormat(money));
}

void ReservedExpansesCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("button", button);
  visitor.Required("reservedAP", reservedAP);
  visitor.Required("reservedMoney", reservedMoney);
}

void ReservedExpansesCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("button", button);
  visitor.Field("reservedAP", reservedAP);
  visitor.Field("reservedMoney", reservedMoney);
}

}  // namespace project
