/*
 * Checks the screen manager: which screens a flag mask picks, when and under which root they are
 * made, in what order they show and hide, and which registries are refused. Make writes a template
 * file per row, builds the manager's scene from JSON and returns the initialised manager. The test
 * screens write their shows and hides into a shared journal that is compared as a whole, so order
 * counts as much as content. That journal outlives a test, so SetUp and Take clear it. The last
 * tests drive the manager through flow states and buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/elements/UiElementWithType.h"
#include "framework/ui/screens/HideInvoker.h"
#include "framework/ui/screens/HideUiState.h"
#include "framework/ui/screens/ShowElementsButton.h"
#include "framework/ui/screens/ShowUiElements.h"
#include "framework/ui/screens/UiManager.h"
#include "framework/ui/screens/WaitTillUiHiddenState.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/assets/TemplateReader.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/ui/UiTestElements.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SceneObject;
using Type = UiElementType;
using Mode = TransitionMode;

// One line of the registry. The name also names the template file, the type is a flag name as the
// data spells it, and the scaler number picks the canvas root, with 0 standing for the safe one.
struct Row {
  std::string name;
  std::string type;
  int scaler = 0;
};

// A screen manager above its three canvas roots, with a registry of journalled screens that report
// themselves; each screen template is a file of the data folder named after the screen.
class UiManagerTest : public AssetWorld {
 protected:
  void SetUp() override { SharedJournal().clear(); }

  // The type is stored inside the template, not in the registry row, so the manager has to learn
  // from the template which flag a screen answers to.
  void WriteScreen(const std::string& name, const std::string& type) {
    WriteJson("screens/" + name + ".json",
              json{{"name", name},
                   {"components", {{{"kind", "RectTransform"}},
                                   {{"kind", "JournalElement"}, {"fields", {{"type", type}}}},
                                   {{"kind", "NotifyParentsOnShowOnHide"}},
                                   {{"kind", "JournalHandler"}}}}});
  }

  // Templates are written before the prototype is read, because that read loads them and throws
  // when one is missing. The order of the rows becomes the registry order, which decides index
  // lookups and the order in which one call shows its screens.
  std::shared_ptr<UiManager> Make(const std::vector<Row>& rows) {
    json infos = json::array();
    for (const auto& row : rows) {
      WriteScreen(row.name, row.type);
      infos.push_back({{"element", "screens/" + row.name + ".json"}, {"scalerType", row.scaler}});
    }
    // The roots become children 0, 1 and 2 of uiObject in the order Safe, Raw, Scaled; tests reach
    // them by these indexes.
    const auto root = [](const std::string& name) {
      return json{{"name", name}, {"components", {{{"kind", "RectTransform"}}, {{"kind", "Canvas"}}, {{"kind", "CanvasScaler"}}}}};
    };
    const auto prototype = platform::TemplateReader::Read(
        json{{"name", "UI"},
             {"components", {{{"kind", "UiManager"},
                              {"fields", {{"elementInfos", infos}, {"expandedSafe", "Safe"}, {"expandedRaw", "Raw"}, {"scaledRaw", "Scaled"}}}}}},
             {"children", {root("Safe"), root("Raw"), root("Scaled")}}},
        "Game scene");
    uiObject = SceneObject::Instantiate(*prototype);
    uiObject->SetActive(true);
    const auto manager = UiManager::Instance();
    manager->Initialize();
    return manager;
  }

  // Joins the names with single spaces in list order, such as "Summary Finance", so one string
  // comparison checks both content and order. An empty list gives an empty string.
  static std::string Names(const std::vector<std::shared_ptr<UIElement>>& elements) {
    std::string names;
    for (const auto& element : elements) names += (names.empty() ? "" : " ") + NameOf(*element);
    return names;
  }

  // Copies the journal before clearing it, so a check sees just what happened since the previous
  // Take or clear.
  static Journal Take() {
    Journal taken = SharedJournal();
    SharedJournal().clear();
    return taken;
  }

  std::shared_ptr<SceneObject> uiObject;
};

TEST_F(UiManagerTest, FlagValuesAndMasks) {
  // The value has six bits set, and the next check joins six screens to reach it. Numbers matter
  // here because data may hold a mask as a plain integer.
  EXPECT_EQ(static_cast<int>(Type::GeneralGameScreens), 0x2B0C0);
  EXPECT_EQ(Type::GeneralGameScreens, Type::Summary | Type::Relations | Type::Finance | Type::Possessions |
                                          Type::Households | Type::Education);
  EXPECT_EQ(Type::InGameScreens, Type::Main | Type::Settings | Type::Notifications | Type::GeneralGameScreens |
                                     Type::HeroGeneration | Type::HeroShortInfo | Type::HeroDetailedInfo | Type::Results);
  // Joins the single flags from the name table, leaving out All itself and the names with
  // "Screens", which are combinations. A flag that is added to the table but not to All fails
  // here.
  Type all = Type::None;
  for (const auto& member : UiElementTypeNames)
    if (member.name.find("Screens") == std::string_view::npos && member.value != Type::All) all |= member.value;
  EXPECT_EQ(all, Type::All);
  // Bits 0 to 17 and 25 to 27 are set; the bits between are no screen.
  EXPECT_EQ(static_cast<int>(Type::All), 0xE03FFFF);
  // The sum is 254: bit 0 is not part of Any.
  EXPECT_EQ(static_cast<int>(Mode::Any), 2 | 4 | 8 | 16 | 32 | 64 | 128);

  EXPECT_EQ(json("Finance").get<Type>(), Type::Finance);
  EXPECT_EQ(json::parse(R"(["Summary", "HeroShortInfo"])").get<Type>(), Type::Summary | Type::HeroShortInfo);
  EXPECT_EQ(json(96).get<Type>(), Type::Summary | Type::Notifications);
  // A combination is written as its number, here 64 + 32 = 96, while a single flag is written by
  // name. Reading accepts a name, a list of names or a number.
  EXPECT_EQ(json(Type::Summary | Type::Notifications), json(96));
  EXPECT_EQ(json(Type::Education), json("Education"));
  // The two modes join to 64 + 2 = 66.
  EXPECT_EQ(json::parse(R"(["OpenOrClose", "Store"])").get<Mode>(), static_cast<Mode>(66));
  // A misspelt name stops the load and does not quietly read as None.
  EXPECT_THROW(json("Financ").get<Type>(), platform::FormatException);
}

TEST_F(UiManagerTest, OnlyOneTabScreenOpensWithThePlainMode) {
  const auto manager = Make({{"Summary", "Summary"}, {"Finance", "Finance"}, {"ShortInfo", "HeroShortInfo"}});
  manager->ShowUiElements(Type::Summary, {}, Mode::OpenOrClose);
  EXPECT_EQ(Names(manager->ActiveElements()), "Summary");

  manager->ShowUiElements(Type::Finance, {}, Mode::OpenOrClose);
  // The mask contains a tab screen while Summary is open, so HeroShortInfo is dropped with it and
  // Summary is not refreshed either. Further down HeroShortInfo opens alone in the same mode, so
  // it is the tab flag that blocks the call.
  manager->ShowUiElements(Type::Summary | Type::HeroShortInfo, {}, Mode::OpenOrClose);
  EXPECT_EQ(Names(manager->ActiveElements()), "Summary") << "the whole call is dropped";
  EXPECT_EQ(Take(), (Journal{"show Summary", "handler-show Summary"}));

  // The Next mode is not held to the single-tab rule, so two tab screens are now open together.
  manager->ShowUiElements(Type::Finance, {}, Mode::Next);
  EXPECT_EQ(Names(manager->ActiveElements()), "Summary Finance");
  manager->ShowUiElements(Type::HeroShortInfo, {}, Mode::OpenOrClose);
  EXPECT_EQ(manager->WhatIsShowingFrom(Type::All), Type::Summary | Type::Finance | Type::HeroShortInfo);
  // The result is cut down to the mask that was asked for, so HeroShortInfo drops out.
  EXPECT_EQ(manager->WhatIsShowingFrom(Type::GeneralGameScreens), Type::Summary | Type::Finance);
  // Two active screens fit this mask; the one shown earlier is returned.
  EXPECT_EQ(NameOf(*manager->GetActiveUiElement(Type::GeneralGameScreens)), "Summary");
  EXPECT_TRUE(manager->IsShowing(Type::HeroShortInfo));
  EXPECT_FALSE(manager->IsShowing(Type::Main));
}

TEST_F(UiManagerTest, ScreensMatchByTheirTemplatesTypeAndShowInRegistryOrder) {
  // Names and types differ, and two rows share the type Main, so one flag can stand for several
  // screens.
  const auto manager = Make({{"Panel", "Unknown"}, {"MainA", "Main"}, {"Other", "Settings"}, {"MainB", "Main"}});
  manager->ShowUiElements(Type::Unknown, {}, Mode::OpenOrClose);
  EXPECT_TRUE(Take().empty()) << "Unknown alone is ignored";
  // Rows without a scaler number go under child 0, so an empty child list there means that no
  // instance was created.
  EXPECT_EQ(uiObject->Children()[0]->Children().size(), 0u) << "nothing is made";

  manager->ShowUiElements(Type::Main, 12, Mode::OpenOrClose);
  EXPECT_EQ(Take(), (Journal{"show MainA", "handler-show MainA", "show MainB", "handler-show MainB"}));
  // MainA, Other and MainB fit this mask; the lookup takes the first in registry order.
  const auto mainB = manager->GetInstance<JournalElement>(Type::Main | Type::Settings);
  EXPECT_EQ(NameOf(*mainB), "MainA") << "the first matching row";
  // The context given to the show reached the screen as its first recorded one.
  EXPECT_EQ(mainB->contexts.at(0).Int(), 12);

  // Joined with another flag, Unknown does match the Panel row. Panel comes before Other because
  // it stands earlier in the registry.
  manager->ShowUiElements(Type::Unknown | Type::Settings, {}, Mode::OpenOrClose);
  EXPECT_EQ(Names(manager->ActiveElements()), "MainA MainB Panel Other");
  // A second show of a showing screen is a refresh: it stays once in the list.
  manager->ShowUiElements(Type::Main, 13, Mode::OpenOrClose);
  EXPECT_EQ(Names(manager->ActiveElements()), "MainA MainB Panel Other");
}

TEST_F(UiManagerTest, HidingByMaskGoesFromTheNewestScreenToTheOldest) {
  const auto manager = Make({{"Main", "Main"}, {"Summary", "Summary"}, {"Back", "BackgroundPurple"}});
  // Showing the main screen brings its background along from inside its own show.
  manager->GetInstance<JournalElement>(Type::Main)->onShow = [manager](const UiContext&) {
    manager->ShowUiElements(Type::BackgroundPurple, {}, Mode::OpenOrClose);
  };
  manager->ShowUiElements(Type::Main, {}, Mode::OpenOrClose);
  manager->ShowUiElements(Type::Summary, {}, Mode::OpenOrClose);
  // A screen enters the list when its show finishes, not when it starts. Main starts first, but
  // Back is shown from inside it and is done earlier, so the list begins with Back.
  EXPECT_EQ(Names(manager->ActiveElements()), "Back Main Summary") << "the inner show reports first";
  // Throws away the entries of the shows, so the next comparison holds hides alone.
  Take();

  manager->HideUiElements(Type::All, Mode::OpenOrClose);
  // The hides run through the active list backwards: Summary, Main, Back. Within one screen the
  // handler comes before the element, the reverse of a show, where the element comes first.
  EXPECT_EQ(Take(), (Journal{"handler-hide Summary", "hide Summary", "handler-hide Main", "hide Main",
                             "handler-hide Back", "hide Back"}));
  EXPECT_TRUE(manager->ActiveElements().empty());
  EXPECT_EQ(manager->WhatIsShowingFrom(Type::All), Type::None);
}

TEST_F(UiManagerTest, ScreensAreMadeOnceUnderTheRootOfTheirScalerType) {
  const auto manager = Make({{"Safe", "Main", 0}, {"Raw", "Settings", 20}, {"Scaled", "Summary", 100}, {"Odd", "Results", 50}});
  const auto roots = uiObject->Children();
  for (std::size_t i = 0; i < 4; ++i) {
    const auto screen = manager->GetInstance(i);
    // Scaler types 0, 20 and 100 lead to roots 0, 1 and 2. The last row has 50, which has no root
    // of its own and falls back to the safe root 0.
    EXPECT_EQ(screen->GetSceneObject()->Parent(), roots[i == 3 ? 0 : i]) << NameOf(*screen);
    EXPECT_TRUE(screen->GetSceneObject()->ActiveSelf());
    // A second request returns the same instance, so a screen keeps its state between uses.
    EXPECT_EQ(manager->GetInstance(i), screen);
  }
  EXPECT_TRUE(manager->ActiveElements().empty()) << "made, not shown";

  const auto main = manager->GetInstance(0);
  main->GetSceneObject()->Destroy();
  // The local pointer still holds the old screen, so a new one cannot reuse its address and the
  // comparison means something.
  EXPECT_NE(manager->GetInstance(0), main) << "a destroyed screen is made anew";

  // Three misses end differently: a type with no row gives null, a row whose element is of another
  // class throws a cast error, and an index beyond the four rows throws a range error.
  EXPECT_EQ(manager->GetInstance<JournalElement>(Type::Education), nullptr);
  EXPECT_THROW(manager->GetInstance<CardElement>(Type::Main), platform::InvalidCastException);
  EXPECT_THROW(manager->GetInstance(9), platform::ArgumentOutOfRangeException);
}

TEST_F(UiManagerTest, TheRegistryRefusesATemplateWithoutAnElement) {
  WriteJson("screens/Bare.json", json{{"name", "Bare"}, {"components", {{{"kind", "RectTransform"}}}}});
  const auto tree = json{{"name", "UI"},
                         {"components", {{{"kind", "UiManager"},
                                          {"fields", {{"elementInfos", {{{"element", "screens/Bare.json"}}}},
                                                      {"expandedSafe", ""}}}}}}};
  try {
    // The refusal comes while the tree is being read, before an object is instantiated, so bad
    // data is found at load and not at the first show.
    platform::TemplateReader::Read(tree, "Game scene");
    FAIL() << "the load must fail";
  } catch (const platform::FormatException& error) {
    // The message names the template file, which is what a designer needs to find the faulty row.
    EXPECT_NE(std::string(error.what()).find("screens/Bare.json"), std::string::npos) << error.what();
  }
  // A row that points to a file that does not exist fails in the same read, but with its own
  // exception type.
  EXPECT_THROW(platform::TemplateReader::Read(json{{"name", "UI"}, {"components", {{{"kind", "UiManager"},
                                                   {"fields", {{"elementInfos", {{{"element", "screens/Missing.json"}}}}}}}}}},
                                              "Game scene"),
               platform::FileNotFoundException);
}

TEST_F(UiManagerTest, WhatIsNotHereListsTheMissingScreenTypes) {
  const auto manager = Make({{"Main", "Main"}, {"Summary", "Summary"}});
  manager->WhatIsNotHere();
  const auto infos = log.Infos();
  // The whole list is one log entry: a Russian heading that means "missing", then one name per
  // line.
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].substr(0, infos[0].find('\n')), "Отсутствуют:");
  // The line breaks on both sides make this match a whole line and not part of a longer name.
  EXPECT_EQ(infos[0].find("\nMain\n"), std::string::npos);
  EXPECT_EQ(infos[0].find("\nSummary\n"), std::string::npos);
  EXPECT_EQ(infos[0].find("Unknown"), std::string::npos);
  EXPECT_EQ(infos[0].find("GeneralGameScreens"), std::string::npos);
  // Checking the names as one run of text also fixes their order.
  EXPECT_NE(infos[0].find("\nTechMessage\nLoading\nSettings\nNotifications\nRelations\n"), std::string::npos);
  EXPECT_NE(infos[0].find("\nInGameScreens"), std::string::npos);
}

TEST_F(UiManagerTest, FlowStatesShowHideAndWaitForScreens) {
  const auto manager = Make({{"Loading", "Loading"}, {"Menu", "StartMenu"}});
  std::vector<std::string> steps;
  // The sequence runs on inside CreateAndRun until a state has to wait. The first wait passes
  // straight away, since the menu is not showing yet; the second one holds, because the state
  // before it has opened the menu.
  const auto machine = SequenceSSM::CreateAndRun(
      {std::make_shared<ShowUiElements>(Type::Loading), std::make_shared<WaitTillUiHiddenState>(Type::StartMenu),
       std::make_shared<ShowUiElements>(Type::StartMenu, UiContext(5)),
       std::make_shared<WaitTillUiHiddenState>(Type::StartMenu),
       std::make_shared<ActionState>([&steps] { steps.push_back("menu closed"); }), std::make_shared<HideUiState>(Type::Loading)});
  EXPECT_EQ(Names(manager->ActiveElements()), "Loading Menu");
  EXPECT_FALSE(machine->IsCompleted()) << "waits for the menu";
  EXPECT_EQ(manager->GetInstance<JournalElement>(Type::StartMenu)->contexts.at(0).Int(), 5);

  // Hiding the menu resumes the machine within this call: the action runs and the loading screen
  // is hidden, with no tick needed.
  manager->HideUiElements(Type::StartMenu, Mode::OpenOrClose);
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_EQ(steps, (std::vector<std::string>{"menu closed"}));
  EXPECT_TRUE(manager->ActiveElements().empty());
}

TEST_F(UiManagerTest, ButtonsOpenScreensAndHideTheirOwnElement) {
  const auto manager = Make({{"Settings", "Settings"}});
  // This panel is built by hand under the safe root and is not in the registry, so the manager
  // does not know it.
  const auto panel = SceneObject::Create("Panel", uiObject->Children()[0]);
  const auto openButton = SceneObject::Create("Open", panel);
  openButton->AddComponent<platform::Button>();
  const auto opener = openButton->AddComponent<ShowElementsButton>();
  opener->elementType = Type::Settings;
  opener->context = 3;
  const auto closer = panel->AddComponent<HideInvoker>();
  const auto element = panel->AddComponent<JournalElement>();
  const auto closeButton = SceneObject::Create("Close", panel)->AddComponent<platform::Button>();
  // The button is set before the first tick, so the invoker already has it when that frame runs.
  closer->hideButton.Set(closeButton);
  engine.Tick(0.016f);

  // The click event is raised directly, so no layout or pointer position is involved.
  openButton->GetComponent<platform::Button>()->OnClick().Invoke();
  EXPECT_EQ(manager->GetInstance<JournalElement>(Type::Settings)->contexts.at(0).Int(), 3);
  EXPECT_TRUE(manager->IsShowing(Type::Settings));
  closeButton->OnClick().Invoke();
  EXPECT_TRUE(element->EverShowed()) << "the invoker hid the panel";
}

}  // namespace
}  // namespace core::testing
