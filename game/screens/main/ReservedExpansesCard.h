#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/screens/ButtonListener.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"

namespace project {

class ReservedExpanses;

// A card of the turn summary: what some commitments of the hero hold aside for the year, the sums of
// their reserved action points and money, kept live while the card holds them, and one click action.
// The commitments are held weakly; a card given none shows "0" and "0", one never given any keeps its
// template's texts. Designer fields (paths): "button", "reservedAP", "reservedMoney".
class ReservedExpansesCard final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  // Compared by identity: the summary makes a new list at every refresh.
  using ExpansesList = std::shared_ptr<const std::vector<std::weak_ptr<ReservedExpanses>>>;

  ReservedExpansesCard() = default;
  ReservedExpansesCard(const ReservedExpansesCard& other)
      : platform::EngineComponent(other),
        platform::JsonFields(other),
        platform::ITemplateReferences(other),
        button(other.button),
        reservedAP(other.reservedAP),
        reservedMoney(other.reservedMoney) {}
  ~ReservedExpansesCard() override { sub.Dispose(); }
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ReservedExpansesCard>(*this); }

  platform::SceneReference<platform::Button> button;
  platform::SceneReference<platform::Text> reservedAP;
  platform::SceneReference<platform::Text> reservedMoney;

  // The button's one click action.
  void SetAction(std::function<void()> action);
  // Nothing when it is the list the card holds; else the card holds it and follows its commitments
  // until the next list (none shows "0" and "0").
  void SetInfo(ExpansesList expanses);
  // Stops following and lets the commitments go, the texts as they are: the summary hides or its
  // session closes. The next SetInfo applies whatever it is given.
  void Release();
  const ExpansesList& CurrentReservedExpanses() const { return currentReservedExpanses; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnDestroyed() override { sub.Clear(); }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void ShowSums();

  ExpansesList currentReservedExpanses;
  bool released = false;
  platform::CompositeDisposable sub;
  ButtonListener listener;
};

}  // namespace project
