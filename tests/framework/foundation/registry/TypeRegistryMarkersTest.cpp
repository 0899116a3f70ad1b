/*
 * Adds four small alias classes, each with a different set of static markers, to a local registry
 * and compares the traits recorded for them. The registry gets only the class as a template
 * argument, so a trait has to come from the static members or from a default. The classes cover no
 * markers, a full set, an inherited set with one marker given again, and markers set to an
 * explicit value.
 */
#include <gtest/gtest.h>

#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/registry/TypeRegistry.h"

namespace core {
namespace {

class Unmarked : public ITypeAlias {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Hero;
  Unmarked() = default;
  explicit Unmarked(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};

class FullyMarked : public ITypeAlias {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Npc;
  FullyMarked() = default;
  explicit FullyMarked(BlankTag) {}
  static constexpr bool ReadOnly = true;
  static constexpr bool JsonComponent = true;
  static constexpr std::string_view Category = ComponentCategory::Time;
  static constexpr TypeAlias RequiredController = TypeAlias::ExpirationController;
  TypeAlias GetTypeAlias() const override { return Alias; }
};

// Markers are inherited, and a subclass may give one again with another value.
class InheritsMarkers : public FullyMarked {
 public:
  // Needed again here: the inherited Alias is Npc, which the same registry already holds for
  // FullyMarked.
  static constexpr TypeAlias Alias = TypeAlias::Pet;
  InheritsMarkers() = default;
  explicit InheritsMarkers(BlankTag) {}
  // Hides the inherited bool of the same name, so the registry must take this marker either as a
  // bool or as a JsonSerializer.
  static constexpr JsonSerializer JsonComponent = JsonSerializer::Custom;
  TypeAlias GetTypeAlias() const override { return Alias; }
};

class ExplicitlyNotReadOnly : public ITypeAlias {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Item;
  ExplicitlyNotReadOnly() = default;
  explicit ExplicitlyNotReadOnly(BlankTag) {}
  // Declared but false, so testing only whether the member exists would record the wrong trait.
  static constexpr bool ReadOnly = false;
  static constexpr JsonSerializer JsonComponent = JsonSerializer::LibraryJson;
  TypeAlias GetTypeAlias() const override { return Alias; }
};

TEST(TypeRegistryMarkersTest, AddRecordsTheMarkersAClassDeclares) {
  TypeRegistry registry;
  registry.Add<Unmarked>();
  registry.Add<FullyMarked>();
  registry.Add<InheritsMarkers>();
  registry.Add<ExplicitlyNotReadOnly>();

  const TypeTraits& none = registry.Find(TypeAlias::Hero)->traits;
  EXPECT_FALSE(none.readOnly);
  EXPECT_FALSE(none.jsonComponent);
  EXPECT_TRUE(none.category.empty());
  EXPECT_EQ(none.requiredController, TypeAlias::None);

  const TypeTraits& full = registry.Find(TypeAlias::Npc)->traits;
  EXPECT_TRUE(full.readOnly);
  EXPECT_TRUE(full.jsonComponent);
  // A plain true for JsonComponent names no serializer and is recorded as EngineJson.
  EXPECT_EQ(full.jsonSerializer, JsonSerializer::EngineJson);
  EXPECT_EQ(full.category, "Time");
  EXPECT_EQ(full.requiredController, TypeAlias::ExpirationController);

  const TypeTraits& inherited = registry.Find(TypeAlias::Pet)->traits;
  EXPECT_TRUE(inherited.readOnly);
  EXPECT_TRUE(inherited.jsonComponent);
  EXPECT_EQ(inherited.jsonSerializer, JsonSerializer::Custom);
  EXPECT_EQ(inherited.category, "Time");
  EXPECT_EQ(inherited.requiredController, TypeAlias::ExpirationController);

  const TypeTraits& explicitNo = registry.Find(TypeAlias::Item)->traits;
  EXPECT_FALSE(explicitNo.readOnly);
  EXPECT_TRUE(explicitNo.jsonComponent);
  EXPECT_EQ(explicitNo.jsonSerializer, JsonSerializer::LibraryJson);
}

}  // namespace
}  // namespace core
