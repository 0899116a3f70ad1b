/*
 * Turns a list of component builders into entities and answers lookups of prepared components
 * across a line of ancestors. Chain is the path they share: it starts at this blueprint and
 * follows AncestorBuilder upward. CreateEntity walks the result backwards so that nearer
 * blueprints override farther ones, while the lookups walk it forwards and stop at the first
 * match. ReadDesignerFile fills the builder list that the other methods read, and the two JSON
 * methods work on this blueprint's own list alone.
 */
#include "framework/entities/core/EntityBuilder.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/foundation/registry/TypeAliasNames.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

namespace {

constexpr std::string_view ComponentMember = "component";
constexpr std::string_view ValueMember = "value";

// A member name, exact and case-sensitive, or a decimal number taken as the value.
std::optional<TypeAlias> ParseAlias(std::string_view text) {
  // A name wins over a number. The number must use up the whole text and fit in 16 bits, so
  // "10004" is taken, while "10004x", "-1" and "65536" give nothing.
  if (const auto named = TypeAliasFromName(text)) return named;
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  if (!text.empty() && parsed.ec == std::errc() && parsed.ptr == end && value <= 0xFFFF) return static_cast<TypeAlias>(value);
  return std::nullopt;
}

std::string AliasName(TypeAlias alias) { return ToString(alias); }

}  // namespace

std::shared_ptr<const EntityBuilder> EntityBuilder::AncestorBuilder() const {
  if (!hasAncestor) return nullptr;
  auto cached = ancestorBuilder.lock();
  // The cache is a weak pointer, so a blueprint does not keep its ancestor alive. A failed lookup
  // stores null, which makes the next call search again.
  if (!cached || cached->IsDestroyed()) {
    cached = std::dynamic_pointer_cast<const EntityBuilder>(BlueprintLookup::Find(ancestor));
    ancestorBuilder = cached;
  }
  return cached;
}

std::vector<std::shared_ptr<const EntityBuilder>> EntityBuilder::Chain() const {
  // This blueprint outlives the walk, so it is held without ownership (it need not be a shared object).
  std::vector<std::shared_ptr<const EntityBuilder>> chain{std::shared_ptr<const EntityBuilder>(std::shared_ptr<void>(), this)};
  while (auto next = chain.back()->AncestorBuilder()) {
    // Pointers are compared by address, so this also recognizes the starting blueprint behind its
    // non-owning pointer. If A names B and B names A, the chain is A, B and the walk stops when A
    // comes back.
    if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
      platform::Log::Error(fmt::format("The ancestors of the blueprint {} loop back to {}", Name(), next->Name()));
      break;
    }
    chain.push_back(std::move(next));
  }
  return chain;
}

std::shared_ptr<Entity> EntityBuilder::CreateEntity() const {
  auto entity = std::make_shared<Entity>();
  const auto chain = Chain();
  // The farthest ancestor goes first. If Person and Hero both build the same alias and Hero
  // extends Person, Hero's component is added later and is the one that stays.
  for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
    for (const auto& builder : (*level)->componentBuilders)
      if (ComponentPtr component = builder->CreateComponent()) entity->AddOrReplace(std::move(component));
    // Written once per level, after that level's components, so the last write is by this
    // blueprint and its name replaces those of the ancestors.
    entity->GetOrAdd<BlueprintComponent>()->blueprintName = (*level)->Name();
  }
  return entity;
}

ComponentPtr EntityBuilder::GetComponent(TypeAlias typeAlias) const {
  // The first builder of the alias decides, even if it returns null. FindComponent differs: it
  // passes over a null component and goes on searching.
  for (const auto& level : Chain())
    for (const auto& builder : level->componentBuilders)
      if (builder->ComponentAlias() == typeAlias) return builder->GetComponent();
  return nullptr;
}

ComponentPtr EntityBuilder::FindComponent(const std::function<bool(const Component&)>& matches) const {
  for (const auto& level : Chain())
    for (const auto& builder : level->componentBuilders)
      if (const ComponentPtr component = builder->GetComponent(); component && matches(*component)) return component;
  return nullptr;
}

std::string EntityBuilder::ToJson() const {
  nlohmann::json array = nlohmann::json::array();
  for (const auto& builder : componentBuilders) {
    const TypeAlias alias = builder->ComponentAlias();
    if (!Component::IsJsonComponent(alias)) continue;
    const auto value = builder->ToJson();
    // A builder with nothing to give leaves no entry at all, rather than one with an empty value.
    if (!value) continue;
    // The builder returns JSON as text; parsing it here nests it as real JSON instead of a quoted
    // string.
    array.push_back({{std::string(ComponentMember), AliasName(alias)}, {std::string(ValueMember), nlohmann::json::parse(*value)}});
  }
  return array.dump(4);
}

void EntityBuilder::FromJson(std::string_view json) {
  // Malformed text throws here, before any builder has been touched.
  const nlohmann::json array = nlohmann::json::parse(json);
  if (!array.is_array()) throw platform::InvalidCastException("Blueprint JSON must be an array");
  for (const auto& element : array) {
    if (!element.is_object()) throw platform::InvalidCastException("Every element of blueprint JSON must be an object");
    const std::string text = element.value(std::string(ComponentMember), std::string());
    const auto alias = ParseAlias(text);
    if (!alias) throw platform::SerializationException(text + " – не удается десериализовать в TypeAlias");
    // If the list holds two builders of one alias, only the first receives the value.
    const auto builder = std::find_if(componentBuilders.begin(), componentBuilders.end(),
                                      [&](const auto& each) { return each->ComponentAlias() == *alias; });
    if (builder == componentBuilders.end()) {
      platform::Log::Error(fmt::format("{} не содержит компонента {}", Name(), AliasName(*alias)));
      continue;
    }
    // An element without a value still reaches its builder, as an empty object.
    const auto value = element.find(std::string(ValueMember));
    (*builder)->FromJson(value == element.end() ? "{}" : value->dump());
  }
}

// Errors of shape throw, while unknown names are logged and passed over, so one misspelt component
// does not cost the rest of the file. The old builders are dropped before the new entries are
// checked, so a throw partway leaves just the builders read up to that entry.
void EntityBuilder::ReadDesignerFile(const nlohmann::json& file, std::string_view origin) {
  const std::string where(origin);
  if (!file.is_object()) throw platform::FormatException("A blueprint in " + where + " must be a JSON object");
  for (const auto& [member, value] : file.items())
    if (member != "id" && member != "ancestor" && member != "componentBuilders")
      platform::Log::Error("Unknown member '" + member + "' of the blueprint in " + where);
  // Without an "id" the name already set is kept.
  if (file.contains("id")) SetName(file.at("id").get<std::string>());
  ancestor = file.value("ancestor", std::string());
  // A missing ancestor and an empty one mean the same thing, and AncestorBuilder tests this flag
  // rather than the text.
  hasAncestor = !ancestor.empty();
  componentBuilders.clear();
  if (!file.contains("componentBuilders")) return;
  const nlohmann::json& entries = file.at("componentBuilders");
  if (!entries.is_array()) throw platform::FormatException("\"componentBuilders\" must be an array in " + where);
  for (const auto& entry : entries) {
    if (!entry.is_object() || !entry.contains(ComponentMember) || !entry.at(ComponentMember).is_string())
      throw platform::FormatException("Every builder in " + where + " needs a \"component\" text");
    for (const auto& [member, value] : entry.items())
      if (member != ComponentMember && member != ValueMember)
        platform::Log::Error("Unknown member '" + member + "' of a builder in " + where);
    const std::string name = entry.at(ComponentMember).get<std::string>();
    // Called directly, without the number fallback of ParseAlias that FromJson uses.
    const auto alias = TypeAliasFromName(name);
    if (!alias) {
      platform::Log::Error("Unknown component '" + name + "' in " + where);
      continue;
    }
    auto builder = ComponentBuilderKinds::Get().Make(*alias);
    if (!builder) {
      platform::Log::Error("No builder for the component '" + name + "' in " + where);
      continue;
    }
    // Without a "value" the builder joins the list just as Make returned it.
    if (entry.contains(ValueMember)) builder->ReadDesignerValue(entry.at(ValueMember), where + " (" + name + ")");
    componentBuilders.push_back(std::move(builder));
  }
}

}  // namespace core
