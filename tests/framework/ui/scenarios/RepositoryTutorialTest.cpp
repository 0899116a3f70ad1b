/*
 * Runs the repository's own tutorial data to its end in a simulated game and follows its scenarios
 * through input restriction, the active scenario and the logged lines. The fixture starts the game
 * first, then makes a screen manager with one empty root, then an in-game session that it
 * publishes through global sources. The test enables the tutorial and moves time forward until no
 * scenario is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/ui/screens/UiManager.h"
#include "platform/engine/assets/TemplateReader.h"
#include "tests/framework/services/scenarios/ScenarioWorld.h"

namespace core::testing {
namespace {

using Texts = std::vector<std::string>;

// The repository's tutorial in a running game that is in game, with a screen manager that has no
// screens to show.
class RepositoryTutorialTest : public ScenarioWorld {
 protected:
  RepositoryTutorialTest() : ScenarioWorld(LIFESIM_DATA_DIR) {
    // Start dereferences this field, so it has to be read first.
    input->ReadDesignerFields(nlohmann::json{{"assetSystemTemp", "AssetSystem.json"}}, "the first scene");
    Start(*input->assetSystemTemp);
    // The three root fields name the same child, which is enough as no screen is registered.
    const auto ui = platform::TemplateReader::Read(nlohmann::json::parse(R"({"name": "UI", "components": [{"kind": "UiManager",
        "fields": {"expandedSafe": "Root", "expandedRaw": "Root", "scaledRaw": "Root"}}], "children": [{"name": "Root"}]})"),
                                                   "ui.json");
    platform::SceneObject::Instantiate(*ui)->SetActive(true);
    UiManager::Instance()->Initialize();
    session = ECF::CreateWithNewEntity<SessionController>(game);
    session->SetSessionState(SessionState::InGame);
    RunningSession::SetControllerSource([this] { return session; });
    RunningSession::SetActiveSource([] { return true; });
  }
  ~RepositoryTutorialTest() override {
    // The controller source holds this, so it is cleared before the fixture goes away.
    RunningSession::SetControllerSource(nullptr);
    RunningSession::SetActiveSource(nullptr);
  }
  Texts TutorialLines() const {
    Texts lines;
    // Searching backwards from position 0 can match at the very start alone, so a line with the
    // prefix further in is left out.
    for (const auto& line : log.Infos())
      if (line.rfind("Tutorial:", 0) == 0) lines.push_back(line);
    return lines;
  }

  std::shared_ptr<SessionController> session;
};

TEST_F(RepositoryTutorialTest, TheTutorialRunsItsScenariosOneAfterAnotherByPriority) {
  const auto tutorial = NewTutorial();
  ASSERT_TRUE(tutorial);
  // The three scenarios are in the game as entities before the tutorial is enabled.
  EXPECT_EQ(game->GetEntitiesByType(TypeAlias::Scenario).size(), 3u);
  tutorial->Enable();
  EXPECT_TRUE(input->IsRestricted()) << "the welcome holds the player first";
  EXPECT_EQ(tutorial->ActiveScenario(), ScenarioOf("Tutorial.Welcome"));
  Seconds(2);
  EXPECT_FALSE(input->IsRestricted());
  EXPECT_EQ(TutorialLines(), (Texts{"Tutorial: the first year begins", "Tutorial: the summary shows the year"}));
  // The third and last line comes somewhere in these 60 seconds.
  Seconds(60);
  EXPECT_EQ(TutorialLines().size(), 3u);
  EXPECT_TRUE(game->GetEntitiesByType(TypeAlias::Scenario).empty()) << "each finished scenario removed itself";
}

}  // namespace
}  // namespace core::testing
