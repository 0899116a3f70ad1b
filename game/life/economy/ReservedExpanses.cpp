/*
 * Keeps a yearly commitment's money and action points apart from the hero's free amounts.
 * SetEntity fetches the stats that hold the reserve and must come first; Initialize then finds the
 * hero's pools, at once or later. Reserving works with totals: the wanted total is compared with
 * what is held, and the difference is shifted. Methods that touch the hero's pools throw until a
 * hero is bound, whereas reading, spending and describing the reserve need only the entity's own
 * stats.
 */
#include "game/life/economy/ReservedExpanses.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/MoneyStat.h"
#include "platform/core/Exceptions.h"
#include "platform/reactive/CompositeDisposable.h"

namespace project {

namespace {

// Turns a weak pool handle into a strong one for the length of the call; it throws when the pool
// is not bound yet or is already gone.
template <class T>
std::shared_ptr<T> Bound(const std::weak_ptr<T>& pool) {
  if (auto bound = pool.lock()) return bound;
  throw platform::InvalidOperationException("A reserve was used before the hero exists");
}

}  // namespace

void ReservedExpanses::SetEntity(const core::EntityPtr& entity) {
  EntityController::SetEntity(entity);
  // A reserve may come to an entity that has finished its own initialization: a stat it adds knows
  // its owner at once, so its changes are announced.
  reservedMoneyStat = entity ? entity->GetOrAddCreated<MoneyStat>() : nullptr;
  reservedActionPointsStat = entity ? entity->GetOrAddCreated<ActionPointsStat>() : nullptr;
}

void ReservedExpanses::Initialize() {
  if (const auto hero = GameManagers::Find<Hero>()) {
    BindHero(*hero->GetEntity());
    return;
  }
  if (!e) return;
  // A plain controller has no handle on itself: it is found again through its entity.
  std::weak_ptr<core::Entity> owner = e;
  // Take(1) limits this to the first hero announced. The handler holds the entity weakly, so
  // waiting does not keep it alive, and it binds nothing if the entity or its reserve is gone by
  // then.
  const auto subscription = OnInitialized<Hero>().Take(1).Subscribe([owner](const std::shared_ptr<Hero>& hero) {
    const auto entity = owner.lock();
    const auto reserve = entity ? entity->GetExisting<ReservedExpanses>() : nullptr;
    if (reserve && hero && hero->GetEntity()) reserve->BindHero(*hero->GetEntity());
  });
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
}

void ReservedExpanses::BindHero(core::Entity& hero) {
  // Missing pools are created on the hero here, and the weak handles do not keep them alive.
  heroActionPoints = hero.GetOrCreate<HeroActionPointsController>();
  money = hero.GetOrCreate<MoneyController>();
}

std::int32_t ReservedExpanses::ReservedAP() const { return reservedActionPointsStat->Base(); }

std::int32_t ReservedExpanses::ReservedMoney() const { return reservedMoneyStat->Base(); }

bool ReservedExpanses::CanReserveAP(std::int32_t totalAmount) const {
  // What is already reserved counts as available, because totalAmount replaces the reserve instead
  // of adding to it: with 2 free and 3 reserved, a total of 5 passes and 6 does not.
  return Bound(heroActionPoints)->Base() + ReservedAP() >= totalAmount;
}

bool ReservedExpanses::CanReserveMoney(std::int32_t totalAmount) const {
  return Bound(money)->MoneyLeft() + ReservedMoney() >= totalAmount;
}

void ReservedExpanses::ReserveAP(std::int32_t totalAmount) {
  // Resolved first, so a missing hero throws before either side has changed.
  const auto pool = Bound(heroActionPoints);
  // Going from 3 reserved to 5 gives 2, taken from the pool; going from 3 to 1 gives -2, which the
  // subtraction below hands back.
  const std::int32_t difference = totalAmount - ReservedAP();
  pool->SetBase(pool->Base() - difference);
  reservedActionPointsStat->SetBase(reservedActionPointsStat->Base() + difference);
}

void ReservedExpanses::ReserveMoney(std::int32_t totalAmount) {
  // A negative difference is a refund: from 50 reserved to 20 it is -30, and TrySpendMoney accepts
  // negatives and adds 30 to the purse.
  const std::int32_t difference = totalAmount - ReservedMoney();
  Bound(money)->TrySpendMoney(difference);
  reservedMoneyStat->SetBase(reservedMoneyStat->Base() + difference);
}

void ReservedExpanses::ReturnUnusedReserves() {
  // A total of 0 makes the difference minus the whole reserve, so the full amount flows back.
  ReserveAP(0);
  ReserveMoney(0);
}

void ReservedExpanses::SpendAllReserves() {
  // The hero's pools are left alone, since the amounts were taken from them when they were
  // reserved.
  reservedMoneyStat->SetBase(0);
  reservedActionPointsStat->SetBase(0);
}

std::string ReservedExpanses::CostText() const {
  const std::int32_t reservedMoney = ReservedMoney();
  const std::int32_t reservedAP = ReservedAP();
  if (reservedMoney == 0 && reservedAP == 0) return "-";
  // The scene's colours, else the designers' defaults.
  const auto sceneHelper = core::RichTextHelper::Instance();
  // Must live to the end of the method, because helper may refer to it.
  const core::RichTextHelper defaults;
  const core::RichTextHelper& helper = sceneHelper ? *sceneHelper : defaults;
  std::string text;
  if (reservedMoney > 0) text += std::string(core::Glyphs::Money) + " " + helper.MoneyColor(std::to_string(reservedMoney));
  if (reservedAP > 0)
    text += std::string(core::Glyphs::AP) + " " + helper.APColorTag() + std::to_string(reservedAP) +
            std::string(core::RichTextHelper::ColorCloseTag) + " ";
  if (const auto keys = SharedWords::Keys()) text += keys->PerYear();
  return text;
}

platform::Observable<platform::Unit> ReservedExpanses::OnMoneyOrAPChanged(bool notifyCurrent) const {
  const core::EntityPtr entity = e;
  return platform::Observable<platform::Unit>::Create([entity, notifyCurrent](const platform::Observable<platform::Unit>::ObserverPtr& observer) {
    if (!entity) return platform::Disposables::Empty();
    const auto both = std::make_shared<platform::CompositeDisposable>();
    both->Add(core::EcsReactiveExtensions::OnChanged<MoneyStat>(*entity, MoneyStat::Alias, notifyCurrent)
                  .Subscribe([observer](const core::Changed<MoneyStat>&) { observer->OnNext(platform::Unit{}); }));
    // Passing false here keeps notifyCurrent from announcing twice on subscribing; the money
    // stream alone gives that notice.
    both->Add(core::EcsReactiveExtensions::OnChanged<ActionPointsStat>(*entity, ActionPointsStat::Alias, false)
                  .Subscribe([observer](const core::Changed<ActionPointsStat>&) { observer->OnNext(platform::Unit{}); }));
    return platform::Disposable(both);
  });
}

}  // namespace project
