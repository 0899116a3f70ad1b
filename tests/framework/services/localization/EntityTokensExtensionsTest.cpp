/*
 * Checks how an entity's display name is found and how names become tokens for event texts. SetUp
 * supplies blueprints for a sword info, a house and a nameless item, while characters are
 * assembled by hand with a probe component holding their name. Names are asked for directly first,
 * then through the tokens prepared from an event's Invoker and Target references, and last with
 * markup inside a player's name.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/localization/EntityTokensExtensions.h"
#include "framework/services/localization/ICharacterName.h"
#include "platform/richtext/RichTextParser.h"
#include "tests/framework/services/localization/LocalizationWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;

class CharacterNameProbe final : public Component, public ICharacterName {
 public:
  // Reports the alias of the character name component, so name lookups on an entity reach this
  // probe and the tests control both parts of the name.
  static constexpr TypeAlias Alias = TypeAlias::CharacterNameComponent;
  CharacterNameProbe(std::string first, std::string last) : first(std::move(first)), last(std::move(last)) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  std::string FirstName() const override { return first; }
  std::string FullName() const override { return first + " " + last; }
  std::string first;
  std::string last;
};

class EntityTokensExtensionsTest : public LocalizationWorld {
 protected:
  void SetUp() override {
    // Builds a blueprint row whose entity has a type, given as the alias number, and a name that
    // is only a key; the text comes from the English source, as "SwordName" gives "Sword".
    const auto named = [](const std::string& id, int type, const std::string& key) {
      return Row(id, "core::EntityBuilder",
                 {{"componentBuilders",
                   {{{"component", "TypeComponent"}, {"value", {{"alias", type}}}},
                    {{"component", "NameComponent"}, {"value", {{"localizableText", {{"localizationKey", key}}}}}}}}});
    };
    // The Item row has a type but no name component, so whatever name an item shows has to come
    // from the info entity it refers to.
    ASSERT_NE(StartLocalization({SettingsRow({{"defaultSource", "English"}}), BlueprintRow(),
                                 SourceRow("English", {Entry("SwordName", "Sword"), Entry("HouseName", "House")}),
                                 named("SwordInfo", 10046, "SwordName"), named("House", 10011, "HouseName"),
                                 Row("Item", "core::EntityBuilder", {{"componentBuilders", {{{"component", "TypeComponent"}, {"value", {{"alias", 10023}}}}}}})}),
              nullptr);
  }

  // Assembles an entity without a blueprint and adds it to the application dimension. With
  // withName false it has a type alone, which also serves the tests as a plain event entity.
  EntityPtr Character(TypeAlias type, bool withName = true) {
    auto entity = std::make_shared<Entity>();
    entity->AddOrReplace(std::make_shared<TypeComponent>(type));
    if (withName) entity->AddOrReplace(std::make_shared<CharacterNameProbe>("Ann", "Lee"));
    application->AddEntity(entity);
    return entity;
  }
  // Flattens tokens to key and text pairs in their given order, so comparing the result checks the
  // order as well as the content.
  static std::vector<std::pair<std::string, std::string>> Texts(const Tokens& tokens) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& token : tokens) texts.emplace_back(token->Key(), token->Localize({}));
    return texts;
  }
};

TEST_F(EntityTokensExtensionsTest, NamesByKindOfEntity) {
  const auto item = application->CreateEntity("Item");
  const auto orphanItem = application->CreateEntity("Item");
  // Only the first item gets an info reference; orphanItem stays without one to reach the
  // empty-name case.
  EntityReferenceUtility::AddRef(*item, application->CreateEntity("SwordInfo"), TypeAlias::ItemInfo);
  const auto house = application->CreateEntity("House");
  struct Case {
    const char* name;
    EntityPtr entity;
    bool isFirstName;
    // Optional because two kinds of absence differ: a character without a name component gives no
    // value, while an item without info or another nameless entity gives an empty string.
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"hero, full name", Character(TypeAlias::Hero), false, "Ann Lee"},
      {"npc, first name", Character(TypeAlias::Npc), true, "Ann"},
      {"pet, full name", Character(TypeAlias::Pet), false, "Ann Lee"},
      {"character without a name", Character(TypeAlias::Npc, false), false, std::nullopt},
      {"item by its info", item, true, "Sword"},
      {"item without info", orphanItem, false, ""},
      {"anything else by its own name", house, true, "House"},
      {"without a name", Character(TypeAlias::Company, false), false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EntityTokensExtensions::GetEntityName(*c.entity, c.isFirstName), c.expected) << c.name;
}

TEST_F(EntityTokensExtensionsTest, TokensOfTheInvokerAndTheTarget) {
  const auto event = Character(TypeAlias::Company, false);
  // An event with neither reference yields no tokens at all, rather than tokens with empty texts.
  EXPECT_TRUE(EntityTokensExtensions::PrepareTokens(*event).empty());

  EntityReferenceUtility::AddRef(*event, Character(TypeAlias::Hero), TypeAlias::Target);
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Texts(EntityTokensExtensions::PrepareTokens(*event)), (Pairs{{"[TargetName]", "Ann Lee"}, {"[TargetFirstName]", "Ann"}}));

  // The invoker is added after the target, yet its tokens are expected first: the order follows
  // the role, not the moment of adding. A house has a single name, so its full and first name
  // tokens are both "House".
  EntityReferenceUtility::AddRef(*event, application->CreateEntity("House"), TypeAlias::Invoker);
  EXPECT_EQ(Texts(EntityTokensExtensions::PrepareTokens(*event)),
            (Pairs{{"[InvokerName]", "House"}, {"[InvokerFirstName]", "House"}, {"[TargetName]", "Ann Lee"}, {"[TargetFirstName]", "Ann"}}));
}

TEST_F(EntityTokensExtensionsTest, APlayersNameGoesIntoTextsAsWrittenNeverAsMarkup) {
  const auto event = Character(TypeAlias::Company, false);
  const auto hero = Character(TypeAlias::Hero, false);
  // The parts hold tag-like text, which a rich text parser would normally take as markup and drop
  // from the plain text.
  hero->AddOrReplace(std::make_shared<CharacterNameProbe>("<color=#FF0000>Ann", "<s>Lee"));
  EntityReferenceUtility::AddRef(*event, hero, TypeAlias::Target);
  const auto tokens = EntityTokensExtensions::PrepareTokens(*event);
  // Stops the test before the indexing below if a token is missing; index 0 is the full name and
  // index 1 the first name.
  ASSERT_EQ(tokens.size(), 2u);
  // The parser runs over the localized token, so the angle brackets survive only if the token has
  // already shielded them from being read as tags.
  EXPECT_EQ(platform::RichTextParser::PlainText(tokens[0]->Localize({})), "<color=#FF0000>Ann <s>Lee");
  EXPECT_EQ(platform::RichTextParser::PlainText(tokens[1]->Localize({})), "<color=#FF0000>Ann");
}

}  // namespace
}  // namespace core::testing
