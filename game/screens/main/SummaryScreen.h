#pragma once

#include <memory>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/elements/UiElementsRoot.h"
#include "game/screens/ButtonListener.h"
#include "game/screens/main/ReservedExpansesCard.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace project {

class Hero;

// The first tab, where a year ends: what the hero holds aside for the coming year on nine cards (each
// leads to the tab where it is decided) and in two totals, the story of the life so far scrolled to its
// end, and the end-turn button, whose second line reminds of unspent action points. The button can be
// pressed only while the year does not wait for its events and no panel of the notification stack is
// shown. Everything it follows ends at its next show or hide, and when its session closes.
// Designer fields (paths): "expansesTotalMoneyText", "expansesTotalAPText", the nine cards
// ("schoolCard", "jobCard", "businessCard", "dietCard", "clothesCard", "housewaresCard", "sportCard",
// "familyCard", "petsCard"), "storyLogText", "storyScrollRect", "endTurnText", "endTurnButton"; the
// labels "endTurnLT" and "unusedTurnsLT".
class SummaryScreen final : public core::UiElementsRoot, public core::ILocalizationKeysSource {
 public:
  SummaryScreen() = default;
  // The references and labels only.
  SummaryScreen(const SummaryScreen& other);
  ~SummaryScreen() override;
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SummaryScreen>(*this); }

  platform::SceneReference<platform::Text> expansesTotalMoneyText;
  platform::SceneReference<platform::Text> expansesTotalAPText;
  platform::SceneReference<ReservedExpansesCard> schoolCard;
  platform::SceneReference<ReservedExpansesCard> jobCard;
  platform::SceneReference<ReservedExpansesCard> businessCard;
  platform::SceneReference<ReservedExpansesCard> dietCard;
  platform::SceneReference<ReservedExpansesCard> clothesCard;
  platform::SceneReference<ReservedExpansesCard> housewaresCard;
  platform::SceneReference<ReservedExpansesCard> sportCard;
  platform::SceneReference<ReservedExpansesCard> familyCard;
  platform::SceneReference<ReservedExpansesCard> petsCard;
  platform::SceneReference<platform::Text> storyLogText;
  platform::SceneReference<platform::ScrollRect> storyScrollRect;
  core::LocalizableText endTurnLT;
  core::LocalizableText unusedTurnsLT;
  platform::SceneReference<platform::Text> endTurnText;
  platform::SceneReference<platform::Button> endTurnButton;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Summary; }

  // The profile hides the button while it shows.
  void ShowEndTurnButton();
  void HideEndTurnButton();
  // The game-event manager's story log, scrolled to its newest lines.
  void UpdateStoryText();
  // endTurnLT, then unusedTurnsLT.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  // The click actions of the end-turn button and of the cards.
  void OnCreated() override;
  void OnDestroyed() override;
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode mode) override;
  // A window resized keeps the story at its newest lines.
  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::vector<platform::SceneReference<ReservedExpansesCard>*> Cards();
  void RefreshCards(const Hero& hero);
  void RefreshTotals();
  void RefreshTurn();
  void RefreshEndTurnText(const Hero& hero);
  void RefreshEndTurnButton();
  // The year waits for none of its events, none is on screen, and no panel of the stack shows.
  static bool CanEndTurn();
  // Every card and the totals stop following the model.
  void ReleaseModel();
  float StoryViewHeight() const;

  platform::CompositeDisposable innerSub;
  ButtonListener endTurnListener;
  // The story's view height when it was last scrolled to its end.
  float scrolledViewHeight_ = -1;
};

}  // namespace project
