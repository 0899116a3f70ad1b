/*
 * Tests how a skills profile becomes display text, both as a plain list and as requirements
 * coloured by what the hero can do. The fixture first adds the blueprints and initializes the
 * skills entity, so that skill ids can be turned into names.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/life/creatures/Hero.h"
#include "game/life/skills/SkillsManager.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "tests/game/life/LifeWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class SkillsTextTest : public LifeWorld {
 protected:
  void SetUp() override {
    // The id Smith and the name Smithing differ, so a text that showed the raw id would fail; for
    // Magic the two are equal.
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{{"Smith", "Smithing"}, {"Magic", "Magic"}})
      AddBlueprint(id, json::array({
                           {{"component", "TypeComponent"}, {"value", {{"alias", 10026}}}},
                           {{"component", "NameComponent"},
                            {"value", {{"localizableText", {{"defineNewKey", true}, {"localizationKey", id}, {"tempValue", name}}}}}},
                       }));
    AddBlueprint("Skills", json::array({
                               {{"component", "TypeComponent"}, {"value", {{"alias", 10027}}}},
                               {{"component", "SkillsIdsComponent"}, {"value", {{"ids", {"Smith", "Magic"}}}}},
                           }));
    AddBlueprint("Hero", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}},
                                      {{"component", "HealthStat"}, {"value", {{"baseValue", 100}}}}}));
    core::ECF::CreateWithEntityBuilder("Skills", game)->Initialize();
  }

  // Builds the expected text of one skill. The blanks and the hyphen are the non-breaking kind,
  // which keeps name and level on one line; an ordinary space in the real text would fail the
  // comparison.
  static std::string Entry(const std::string& name, const std::string& level) {
    using core::RichTextHelper;
    return name + std::string(RichTextHelper::NonBreakingSpace) + std::string(RichTextHelper::NonBreakingHyphen) +
           std::string(RichTextHelper::NonBreakingSpace) + level;
  }
};

TEST_F(SkillsTextTest, ACharactersSkillsAndAVacancysRequirements) {
  EXPECT_EQ(SkillsProfileComponent().SkillsText(), "");

  SkillsProfileComponent creature;
  creature.skillInfos = {{"Smith", 3}, {"Magic", 1}};
  EXPECT_EQ(creature.SkillsText(), Entry("Smithing", "3") + ", " + Entry("Magic", "1"));
  // The hyphen between the hidden blanks is U+2011.
  EXPECT_NE(creature.SkillsText().find("\xE2\x80\x91"), std::string::npos);

  // SkillsRequirementsText takes no creature, so the hero must already exist in the game with his
  // skills before the text is asked for.
  const auto hero = std::dynamic_pointer_cast<Hero>(core::ECF::CreateWithEntityBuilder("Hero", game));
  hero->Initialize();
  hero->AddSkillLevel("Smith", 3);
  SkillsProfileComponent vacancy;
  vacancy.skillInfos = {{"Smith", 3}, {"Magic", 2}};
  const std::string red = core::RichTextHelper().RedNegativeColorTag();
  // The hero's Smith 3 meets the requirement of 3 and stays plain. He has no Magic, so the 2 is
  // unmet, and the colour tag wraps only the number, not the name or the hyphen.
  EXPECT_EQ(vacancy.SkillsRequirementsText(), Entry("Smithing", "3") + ", " + Entry("Magic", red + "2") + "</color>");
  // The message is evaluated only when the check fails, which means the log has a line and front()
  // is valid.
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

}  // namespace
}  // namespace project::testing
