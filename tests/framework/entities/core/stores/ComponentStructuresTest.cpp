/*
 * Runs one set of behavioural tests over thirteen component store layouts that share the
 * IComponentStructure interface but differ in what they support. A table row states what a layout
 * offers and how it answers, and the parameterized tests branch on that row instead of on the
 * concrete type. The fixture builds a store from the row, Put fills it in the way the layout
 * accepts, and Held reads it back for comparison by pointer identity. Separate tests at the end
 * cover details of particular layouts that the interface doesn't expose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/entities/core/TestComponent.h"
#include "framework/entities/core/stores/AliasDictionaryStructure.h"
#include "framework/entities/core/stores/AliasReflectionDictionaryStructure.h"
#include "framework/entities/core/stores/ArrayStructure.h"
#include "framework/entities/core/stores/DoubleArrayList.h"
#include "framework/entities/core/stores/DoubleArrayStructure.h"
#include "framework/entities/core/stores/ListAsTypeStructure.h"
#include "framework/entities/core/stores/ListGetTypeStructure.h"
#include "framework/entities/core/stores/ListIsTypeStructure.h"
#include "framework/entities/core/stores/SortedCustomStructure.h"
#include "framework/entities/core/stores/SortedListStructure.h"
#include "framework/entities/core/stores/TypeDictionaryStructure.h"
#include "framework/entities/core/stores/UshortDictionaryStructure.h"
#include "framework/entities/core/stores/UshortReflectionDictionaryStructure.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/entities/EntityTestComponents.h"

namespace core {
namespace {

using testing::CreatedProbe;
using testing::NamedProbeComponent;
using testing::ProbeComponent;
using testing::SharedSettingsProbe;

// One class answering whatever alias it was made with, so a single class can fill many aliases.
class AliasedProbe : public Component {
 public:
  explicit AliasedProbe(TypeAlias alias) : alias(alias) {}
  TypeAlias GetTypeAlias() const override { return alias; }
  TypeAlias alias;
};

// Derives from a registered class without being registered itself.
class DerivedProbe : public ProbeComponent {};

constexpr TypeAlias ProbeAlias = ProbeComponent::Alias;       // 5039
constexpr TypeAlias OtherAlias = TypeAlias::HappinessStat;    // 20023, no test class carries it
// Must stay an alias without a registered class, because the empty-store test relies on Add(alias)
// making nothing for it.
constexpr TypeAlias UnknownAlias = static_cast<TypeAlias>(64999);

// How a layout's enumeration is ordered; None when it cannot enumerate.
enum class Order { Insertion, Ascending, Unordered, None };
// How the generic cases put a fresh component under an alias into the layout.
enum class Route {
  Entries,          // Add(alias, component)
  TypedUnderAlias,  // Add<ProbeComponent>(alias)
  TypedAppend,      // Add<ProbeComponent>(), the alias plays no part
  OnePerClass,      // keyed by class: every put replaces the last
};
// What putting a second component under one alias does.
enum class Repeat { Appends, Replaces, RefusedOutOfRange, RefusedArgument };
// What Get<T>() answers.
enum class ClassLookup { FirstInstance, Exact, ClassKey, RegisteredAlias, NotImplemented };
// Which alias Get(alias) files an Add(given, component) under.
enum class AliasKey { Given, Own };

// One row of expectations. The values describe behaviour and don't configure the store, so a
// change in a layout's behaviour needs its row changed too. Some values only make sense together:
// a row with Order::None, for example, is read back through the typed lookups, so these must find
// what its route puts in.
struct Layout {
  std::string name;
  // A factory rather than a store, since rows are copied into the test parameters and each test
  // needs a store of its own.
  std::function<std::unique_ptr<IComponentStructure>()> make;
  Route route;
  bool entries;          // Add(alias, component), AddOrReplace, AddComponent and Add(alias) are offered
  bool byAlias;          // Get(alias) is offered
  Order order;
  bool fixed;            // holds at most 20 components
  Repeat repeat;
  ClassLookup getT;
  bool addT;             // Add<T>() is offered
  bool typedUnderAlias;  // Add<T>(alias) files under the alias (else ignores it)
  bool typedGetByAlias;  // Get<T>(alias) looks the alias up (else it is Get<T>())
  AliasKey aliasKey;
};

// Failure messages name the layout instead of dumping its bytes.
void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

// The lambda makes a unique_ptr<T>, which std::function converts to the interface pointer, so T
// must derive from IComponentStructure and be default constructible.
template <class T>
std::function<std::unique_ptr<IComponentStructure>()> Maker() {
  return [] { return std::make_unique<T>(); };
}

const std::vector<Layout>& Layouts() {
  using enum Route;
  // Rows are filled by position, and several neighbouring fields are bools. Swapping two of them,
  // or inserting a field in the middle of Layout, can still compile while changing what is
  // expected, so keep the columns in step with the struct.
  static const std::vector<Layout> layouts{
      // name, make, route, entries, byAlias, order, fixed, repeat, getT, addT, typedUnderAlias, typedGetByAlias, aliasKey
      {"DoubleArrayList", Maker<DoubleArrayList>(), Entries, true, true, Order::Insertion, false, Repeat::Appends,
       ClassLookup::FirstInstance, true, true, true, AliasKey::Given},
      {"DoubleArrayStructure", Maker<DoubleArrayStructure>(), Entries, true, true, Order::Insertion, true, Repeat::Appends,
       ClassLookup::NotImplemented, false, true, true, AliasKey::Given},
      {"ArrayStructure", Maker<ArrayStructure>(), Entries, true, true, Order::Insertion, true, Repeat::Appends, ClassLookup::Exact,
       true, false, true, AliasKey::Own},
      {"ListAsTypeStructure", Maker<ListAsTypeStructure>(), TypedAppend, false, false, Order::Insertion, false, Repeat::Appends,
       ClassLookup::FirstInstance, true, false, false, AliasKey::Own},
      {"ListIsTypeStructure", Maker<ListIsTypeStructure>(), TypedAppend, false, false, Order::Insertion, false, Repeat::Appends,
       ClassLookup::FirstInstance, true, false, false, AliasKey::Own},
      {"ListGetTypeStructure", Maker<ListGetTypeStructure>(), Entries, true, true, Order::Insertion, false, Repeat::Appends,
       ClassLookup::Exact, true, false, true, AliasKey::Own},
      {"TypeDictionaryStructure", Maker<TypeDictionaryStructure>(), OnePerClass, true, true, Order::Unordered, false,
       Repeat::Replaces, ClassLookup::ClassKey, true, false, false, AliasKey::Own},
      {"UshortDictionaryStructure", Maker<UshortDictionaryStructure>(), TypedUnderAlias, false, true, Order::None, false,
       Repeat::Replaces, ClassLookup::NotImplemented, false, true, true, AliasKey::Given},
      {"UshortReflectionDictionaryStructure", Maker<UshortReflectionDictionaryStructure>(), OnePerClass, false, false, Order::None,
       false, Repeat::Replaces, ClassLookup::RegisteredAlias, true, false, false, AliasKey::Own},
      {"AliasDictionaryStructure", Maker<AliasDictionaryStructure>(), Entries, true, true, Order::Unordered, false, Repeat::Replaces,
       ClassLookup::FirstInstance, false, true, true, AliasKey::Given},
      {"AliasReflectionDictionaryStructure", Maker<AliasReflectionDictionaryStructure>(), Entries, true, false, Order::Unordered,
       false, Repeat::Replaces, ClassLookup::RegisteredAlias, true, false, false, AliasKey::Given},
      {"SortedListStructure", Maker<SortedListStructure>(), TypedUnderAlias, false, false, Order::None, false,
       Repeat::RefusedArgument, ClassLookup::NotImplemented, false, true, true, AliasKey::Given},
      {"SortedCustomStructure", Maker<SortedCustomStructure>(), Entries, true, true, Order::Ascending, true,
       Repeat::RefusedOutOfRange, ClassLookup::FirstInstance, true, true, true, AliasKey::Given},
  };
  return layouts;
}

class ComponentStructuresTest : public ::testing::TestWithParam<Layout> {
 protected:
  const Layout& layout() const { return GetParam(); }
  // Layouts without enumeration throw from PerformOnAllComponents, so ask this before calling it.
  bool Enumerates() const { return layout().order != Order::None; }

  // A fresh component under the alias, the layout's way.
  ComponentPtr Put(TypeAlias alias) {
    // What comes back is the pointer the store returned, which tests later compare with lookups.
    // The class differs by route: the typed routes make a ProbeComponent, whose own alias is 5039
    // whatever alias was asked for.
    switch (layout().route) {
      case Route::Entries:
        return store->Add(alias, std::make_shared<AliasedProbe>(alias));
      case Route::TypedUnderAlias:
        return store->Add<ProbeComponent>(alias);
      case Route::TypedAppend:
        return store->Add<ProbeComponent>();
      case Route::OnePerClass:
        // Both branches reuse one class for every alias, so each put hits the same key. They
        // differ because one of these layouts accepts a ready-made component and the other only
        // typed adds.
        return layout().entries ? store->Add(alias, std::make_shared<AliasedProbe>(alias)) : ComponentPtr(store->Add<ProbeComponent>());
    }
    return nullptr;
  }

  // What the store holds: its enumeration, or for a layout that cannot enumerate, what the typed
  // lookups find under the given aliases.
  std::vector<ComponentPtr> Held(const std::vector<TypeAlias>& aliases = {ProbeAlias, OtherAlias}) const {
    std::vector<ComponentPtr> held;
    if (Enumerates()) {
      store->PerformOnAllComponents([&](const ComponentPtr& component) { held.push_back(component); });
    } else if (layout().typedGetByAlias) {
      // Aliases with nothing under them are skipped. The lookup asks for ProbeComponent, and a
      // component of another class under one of these aliases would raise a cast error instead of
      // being listed.
      for (TypeAlias alias : aliases)
        if (auto found = store->Get<ProbeComponent>(alias)) held.push_back(found);
    } else if (auto found = store->Get<ProbeComponent>()) {
      held.push_back(found);
    }
    return held;
  }

  static std::vector<TypeAlias> AliasesOf(const std::vector<ComponentPtr>& components) {
    std::vector<TypeAlias> aliases;
    for (const auto& component : components) aliases.push_back(component->GetTypeAlias());
    return aliases;
  }

  // Compares by pointer, and a set drops duplicates, so callers that care about repeated entries
  // must compare the sizes as well.
  static std::set<ComponentPtr> AsSet(const std::vector<ComponentPtr>& components) { return {components.begin(), components.end()}; }

  // The held components against what was put, in the layout's order.
  void ExpectHeldInOrder(std::vector<ComponentPtr> put, const std::vector<TypeAlias>& aliases) const {
    const std::vector<ComponentPtr> held = Held(aliases);
    switch (layout().order) {
      case Order::Insertion:
        EXPECT_EQ(held, put);
        break;
      case Order::Ascending:
        // Sorts the by-value parameter, so the caller's list keeps its insertion order and can be
        // extended and checked again.
        std::stable_sort(put.begin(), put.end(), [](const auto& x, const auto& y) { return x->GetTypeAlias() < y->GetTypeAlias(); });
        EXPECT_EQ(AliasesOf(held), AliasesOf(put));
        EXPECT_EQ(held, put);
        break;
      case Order::Unordered:
      case Order::None:
        // The sets alone would accept a component listed twice; the size check rules that out.
        EXPECT_EQ(held.size(), put.size());
        EXPECT_EQ(AsSet(held), AsSet(put));
        break;
    }
  }

  // GoogleTest constructs a new fixture for every test and makes the parameter available before
  // construction, so this initializer can use it and no test sees another's components.
  std::unique_ptr<IComponentStructure> store = GetParam().make();
};

TEST_P(ComponentStructuresTest, EmptyStoreFindsNothing) {
  if (layout().byAlias) {
    EXPECT_EQ(store->Get(ProbeAlias), nullptr);
  } else {
    EXPECT_THROW(store->Get(ProbeAlias), platform::NotImplementedException);
  }
  if (layout().getT == ClassLookup::NotImplemented) {
    EXPECT_THROW(store->Get<ProbeComponent>(), platform::NotImplementedException);
  } else {
    EXPECT_EQ(store->Get<ProbeComponent>(), nullptr);
  }
  // Holds for every layout, including those whose Get<T>() without an alias throws.
  EXPECT_EQ(store->Get<ProbeComponent>(ProbeAlias), nullptr);
  if (Enumerates()) {
    int visits = 0;
    store->PerformOnAllComponents([&](const ComponentPtr&) { ++visits; });
    EXPECT_EQ(visits, 0);
  } else {
    // Refused even on an empty store, so a caller can't mistake missing support for having no
    // components.
    EXPECT_THROW(store->PerformOnAllComponents([](const ComponentPtr&) {}), platform::NotImplementedException);
  }
  // The registry knows no class for the alias: nothing is made or stored, whatever the layout.
  EXPECT_EQ(store->Add(UnknownAlias), nullptr);
  EXPECT_TRUE(Held().empty());
}

TEST_P(ComponentStructuresTest, TypedAddIsFoundByClassAndAlias) {
  if (!layout().addT) {
    EXPECT_THROW(store->Add<ProbeComponent>(), platform::NotImplementedException);
    EXPECT_EQ(store->Get<ProbeComponent>(ProbeAlias), nullptr);
  } else {
    const auto made = store->Add<ProbeComponent>();
    ASSERT_NE(made, nullptr);
    // ProbeAlias is the probe's own alias, so the lookup works whether the layout searches by
    // alias or ignores the argument.
    EXPECT_EQ(store->Get<ProbeComponent>(ProbeAlias), made);
    if (layout().getT != ClassLookup::NotImplemented) {
      EXPECT_EQ(store->Get<ProbeComponent>(), made);
    }
    // A second T goes where a second component of one alias goes.
    if (layout().repeat == Repeat::RefusedOutOfRange) {
      EXPECT_THROW(store->Add<ProbeComponent>(), platform::ArgumentOutOfRangeException);
      EXPECT_EQ(store->Get<ProbeComponent>(ProbeAlias), made);
    } else {
      const auto second = store->Add<ProbeComponent>();
      // Appending leaves the first entry in front, where lookups stop; replacing leaves just the
      // second.
      EXPECT_EQ(store->Get<ProbeComponent>(ProbeAlias), layout().repeat == Repeat::Appends ? made : second);
    }
  }

  // Add<T>(alias) files under the alias or ignores it; Get<T>(alias) looks it up or is Get<T>().
  const auto named = store->Add<NamedProbeComponent>(OtherAlias);
  ASSERT_NE(named, nullptr);
  // DoubleArrayList (true, true) finds the component under 20023 and not under its own alias.
  // ArrayStructure (false, true) ignores the given alias but searches by alias, so just the own
  // one matches. ListAsTypeStructure (false, false) ignores the alias on both sides, so both
  // lookups succeed.
  const bool underGiven = layout().typedUnderAlias || !layout().typedGetByAlias;
  const bool underOwn = !layout().typedUnderAlias;
  EXPECT_EQ(store->Get<NamedProbeComponent>(OtherAlias), underGiven ? named : nullptr);
  EXPECT_EQ(store->Get<NamedProbeComponent>(NamedProbeComponent::Alias), underOwn ? named : nullptr);

  // A component of another class found under the alias is a cast error, never a silent nothing.
  if (layout().typedGetByAlias) {
    // Asks under whichever alias the NamedProbeComponent ended up, so that the lookup finds an
    // entry and the cast is what fails.
    EXPECT_THROW(store->Get<CreatedProbe>(layout().typedUnderAlias ? OtherAlias : NamedProbeComponent::Alias),
                 platform::InvalidCastException);
  } else {
    // Without a lookup by alias this amounts to Get<CreatedProbe>(), and no component of that
    // class was added.
    EXPECT_EQ(store->Get<CreatedProbe>(OtherAlias), nullptr);
  }
}

TEST_P(ComponentStructuresTest, ComponentsOfThreeClassesAreFoundAndEnumeratedInOrder) {
  // The aliases are neither ascending nor descending, so insertion order (20049, 5039, 20003) and
  // alias order (5039, 20003, 20049) can't be confused.
  const std::vector<ComponentPtr> given{std::make_shared<CreatedProbe>(), std::make_shared<ProbeComponent>(),
                                        std::make_shared<SharedSettingsProbe>()};  // 20049, 5039, 20003
  std::vector<ComponentPtr> put;
  if (layout().entries) {
    for (const auto& component : given) put.push_back(store->Add(component->GetTypeAlias(), component));
    EXPECT_EQ(put, given);
  } else if (layout().addT) {
    // Elements of a braced list are evaluated left to right, so the adds happen in the written
    // order that the insertion check depends on.
    put = {store->Add<CreatedProbe>(), store->Add<ProbeComponent>(), store->Add<SharedSettingsProbe>()};
  } else {
    put = {store->Add<CreatedProbe>(CreatedProbe::Alias), store->Add<ProbeComponent>(ProbeAlias),
           store->Add<SharedSettingsProbe>(SharedSettingsProbe::Alias)};
  }

  EXPECT_EQ(store->Get<CreatedProbe>(CreatedProbe::Alias), put[0]);
  EXPECT_EQ(store->Get<ProbeComponent>(ProbeAlias), put[1]);
  EXPECT_EQ(store->Get<SharedSettingsProbe>(SharedSettingsProbe::Alias), put[2]);
  if (layout().byAlias) {
    EXPECT_EQ(store->Get(CreatedProbe::Alias), put[0]);
    EXPECT_EQ(store->Get(ProbeAlias), put[1]);
    EXPECT_EQ(store->Get(SharedSettingsProbe::Alias), put[2]);
    EXPECT_EQ(store->Get(NamedProbeComponent::Alias), nullptr);
  }
  if (layout().getT != ClassLookup::NotImplemented) {
    EXPECT_EQ(store->Get<CreatedProbe>(), put[0]);
    EXPECT_EQ(store->Get<ProbeComponent>(), put[1]);
    EXPECT_EQ(store->Get<SharedSettingsProbe>(), put[2]);
    EXPECT_EQ(store->Get<NamedProbeComponent>(), nullptr);
  }
  // The alias list may be empty because an enumerating layout doesn't consult it in Held.
  if (Enumerates()) ExpectHeldInOrder(put, {});
}

TEST_P(ComponentStructuresTest, AddOrReplaceKeepsThePlaceOrInsertsInOrder) {
  if (!layout().entries) {
    EXPECT_THROW(store->Add(ProbeAlias, std::make_shared<ProbeComponent>()), platform::NotImplementedException);
    EXPECT_THROW(store->AddComponent(std::make_shared<ProbeComponent>(), ProbeAlias), platform::NotImplementedException);
    EXPECT_THROW(store->AddOrReplace(ProbeAlias, std::make_shared<ProbeComponent>()), platform::NotImplementedException);
    // The three refused calls must not have stored anything before throwing.
    EXPECT_TRUE(Held().empty());
    return;
  }
  std::vector<ComponentPtr> put{std::make_shared<CreatedProbe>(), std::make_shared<ProbeComponent>(1),
                                std::make_shared<SharedSettingsProbe>()};
  for (const auto& component : put) store->AddComponent(component, component->GetTypeAlias());

  const auto replacement = std::make_shared<ProbeComponent>(2);
  EXPECT_EQ(store->AddOrReplace(ProbeAlias, replacement), replacement);
  // Overwriting the middle element expects the replacement at the old position; a store that
  // removed and appended would list it last and fail for the insertion-ordered layouts.
  put[1] = replacement;
  ExpectHeldInOrder(put, {});
  if (layout().byAlias) {
    EXPECT_EQ(store->Get(ProbeAlias), replacement);
  }

  // Absent: inserted, at the end or at its place in alias order (20000 lies between 5039 and 20003).
  const auto inserted = std::make_shared<TestComponent>();
  EXPECT_EQ(store->AddOrReplace(TestComponent::Alias, inserted), inserted);
  put.push_back(inserted);
  // An insertion-ordered layout now ends with 20000, while the sorted one has to read 5039, 20000,
  // 20003, 20049.
  ExpectHeldInOrder(put, {});
  if (layout().byAlias) {
    EXPECT_EQ(store->Get(TestComponent::Alias), inserted);
  }
}

TEST_P(ComponentStructuresTest, AGivenAliasIsKeptOrTheComponentsOwnIsUsed) {
  // Its own alias is 5039 and it is filed under 20023, so the two possible keys can be told apart.
  const auto probe = std::make_shared<ProbeComponent>();
  if (!layout().entries) {
    EXPECT_THROW(store->Add(OtherAlias, probe), platform::NotImplementedException);
    EXPECT_TRUE(Held().empty());
    return;
  }
  store->Add(OtherAlias, probe);
  EXPECT_EQ(Held(), std::vector<ComponentPtr>{probe});
  if (layout().byAlias) {
    // With AliasKey::Given the component is found under 20023 and not under 5039; with
    // AliasKey::Own it is the other way round, because the alias passed to Add has no influence on
    // the lookup.
    const bool given = layout().aliasKey == AliasKey::Given;
    EXPECT_EQ(store->Get(OtherAlias), given ? probe : nullptr);
    EXPECT_EQ(store->Get(ProbeAlias), given ? nullptr : probe);
  }
}

TEST_P(ComponentStructuresTest, AddByAliasMakesTheRegisteredClass) {
  // A serialization context is registered but is no component: refused, nothing stored.
  EXPECT_THROW(store->Add(TypeAlias::SerializationContext), platform::InvalidCastException);
  EXPECT_TRUE(Held().empty());
  if (!layout().entries) {
    // Here the registry does make a proper component, so the refusal comes from the layout itself.
    EXPECT_THROW(store->Add(ProbeAlias), platform::NotImplementedException);
    EXPECT_TRUE(Held().empty());
    return;
  }
  const ComponentPtr made = store->Add(ProbeAlias);
  ASSERT_NE(std::dynamic_pointer_cast<ProbeComponent>(made), nullptr);
  EXPECT_EQ(Held(), std::vector<ComponentPtr>{made});
  EXPECT_EQ(store->Get<ProbeComponent>(ProbeAlias), made);
}

TEST_P(ComponentStructuresTest, AbsentComponentsAreRefused) {
  // A null component is an argument error in every layout. Those that don't support these calls
  // must check for null first, or they would answer NotImplementedException.
  EXPECT_THROW(store->Add(ProbeAlias, nullptr), platform::ArgumentException);
  EXPECT_THROW(store->AddComponent(nullptr, ProbeAlias), platform::ArgumentException);
  EXPECT_THROW(store->AddOrReplace(ProbeAlias, nullptr), platform::ArgumentException);
  EXPECT_TRUE(Held().empty());
}

TEST_P(ComponentStructuresTest, PuttingOneAliasTwiceAppendsReplacesOrIsRefused) {
  const ComponentPtr first = Put(ProbeAlias);
  switch (layout().repeat) {
    case Repeat::Appends: {
      // Entries and typed adds both make a new object on each Put, so first and second are
      // different pointers and their order is visible.
      const ComponentPtr second = Put(ProbeAlias);
      EXPECT_EQ(Held(), (std::vector<ComponentPtr>{first, second}));
      // Lookups answer the first entry.
      if (layout().byAlias) {
        EXPECT_EQ(store->Get(ProbeAlias), first);
      }
      if (layout().route == Route::TypedAppend) {
        EXPECT_EQ(store->Get<ProbeComponent>(), first);
      }
      break;
    }
    case Repeat::Replaces: {
      const ComponentPtr second = Put(ProbeAlias);
      // Held has to give exactly one component, so a layout that kept the old entry hidden behind
      // the new one but still enumerated it would fail.
      EXPECT_EQ(Held(), std::vector<ComponentPtr>{second});
      if (layout().byAlias) {
        EXPECT_EQ(store->Get(ProbeAlias), second);
      }
      break;
    }
    case Repeat::RefusedOutOfRange:
      EXPECT_THROW(Put(ProbeAlias), platform::ArgumentOutOfRangeException);
      // A refused duplicate must leave the original in place, neither overwritten nor joined by
      // the second.
      EXPECT_EQ(Held(), std::vector<ComponentPtr>{first});
      break;
    case Repeat::RefusedArgument:
      EXPECT_THROW(Put(ProbeAlias), platform::ArgumentException);
      EXPECT_EQ(Held(), std::vector<ComponentPtr>{first});
      break;
  }
}

TEST_P(ComponentStructuresTest, GrowsPastTwentyOrRefusesTheTwentyFirst) {
  // Descending aliases, so that a sorted layout has to place every one.
  std::vector<TypeAlias> aliases;
  // Gives 25 distinct aliases from 30000 down to 29760 in steps of 10.
  for (int i = 0; i < 25; ++i) aliases.push_back(static_cast<TypeAlias>(30000 - 10 * i));
  std::vector<ComponentPtr> put;
  for (int i = 0; i < 20; ++i) put.push_back(Put(aliases[static_cast<std::size_t>(i)]));

  if (layout().fixed) {
    // Twenty components are held, so this is the first put without a free slot.
    EXPECT_THROW(Put(aliases[20]), platform::IndexOutOfRangeException);
    ExpectHeldInOrder(put, aliases);
    // A full store still replaces in place.
    const auto replacement = std::make_shared<AliasedProbe>(aliases[3]);
    EXPECT_EQ(store->AddOrReplace(aliases[3], replacement), replacement);
    put[3] = replacement;
    ExpectHeldInOrder(put, aliases);
    if (layout().repeat == Repeat::Appends) {
      // An appending layout needs a new slot even for an alias it already holds, so a full store
      // refuses it, unlike the replacement above.
      EXPECT_THROW(store->Add(aliases[3], replacement), platform::IndexOutOfRangeException);
    }
    return;
  }
  for (int i = 20; i < 25; ++i) put.push_back(Put(aliases[static_cast<std::size_t>(i)]));
  if (layout().route == Route::OnePerClass) {
    // All 25 puts shared one class key, so each displaced the one before it.
    EXPECT_EQ(Held(aliases), std::vector<ComponentPtr>{put.back()});
    return;
  }
  // The aliases must be passed here, because Held's default pair contains none of them and a
  // layout without enumeration would appear empty.
  ExpectHeldInOrder(put, aliases);
  if (layout().byAlias) {
    for (std::size_t i = 0; i < aliases.size(); ++i) {
      EXPECT_EQ(store->Get(aliases[i]), put[i]) << i;
    }
  }
}

TEST_P(ComponentStructuresTest, SubclassesAreFoundOnlyByInstanceOrAliasLookups) {
  const auto derived = std::make_shared<DerivedProbe>();
  if (layout().entries) {
    store->Add(ProbeAlias, derived);
  } else if (layout().route == Route::TypedAppend) {
    store->Add<DerivedProbe>();
  } else if (layout().route == Route::TypedUnderAlias) {
    // Needs no registration: the alias is given explicitly, so the class's missing one is never
    // asked for.
    store->Add<DerivedProbe>(ProbeAlias);
  } else {
    // Files by the registered alias of the class, and this class has none.
    EXPECT_THROW(store->Add<DerivedProbe>(), platform::InvalidOperationException);
    EXPECT_THROW(store->Get<DerivedProbe>(), platform::InvalidOperationException);
    return;
  }
  switch (layout().getT) {
    case ClassLookup::FirstInstance:
      // Checks the class rather than the pointer, because the typed add made its own instance and
      // derived was never stored in that case.
      EXPECT_NE(std::dynamic_pointer_cast<DerivedProbe>(store->Get<ProbeComponent>()), nullptr);
      break;
    case ClassLookup::Exact:
    case ClassLookup::ClassKey:
      // These lookups compare the exact class, so a stored subclass doesn't answer for its base,
      // yet is found when asked for by its own class.
      EXPECT_EQ(store->Get<ProbeComponent>(), nullptr);
      EXPECT_NE(store->Get<DerivedProbe>(), nullptr);
      break;
    case ClassLookup::RegisteredAlias:
      // The lookup turns ProbeComponent into its registered alias 5039 and returns what is filed
      // there, which is the subclass instance. Asking for DerivedProbe fails before any search, as
      // it has no registered alias to search for.
      EXPECT_EQ(store->Get<ProbeComponent>(), derived);
      EXPECT_THROW(store->Get<DerivedProbe>(), platform::InvalidOperationException);
      break;
    case ClassLookup::NotImplemented:
      // The class lookup is refused even with a matching component in the store, so the answer
      // doesn't depend on the contents.
      EXPECT_THROW(store->Get<ProbeComponent>(), platform::NotImplementedException);
      break;
  }
}

// The layout name becomes part of the test name, so it must be unique and consist of letters,
// digits or underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(AllLayouts, ComponentStructuresTest, ::testing::ValuesIn(Layouts()),
                         [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

TEST(SortedCustomStructureTest, KeepsAscendingAliasesAndUnusedSlotsReadNoneMax) {
  SortedCustomStructure store;
  for (TypeAlias alias : {TypeAlias::HappinessStat, TypeAlias::NameComponent, TypeAlias::TypeComponent})
    store.Add(alias, std::make_shared<AliasedProbe>(alias));
  const auto& slots = store.Aliases();
  EXPECT_EQ(slots[0], TypeAlias::TypeComponent);
  EXPECT_EQ(slots[1], TypeAlias::NameComponent);
  EXPECT_EQ(slots[2], TypeAlias::HappinessStat);
  // Because NoneMax is the largest alias, the unused tail keeps the whole slot array in ascending
  // order.
  for (std::size_t i = 3; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i], TypeAlias::NoneMax) << i;
  }
  EXPECT_EQ(store.Length(), 3);
  // A miss returns the bitwise complement of the insertion position. BlueprintComponent belongs
  // between slots 0 and 1, so the answer is ~1, which is -2; the negative sign separates it from a
  // found index.
  EXPECT_EQ(store.BinarySearch(TypeAlias::BlueprintComponent), ~1);
  // The largest alias is an alias like any other, not mistaken for an unused slot.
  store.Add(TypeAlias::NoneMax, std::make_shared<AliasedProbe>(TypeAlias::NoneMax));
  // Slot 3 read NoneMax before this add as well, so its value can't show whether it is in use;
  // that has to come from the length.
  EXPECT_EQ(store.BinarySearch(TypeAlias::NoneMax), 3);
  EXPECT_EQ(SortedCustomStructure::AliasesComparer().Compare(TypeAlias::NoneMax, TypeAlias::None), 1);
}

TEST(TypeDictionaryStructureTest, TwoComponentsOfOneClassUnderTwoAliasesLeaveTheSecond) {
  TypeDictionaryStructure store;
  const auto c = std::make_shared<ProbeComponent>(1);
  const auto d = std::make_shared<ProbeComponent>(2);
  // Neither alias is the probes' own and the two differ, but the store keys by class, so the
  // second add lands on the first one's key.
  store.Add(TypeAlias::TypeComponent, c);
  store.Add(TypeAlias::BlueprintComponent, d);
  std::vector<ComponentPtr> held;
  store.PerformOnAllComponents([&](const ComponentPtr& component) { held.push_back(component); });
  EXPECT_EQ(held, std::vector<ComponentPtr>{d});
  EXPECT_EQ(store.Get<ProbeComponent>(), d);
}

TEST(ListStructuresTest, ComponentsIsACopyInOrder) {
  ListAsTypeStructure listAs;
  ListGetTypeStructure listGetType;
  // The braced list runs its adds left to right, so the expected order is also the order in which
  // the store received them.
  const std::vector<ComponentPtr> expectedAs{listAs.Add<ProbeComponent>(), listAs.Add<CreatedProbe>()};
  const std::vector<ComponentPtr> expectedGetType{listGetType.Add<ProbeComponent>(), listGetType.Add<CreatedProbe>()};
  auto copy = listAs.Components();
  EXPECT_EQ(copy, expectedAs);
  copy.clear();
  EXPECT_EQ(listAs.Components(), expectedAs);
  EXPECT_EQ(listGetType.Components(), expectedGetType);
}

}  // namespace
}  // namespace core
