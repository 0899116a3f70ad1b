/*
 * Keeps the hero's bar in step with the running game. ShowSelf subscribes to the hero's stats one
 * by one; each subscription paints the present value first and afterwards redraws only its own
 * texts and bars. The derived screen supplies the name through NameText, which the age
 * subscription calls. The settings button is wired once in OnCreated, while its visibility is
 * decided again at each show.
 */
#include "game/screens/hero/HeroInfoScreen.h"

#include <string>

#include "framework/foundation/utilities/KiloNumbers.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/creatures/ManaStat.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/MoneyStat.h"
#include "game/screens/hero/BarFill.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/Game.h"

namespace project {

namespace {

// A reference that resolves to nothing is passed over, so one absent text does not stop the rest
// of a refresh.
void SetText(const platform::SceneReference<platform::Text>& text, std::string value) {
  if (const auto target = text.Get()) target->SetText(std::move(value));
}

void SetFill(const platform::SceneReference<platform::Image>& bar, float fill) {
  if (const auto target = bar.Get()) target->SetFillAmount(fill);
}

// "{0:N0}/{1:N0}" of the value and its maximum, and the bar filled to their ratio.
void ShowValueOfMax(const core::FloatStat& stat, const platform::SceneReference<platform::Text>& text,
                    const platform::SceneReference<platform::Image>& bar) {
  // A current value of 50 with a maximum of 200 writes "50/200" and fills a quarter of the bar.
  SetText(text, core::KiloNumbers::WholeGrouped(stat.Current()) + "/" + core::KiloNumbers::WholeGrouped(stat.Max()));
  SetFill(bar, BarFill(stat.Current(), stat.Max()));
}

}  // namespace

// The settings listener is not copied: a clone starts with an empty one and wires its own button
// in OnCreated. A new reference field has to be added here and in both Visit methods, or clones
// come up without it.
HeroInfoScreen::HeroInfoScreen(const HeroInfoScreen& other)
    : core::UiElementsRoot(other),
      avatar(other.avatar),
      nameAndAgeText(other.nameAndAgeText),
      APText(other.APText),
      MoneyText(other.MoneyText),
      healthText(other.healthText),
      happinessText(other.happinessText),
      manaText(other.manaText),
      healthPB(other.healthPB),
      happinessPB(other.happinessPB),
      manaPB(other.manaPB),
      goodKarmaPB(other.goodKarmaPB),
      evilKarmaPB(other.evilKarmaPB),
      settingsButton(other.settingsButton) {}

std::shared_ptr<Hero> HeroInfoScreen::GetHero() { return Game::Hero(); }

void HeroInfoScreen::OnCreated() {
  core::UiElementsRoot::OnCreated();
  // The stack is looked up at the click, so the handler holds neither the screen nor the stack.
  // The settings entry carries no info object, hence the null.
  settingsListener.Set(settingsButton.Get(), [] {
    if (const auto stack = NotificationsScreen::Get()) stack->AddNotification(nullptr, NotificationType::Settings);
  });
}

void HeroInfoScreen::ShowSelf(const core::UiContext&, core::TransitionMode) {
  // An entry without its panel would leave the stack's background over the game with nothing to
  // close: the button waits for the settings panel.
  if (const auto button = settingsButton.Get()) {
    const auto stack = NotificationsScreen::Get();
    button->GetSceneObject()->SetActive(stack && stack->PanelOf(NotificationType::Settings));
  }
  const auto hero = GetHero();
  // Without a hero nothing is subscribed, and the texts and bars keep what they last showed.
  if (!hero) return;
  // The subscription outlives this call, and a shared pointer inside it would keep the hero alive
  // for as long as the screen stays shown.
  const std::weak_ptr<Hero> weakHero = hero;
  FollowHero<AgeStat>(*hero, [this, weakHero](const AgeStat&) {
    const auto current = weakHero.lock();
    if (!current) return;
    if (const auto image = avatar.Get()) image->SetPicture(current->Avatar());
    // NameText is virtual and may include the age, so the name is rewritten whenever the age
    // changes.
    SetText(nameAndAgeText, NameText());
  });
  FollowHero<ActionPointsStat>(*hero, [this](const ActionPointsStat& points) {
    SetText(APText, std::to_string(points.Current()) + "/" + std::to_string(points.Max()));
  });
  // Money is read from Base(), not Current(), and has no maximum beside it.
  FollowHero<MoneyStat>(*hero, [this](const MoneyStat& money) { SetText(MoneyText, std::to_string(money.Base())); });
  FollowHero<HealthStat>(*hero, [this](const HealthStat& health) { ShowValueOfMax(health, healthText, healthPB); });
  FollowHero<HappinessStat>(*hero, [this](const HappinessStat& happiness) { ShowValueOfMax(happiness, happinessText, happinessPB); });
  FollowHero<ManaStat>(*hero, [this](const ManaStat& mana) { ShowValueOfMax(mana, manaText, manaPB); });
  FollowHero<KarmaStat>(*hero, [this](const KarmaStat& karma) {
    const float current = karma.Current();
    // One signed value drives two bars, and at most one of them is filled. With bounds of -100 and
    // 100, a karma of -25 empties the good bar and fills the evil one to -25 / -100 = 0.25; the
    // two minus signs cancel. A karma of 0 leaves both empty.
    SetFill(goodKarmaPB, current >= 0 ? BarFill(current, karma.Max()) : 0);
    SetFill(evilKarmaPB, current >= 0 ? 0 : BarFill(current, karma.Min()));
  });
}

void HeroInfoScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("avatar", avatar);
  visitor.Required("nameAndAgeText", nameAndAgeText);
  visitor.Required("APText", APText);
  visitor.Required("MoneyText", MoneyText);
  visitor.Required("healthText", healthText);
  visitor.Required("happinessText", happinessText);
  visitor.Required("manaText", manaText);
  visitor.Required("healthPB", healthPB);
  visitor.Required("happinessPB", happinessPB);
  visitor.Required("manaPB", manaPB);
  visitor.Required("goodKarmaPB", goodKarmaPB);
  visitor.Required("evilKarmaPB", evilKarmaPB);
  visitor.Required("settingsButton", settingsButton);
}

// The keys are the same strings as in VisitReferences, so a field renamed in one list must be
// renamed in the other.
void HeroInfoScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("avatar", avatar);
  visitor.Field("nameAndAgeText", nameAndAgeText);
  visitor.Field("APText", APText);
  visitor.Field("MoneyText", MoneyText);
  visitor.Field("healthText", healthText);
  visitor.Field("happinessText", happinessText);
  visitor.Field("manaText", manaText);
  visitor.Field("healthPB", healthPB);
  visitor.Field("happinessPB", happinessPB);
  visitor.Field("manaPB", manaPB);
  visitor.Field("goodKarmaPB", goodKarmaPB);
  visitor.Field("evilKarmaPB", evilKarmaPB);
  visitor.Field("settingsButton", settingsButton);
}

}  // namespace project
