/*
 * Fills four household rows on the title panel and opens a household's variants when its row is
 * pressed. Rows ties each slot to its button and two texts, and both Prepare and OnShow walk that
 * table, so the rows share one path. Prepare sets the button actions once; each show subscribes to
 * the variant changes of the current hero's households, and RefreshRow writes a row when such a
 * change arrives. A press goes to HouseholdsScreen, which swaps this panel for the list.
 */
#include "game/screens/households/HouseholdsTitlePanel.h"

#include <string>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/households/Household.h"
#include "game/events/households/HouseholdStatusComponent.h"
#include "game/events/households/HouseholdVariant.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/screens/households/HouseholdsScreen.h"
#include "game/spine/Game.h"

namespace project {

namespace {

// Gives null without a hero, and also when the slot holds nothing or something that is not a
// Household, so callers test one result. The hero is looked up on each call, so nothing from an
// earlier game is kept here.
std::shared_ptr<Household> HeroHousehold(core::TypeAlias slot) {
  const auto hero = Game::Hero();
  return hero ? std::dynamic_pointer_cast<Household>(hero->Household(slot)) : nullptr;
}

}  // namespace

// The prepared flag and the listeners are left at their defaults on purpose: a clone has to run
// its own Prepare. Were the flag copied as true, the clone would return early there and its
// buttons would have no action.
HouseholdsTitlePanel::HouseholdsTitlePanel(const HouseholdsTitlePanel& other)
    : core::UIElement(other),
      platform::ITemplateReferences(other),
      dietButton(other.dietButton),
      dietHeader(other.dietHeader),
      dietDetails(other.dietDetails),
      clothesButton(other.clothesButton),
      clothesHeader(other.clothesHeader),
      clothesDetails(other.clothesDetails),
      housewaresButton(other.housewaresButton),
      housewaresHeader(other.housewaresHeader),
      housewaresDetails(other.housewaresDetails),
      sportButton(other.sportButton),
      sportHeader(other.sportHeader),
      sportDetails(other.sportDetails),
      scrollRect(other.scrollRect) {}

// The pointers lead into this panel's own fields, so a Row is valid only while this panel lives
// and must not be used with a clone. The position is also the index into listeners: Diet is 0 and
// Sport is 3, and a fifth row would need both array sizes raised.
std::array<HouseholdsTitlePanel::Row, 4> HouseholdsTitlePanel::Rows() {
  return {Row{core::TypeAlias::Diet, &dietButton, &dietHeader, &dietDetails},
          Row{core::TypeAlias::Clothes, &clothesButton, &clothesHeader, &clothesDetails},
          Row{core::TypeAlias::Housewares, &housewaresButton, &housewaresHeader, &housewaresDetails},
          Row{core::TypeAlias::Sport, &sportButton, &sportHeader, &sportDetails}};
}

void HouseholdsTitlePanel::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

// Called from OnCreated and again from each OnShow, whichever comes first; the flag makes the
// later calls do nothing.
void HouseholdsTitlePanel::Prepare() {
  if (prepared) return;
  prepared = true;
  const auto rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Copied out so that the action captures just the slot value and holds neither the panel nor a
    // row's pointers.
    const core::TypeAlias slot = rows[i].slot;
    // The household of the hero of the game running at the press.
    listeners[i].Set(rows[i].button->Get(), [slot] {
      const auto household = HeroHousehold(slot);
      const auto screen = HouseholdsScreen::Get();
      if (household && screen) screen->ShowPanel(HouseholdsPanelType::List, household);
    });
  }
}

void HouseholdsTitlePanel::OnShow(const core::UiContext&, core::TransitionMode) {
  Prepare();
  for (const Row& row : Rows()) {
    const auto household = HeroHousehold(row.slot);
    if (!household) continue;
    // The callback is handed to the household's own observable, so it takes a weak pointer and
    // does not keep the household alive.
    const std::weak_ptr<Household> weakHousehold = household;
    // This subscription is the only caller of RefreshRow: a row's texts and button state change
    // when the observable delivers, not directly in the show.
    core::ObservableTriggerExtensions::UntilPurge(household->OnVariantChanged(true), *this)
        .Subscribe([this, row, weakHousehold](const core::Changed<HouseholdStatusComponent>&) {
          if (const auto current = weakHousehold.lock()) RefreshRow(row, *current);
        });
  }
  // Set on every show, so a position the player scrolled to earlier is not kept.
  if (const auto scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void HouseholdsTitlePanel::RefreshRow(const Row& row, const Household& household) {
  const auto settings = GameplaySettings::Current();
  // Without settings no row is pressable. The sport row asks for its own age and the other three
  // share the household age, so at some ages the buttons can differ.
  const bool ofAge = settings && (row.slot == core::TypeAlias::Sport ? settings->IsSportAge() : settings->IsHouseholdAge());
  if (const auto button = row.button->Get()) button->SetInteractable(ofAge);
  const auto keys = SharedWords::Keys();
  // For a household named "Food" with the variant "Plain" costing "100", and "Costs" as the
  // expenses word, the header is "Food: Plain" and the details are "Costs: 100". Without a variant
  // the header stays "Food" and the details hold just the unavailable word.
  std::string header = household.Name();
  std::string details;
  if (const HouseholdVariant* variant = household.CurrentVariant()) {
    header += ": " + variant->Name();
    details = (keys ? keys->Expanses() : "") + ": " + variant->CostText();
  } else {
    details = keys ? keys->UnavailableYet() : "";
  }
  if (const auto text = row.header->Get()) text->SetText(header);
  if (const auto text = row.details->Get()) text->SetText(details);
}

// The names here match those in VisitJsonFields. A new reference needs a line in both methods and
// in the copy constructor, or clones start without it.
void HouseholdsTitlePanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("dietButton", dietButton);
  visitor.Required("dietHeader", dietHeader);
  visitor.Required("dietDetails", dietDetails);
  visitor.Required("clothesButton", clothesButton);
  visitor.Required("clothesHeader", clothesHeader);
  visitor.Required("clothesDetails", clothesDetails);
  visitor.Required("housewaresButton", housewaresButton);
  visitor.Required("housewaresHeader", housewaresHeader);
  visitor.Required("housewaresDetails", housewaresDetails);
  visitor.Required("sportButton", sportButton);
  visitor.Required("sportHeader", sportHeader);
  visitor.Required("sportDetails", sportDetails);
  visitor.Required("scrollRect", scrollRect);
}

void HouseholdsTitlePanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("dietButton", dietButton);
  visitor.Field("dietHeader", dietHeader);
  visitor.Field("dietDetails", dietDetails);
  visitor.Field("clothesButton", clothesButton);
  visitor.Field("clothesHeader", clothesHeader);
  visitor.Field("clothesDetails", clothesDetails);
  visitor.Field("housewaresButton", housewaresButton);
  visitor.Field("housewaresHeader", housewaresHeader);
  visitor.Field("housewaresDetails", housewaresDetails);
  visitor.Field("sportButton", sportButton);
  visitor.Field("sportHeader", sportHeader);
  visitor.Field("sportDetails", sportDetails);
  visitor.Field("scrollRect", scrollRect);
}

}  // namespace project
