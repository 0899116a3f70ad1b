/*
 * Fills the summary tab from the hero's reserves, the turn state and the story log, and ends the
 * turn on a press. OnCreated wires the clicks; ShowSelf first releases what an earlier show
 * followed, then fills the cards and subscribes to the job, pets, turns, action points, event
 * queue and notification stack. The handlers ignore the value they receive and read the current
 * state again through the Refresh methods. RefreshCards replaces the subscriptions behind the
 * cards and totals, and ReleaseModel drops them on hide, on destruction and when the session
 * closes.
 */
#include "game/screens/main/SummaryScreen.h"

#include <cstdint>
#include <string>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/foundation/utilities/KiloNumbers.h"
#include "framework/services/session/SessionController.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/households/Household.h"
#include "game/events/jobs/Job.h"
#include "game/events/school/School.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/turns/TurnsManager.h"
#include "game/screens/main/MainScreen.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/Game.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace project {

namespace {

using Expanses = std::vector<std::shared_ptr<ReservedExpanses>>;

// Null when the slot is empty or holds something other than a Household, since the cast passes
// null through. Callers take null as nothing reserved.
std::shared_ptr<ReservedExpanses> HouseholdReserve(const Hero& hero, core::TypeAlias slot) {
  const auto household = std::dynamic_pointer_cast<Household>(hero.Household(slot));
  return household ? household->Reserve() : nullptr;
}

// The reserve belongs to the job's controller, not to the job entity, so a job without a
// controller counts as no reserve.
std::shared_ptr<ReservedExpanses> JobReserve(const Hero& hero) {
  const auto job = hero.CurrentJob();
  const auto controller = job ? core::EntityBindingsUtility::ExistingMainController<Job>(*job) : nullptr;
  return controller ? controller->Reserve() : nullptr;
}

// The school comes from Game and not from the hero, which is why this helper takes no argument.
std::shared_ptr<ReservedExpanses> SchoolReserve() {
  const auto school = Game::School();
  return school ? school->Reserve() : nullptr;
}

// Pets that are null or have no reserve are left out, so the result can be shorter than the input
// and holds no null.
Expanses PetReserves(const std::vector<std::shared_ptr<Pet>>& pets) {
  Expanses reserves;
  for (const auto& pet : pets)
    if (pet && pet->GetReservedExpanses()) reserves.push_back(pet->GetReservedExpanses());
  return reserves;
}

// Every reserve the totals count: the four households, the current job, the school, every pet.
Expanses CountedReserves(const Hero& hero) {
  // Each source is added only when it has a reserve, so callers can use the entries without a null
  // check. Four households, a job, a school and two pets, all with reserves, give eight entries.
  Expanses reserves;
  for (const core::TypeAlias slot : Hero::HouseholdSlots)
    if (auto reserve = HouseholdReserve(hero, slot)) reserves.push_back(std::move(reserve));
  if (auto reserve = JobReserve(hero)) reserves.push_back(std::move(reserve));
  if (auto reserve = SchoolReserve()) reserves.push_back(std::move(reserve));
  if (const auto& pets = hero.Pets())
    for (auto& reserve : PetReserves(pets->Pets())) reserves.push_back(std::move(reserve));
  return reserves;
}

// The list holds weak pointers, so a card does not keep a reserve alive. It is a new object on
// each call and never null, even for no reserves, so a card's identity test sees it as a new list.
ReservedExpansesCard::ExpansesList ListOf(const Expanses& reserves) {
  auto list = std::make_shared<std::vector<std::weak_ptr<ReservedExpanses>>>();
  for (const auto& reserve : reserves) list->push_back(reserve);
  return list;
}

// A missing reserve becomes a null list here, not an empty one, and the card answers null by
// writing its zeros directly.
ReservedExpansesCard::ExpansesList ListOf(const std::shared_ptr<ReservedExpanses>& reserve) {
  return reserve ? ListOf(Expanses{reserve}) : nullptr;
}

// Takes a pointer to one of MainScreen's Show methods and calls it on the main screen, or does
// nothing when there is none.
void SelectTab(void (MainScreen::*select)()) {
  if (const auto main = MainScreen::Get()) (main.get()->*select)();
}

}  // namespace

// The subscriptions, the end-turn listener and the recorded view height are left at their
// defaults. The handlers capture the screen they were made for, so a copy has to wire its own in
// OnCreated and ShowSelf.
SummaryScreen::SummaryScreen(const SummaryScreen& other)
    : core::UiElementsRoot(other),
      core::ILocalizationKeysSource(other),
      expansesTotalMoneyText(other.expansesTotalMoneyText),
      expansesTotalAPText(other.expansesTotalAPText),
      schoolCard(other.schoolCard),
      jobCard(other.jobCard),
      businessCard(other.businessCard),
      dietCard(other.dietCard),
      clothesCard(other.clothesCard),
      housewaresCard(other.housewaresCard),
      sportCard(other.sportCard),
      familyCard(other.familyCard),
      petsCard(other.petsCard),
      storyLogText(other.storyLogText),
      storyScrollRect(other.storyScrollRect),
      endTurnLT(other.endTurnLT),
      unusedTurnsLT(other.unusedTurnsLT),
      endTurnText(other.endTurnText),
      endTurnButton(other.endTurnButton) {}

// The total handlers capture this screen by raw pointer, so their subscriptions must end before it
// goes.
SummaryScreen::~SummaryScreen() { innerSub.Dispose(); }

// Returns pointers to the members themselves, not copies. ReleaseModel walks this list, so a card
// left out of it would go on following its reserves after a hide.
std::vector<platform::SceneReference<ReservedExpansesCard>*> SummaryScreen::Cards() {
  return {&schoolCard, &jobCard, &businessCard, &dietCard, &clothesCard, &housewaresCard, &sportCard, &familyCard, &petsCard};
}

void SummaryScreen::OnCreated() {
  core::UiElementsRoot::OnCreated();
  endTurnListener.Set(endTurnButton.Get(), [this] {
    // Asked again at the press: the year may have started waiting since the button was last set.
    if (!CanEndTurn()) return RefreshEndTurnButton();
    // CanEndTurn returned true just above, which it does only when there is a turns manager, so
    // the result of Find is used without a check.
    GameManagers::Find<TurnsManager>()->EndTurn();
    // Ending the turn can change what CanEndTurn reads, so the button is set again at once.
    RefreshEndTurnButton();
  });
  // A card that does not resolve is skipped, and the other cards still get their actions.
  const auto setAction = [](const platform::SceneReference<ReservedExpansesCard>& card, std::function<void()> action) {
    if (const auto target = card.Get()) target->SetAction(std::move(action));
  };
  setAction(schoolCard, [] {
    SelectTab(&MainScreen::ShowEducationScreen);
    // Without its panel the entry would leave the stack's background over the game with nothing to
    // close: the school details wait for their panel.
    const auto stack = NotificationsScreen::Get();
    if (stack && stack->PanelOf(NotificationType::SchoolDetails)) stack->AddNotification(nullptr, NotificationType::SchoolDetails);
  });
  setAction(jobCard, [] { SelectTab(&MainScreen::ShowFinanceScreen); });
  setAction(businessCard, [] { SelectTab(&MainScreen::ShowFinanceScreen); });
  // These four cards share one action because their reserves are all decided on the households
  // tab.
  for (const auto* card : {&dietCard, &clothesCard, &housewaresCard, &sportCard})
    setAction(*card, [] { SelectTab(&MainScreen::ShowHouseholdsScreen); });
  setAction(familyCard, [] { SelectTab(&MainScreen::ShowRelationsScreen); });
  setAction(petsCard, [] { SelectTab(&MainScreen::ShowRelationsScreen); });
}

void SummaryScreen::OnDestroyed() {
  // The model is let go before the base class takes the screen down.
  ReleaseModel();
  core::UiElementsRoot::OnDestroyed();
}

void SummaryScreen::ShowSelf(const core::UiContext&, core::TransitionMode) {
  // A show can follow another without a hide between them. Releasing first also marks the cards
  // that held a list, so that a null list in the coming refresh still resets their texts to zero.
  ReleaseModel();
  const auto hero = Game::Hero();
  // Without a hero nothing is followed, and the card texts stay as they were.
  if (!hero) return;
  const auto untilPurge = [this](const auto& stream) { return core::ObservableTriggerExtensions::UntilPurge(stream, *this); };
  // The handlers hold the hero weakly, so a subscription does not prolong the hero's life; each
  // locks it and does nothing once it is gone.
  const std::weak_ptr<Hero> weakHero = hero;

  // The cards follow the job and the pets the hero has.
  RefreshCards(*hero);
  untilPurge(hero->CurrentJobChanged()).Subscribe([this, weakHero](const core::EntityPtr&) {
    if (const auto current = weakHero.lock()) RefreshCards(*current);
  });
  if (const auto& pets = hero->Pets())
    untilPurge(pets->PetsStatusChanged()).Subscribe([this, weakHero](const platform::Unit&) {
      if (const auto current = weakHero.lock()) RefreshCards(*current);
    });

  if (const auto turns = GameManagers::Find<TurnsManager>())
    untilPurge(turns->OnEveryTurn(true)).Subscribe([this](const core::Changed<TurnComponent>&) { RefreshTurn(); });
  untilPurge(core::EcsReactiveExtensions::OnChanged<ActionPointsStat>(*hero, true))
      .Subscribe([this, weakHero](const core::Changed<ActionPointsStat>&) {
        if (const auto current = weakHero.lock()) RefreshEndTurnText(*current);
      });

  // The button waits while the year waits for its events and while a panel of the stack shows.
  if (const auto queue = GameEventsQueueLookup::Find())
    untilPurge(queue->OnQueueChanged()).Subscribe([this](const platform::Unit&) { RefreshEndTurnButton(); });
  if (const auto stack = NotificationsScreen::Get())
    untilPurge(stack->Notifications().ObserveCountChanged()).Subscribe([this](const std::size_t&) { RefreshEndTurnButton(); });
  // Sets the button from the present state, so a correct first value does not depend on any of the
  // streams above firing.
  RefreshEndTurnButton();

  // What the cards follow belongs to this session: when it closes, they let it go.
  if (const auto session = Game::SessionController())
    untilPurge(core::EcsReactiveExtensions::OnPreDestroy(*session)).Subscribe([this](const core::MainControllerPtr&) { ReleaseModel(); });
}

void SummaryScreen::HideSelf(core::TransitionMode) { ReleaseModel(); }

// Clearing innerSub stops the totals, and each card drops its own subscriptions in Release. Texts
// are not touched, and a second call finds nothing left to release.
void SummaryScreen::ReleaseModel() {
  innerSub.Clear();
  for (auto* card : Cards())
    if (const auto target = card->Get()) target->Release();
}

// Runs at show and again on each change of job or pets, because a change can bring in reserves
// that nobody follows yet. The cards subscribe for themselves in SetInfo; the totals are followed
// through innerSub.
void SummaryScreen::RefreshCards(const Hero& hero) {
  const auto setInfo = [](const platform::SceneReference<ReservedExpansesCard>& card, ReservedExpansesCard::ExpansesList list) {
    if (const auto target = card.Get()) target->SetInfo(std::move(list));
  };
  setInfo(schoolCard, ListOf(SchoolReserve()));
  setInfo(jobCard, ListOf(JobReserve(hero)));
  setInfo(dietCard, ListOf(HouseholdReserve(hero, core::TypeAlias::Diet)));
  setInfo(clothesCard, ListOf(HouseholdReserve(hero, core::TypeAlias::Clothes)));
  setInfo(housewaresCard, ListOf(HouseholdReserve(hero, core::TypeAlias::Housewares)));
  setInfo(sportCard, ListOf(HouseholdReserve(hero, core::TypeAlias::Sport)));
  // With no pets this passes an empty list rather than null; the card then sums nothing and shows
  // the formatted zero.
  setInfo(petsCard, ListOf(hero.Pets() ? PetReserves(hero.Pets()->AlivePets()) : Expanses{}));

  // Cleared before subscribing again, or each refresh would add a second set: with eight reserves,
  // sixteen handlers after two refreshes, and RefreshTotals run twice for one change.
  innerSub.Clear();
  RefreshTotals();
  for (const auto& reserve : CountedReserves(hero))
    innerSub.Add(core::ObservableTriggerExtensions::UntilPurge(reserve->OnMoneyOrAPChanged(false), *this)
                     .Subscribe([this](const platform::Unit&) { RefreshTotals(); }));
}

// Collects and adds the reserves from scratch instead of applying a difference, so it can run at
// any time and in any order. Money of 200 and 50 with points of 3 and 1 gives 250 and 4. Without a
// hero both totals are zero.
void SummaryScreen::RefreshTotals() {
  std::int32_t money = 0;
  std::int32_t actionPoints = 0;
  if (const auto hero = Game::Hero())
    for (const auto& reserve : CountedReserves(*hero)) {
      money += reserve->ReservedMoney();
      actionPoints += reserve->ReservedAP();
    }
  if (const auto text = expansesTotalMoneyText.Get())
    text->SetText(std::string(core::Glyphs::Money) + " " + core::KiloNumbers::KiloFormat(money));
  if (const auto text = expansesTotalAPText.Get())
    text->SetText(std::string(core::Glyphs::AP) + " " + core::KiloNumbers::KiloFormat(actionPoints));
}

void SummaryScreen::RefreshTurn() {
  const auto settings = GameplaySettings::Current();
  // With no settings the hero counts as past school age, so the job card shows. One flag drives
  // both cards, so at most one of the two is active. Hiding a card does not take its reserve out
  // of the totals.
  const bool isSchoolAge = settings && settings->IsSchoolAge();
  if (const auto card = schoolCard.Get()) card->GetSceneObject()->SetActive(isSchoolAge);
  if (const auto card = jobCard.Get()) card->GetSceneObject()->SetActive(!isSchoolAge);
  UpdateStoryText();
  RefreshEndTurnButton();
}

void SummaryScreen::RefreshEndTurnText(const Hero& hero) {
  std::string text = endTurnLT.Localize();
  const auto& points = hero.ActionPoints();
  // With a base of 3 the label gets a second line at half size, holding the reminder and the glyph
  // but not the number 3; with 0, or without the stat, it is endTurnLT alone. The size tag stays
  // open because nothing follows it.
  if (points && points->Base() > 0) text += "\n<size=50%>" + unusedTurnsLT.Localize() + " " + std::string(core::Glyphs::AP);
  if (const auto label = endTurnText.Get()) label->SetText(std::move(text));
  UpdateStoryText();
}

// A missing notification stack or event queue does not block the turn, but a missing turns manager
// does. With a manager that is not waiting and no current event, a single entry in the stack is
// enough to return false.
bool SummaryScreen::CanEndTurn() {
  const auto turns = GameManagers::Find<TurnsManager>();
  const auto stack = NotificationsScreen::Get();
  const bool panelShown = stack && stack->Notifications().Count() > 0;
  const auto queue = GameEventsQueueLookup::Find();
  const bool eventWaits = queue && queue->HasCurrentInstance();
  return turns && !turns->IsAwaitingEventsToEndTurn() && !eventWaits && !panelShown;
}

// Only the ability to press changes here. Whether the button is visible is set apart from this by
// ShowEndTurnButton and HideEndTurnButton, so a refresh does not bring back a hidden button.
void SummaryScreen::RefreshEndTurnButton() {
  if (const auto button = endTurnButton.Get()) button->SetInteractable(CanEndTurn());
}

void SummaryScreen::UpdateStoryText() {
  const auto events = GameManagers::Find<GameEventsManager>();
  // Without an events manager the log is cleared, so no earlier story stays on screen.
  if (const auto text = storyLogText.Get()) text->SetText(events ? events->GetStoryLog() : std::string());
  const auto scroll = storyScrollRect.Get();
  if (!scroll) return;
  // The log just grew: measured now, so its end is where the scroll goes.
  if (const auto rect = scroll->GetSceneObject()->GetComponent<platform::RectTransform>())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  // Position 0 is the bottom of the content. It is relative to the content's height, so setting it
  // before the rebuild would aim at the end of the old, shorter text.
  scroll->SetVerticalNormalizedPosition(0);
  // Recording the height here keeps OnFrameUpdate from scrolling again until the view changes
  // size.
  scrolledViewHeight_ = StoryViewHeight();
}

float SummaryScreen::StoryViewHeight() const {
  const auto scroll = storyScrollRect.Get();
  const auto view = scroll ? scroll->viewport.Get() : nullptr;
  // Returns -1 when the scroll or its viewport is missing, the same value the recorded height
  // starts with, so a missing viewport does not count as a resize.
  return view ? view->Size().y : -1;
}

void SummaryScreen::OnFrameUpdate() {
  const auto scroll = storyScrollRect.Get();
  // Compares the view's height and not the scroll position, so a player who scrolls up to read is
  // not pulled back. If the view shrinks from 400 to 320, one frame scrolls to the end and records
  // 320, and the next returns here.
  if (!scroll || StoryViewHeight() == scrolledViewHeight_) return;
  scroll->SetVerticalNormalizedPosition(0);
  scrolledViewHeight_ = StoryViewHeight();
}

void SummaryScreen::ShowEndTurnButton() {
  if (const auto button = endTurnButton.Get()) button->GetSceneObject()->SetActive(true);
}

void SummaryScreen::HideEndTurnButton() {
  if (const auto button = endTurnButton.Get()) button->GetSceneObject()->SetActive(false);
}

std::vector<core::LocalizationKeyValuePair> SummaryScreen::LocalizationKeyValue() const {
  return {endTurnLT.LocalizationKeyValue(), unusedTurnsLT.LocalizationKeyValue()};
}

// The two localized labels are absent because they are not scene references; they are read in
// VisitJsonFields only.
void SummaryScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("expansesTotalMoneyText", expansesTotalMoneyText);
  visitor.Required("expansesTotalAPText", expansesTotalAPText);
  visitor.Required("schoolCard", schoolCard);
  visitor.Required("jobCard", jobCard);
  visitor.Required("businessCard", businessCard);
  visitor.Required("dietCard", dietCard);
  visitor.Required("clothesCard", clothesCard);
  visitor.Required("housewaresCard", housewaresCard);
  visitor.Required("sportCard", sportCard);
  visitor.Required("familyCard", familyCard);
  visitor.Required("petsCard", petsCard);
  visitor.Required("storyLogText", storyLogText);
  visitor.Required("storyScrollRect", storyScrollRect);
  visitor.Required("endTurnText", endTurnText);
  visitor.Required("endTurnButton", endTurnButton);
}

// The strings are the keys the fields are read under and match the names in VisitReferences. A new
// scene reference needs an entry in both methods and in the copy constructor.
void SummaryScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("expansesTotalMoneyText", expansesTotalMoneyText);
  visitor.Field("expansesTotalAPText", expansesTotalAPText);
  visitor.Field("schoolCard", schoolCard);
  visitor.Field("jobCard", jobCard);
  visitor.Field("businessCard", businessCard);
  visitor.Field("dietCard", dietCard);
  visitor.Field("clothesCard", clothesCard);
  visitor.Field("housewaresCard", housewaresCard);
  visitor.Field("sportCard", sportCard);
  visitor.Field("familyCard", familyCard);
  visitor.Field("petsCard", petsCard);
  visitor.Field("storyLogText", storyLogText);
  visitor.Field("storyScrollRect", storyScrollRect);
  visitor.Field("endTurnLT", endTurnLT);
  visitor.Field("unusedTurnsLT", unusedTurnsLT);
  visitor.Field("endTurnText", endTurnText);
  visitor.Field("endTurnButton", endTurnButton);
}

}  // namespace project
