/*
 * Guards the type registry that saving and loading rely on. One test writes an entity with six
 * components, reads it back and writes it again; the other scans the headers of the source tree
 * for declared aliases and looks each one up in the registry. The scan reads the sources when the
 * test runs, so they have to be present beside the data folder.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/LockComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "framework/foundation/registry/TypeAliasNames.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/versions/VersionComponent.h"
#include "game/spine/AppTypes.h"
#include "platform/core/Exceptions.h"

namespace project {
namespace {

// As the executable starts: every layer's registrars before anything is used.
const bool registered = (UseAppTypes(), true);

// Does nothing, because it exists only to be refused.
void NoRegistrar(core::TypeRegistry&) {}

TEST(AppTypesTest, TheProgramsRegistryReadsBackASavedEntity) {
  // The order matters: once the registry has been asked for, adding a registrar must throw, since
  // it would come too late to be part of it.
  ASSERT_NO_THROW(core::TypeUtilities::Registry());
  EXPECT_THROW(core::TypeUtilities::AddRegistrar(&NoRegistrar), platform::InvalidOperationException);

  core::Entity entity;
  entity.SetGuid(10000);
  entity.SetDimension(core::DimensionName::Game);
  entity.AddOrReplace(std::make_shared<core::TypeComponent>(core::TypeAlias::Hero));
  entity.AddOrReplace(std::make_shared<core::BlueprintComponent>("Hero"));
  entity.AddOrReplace(std::make_shared<core::InitializedComponent>());
  auto lock = std::make_shared<core::LockComponent>();
  lock->lockSource = core::EntityId(10001, core::DimensionName::Game);
  entity.AddOrReplace(lock);
  entity.AddOrReplace(std::make_shared<core::VersionComponent>(1, 2, 3));
  auto references = std::make_shared<core::MultiReferencesComponent>();
  references->GetOrAdd(core::TypeAlias::Owner)->Add(core::EntityId(10002, core::DimensionName::Game));
  entity.AddOrReplace(references);

  const auto bytes = core::BinarySerializerRuntime::GetBytes({&entity});
  const auto loaded = core::BinarySerializerRuntime::LoadFromBytes<core::Entity>(bytes);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Type(), core::TypeAlias::Hero);
  // Type, blueprint, initialized, lock, version and references: one for each component added
  // above.
  EXPECT_EQ(loaded->Components().Size(), 6);
  EXPECT_TRUE(loaded->Get<core::InitializedComponent>()->firstTimeInitialization);
  // Writing the loaded entity again must give the same bytes. That covers what is not checked one
  // by one, such as the lock source 10001, the version 1, 2, 3 and the owner 10002.
  EXPECT_EQ(core::BinarySerializerRuntime::GetBytes({loaded.get()}), bytes);
}

// The aliases that classes of the program declare, read from the sources: a class that declares one
// but was never registered could be written yet never read back. Class templates are skipped: each
// instance is a class of its own, and none of them is saved or built by alias.
std::vector<std::string> DeclaredAliases() {
  const std::filesystem::path root = std::filesystem::path(LIFESIM_DATA_DIR).parent_path();
  // Matches a declaration written on one line with exactly this spacing, with or without core::,
  // and captures the bare name. One laid out differently is not seen by the scan.
  const std::regex alias(R"(static constexpr (?:core::)?TypeAlias Alias = (?:core::)?TypeAlias::(\w+);)");
  std::vector<std::string> names;
  for (const char* layer : {"framework", "game"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / layer)) {
      if (file.path().extension() != ".h") continue;
      std::ifstream in(file.path());
      std::stringstream text;
      text << in.rdbuf();
      // Needs a name of its own: the regex iterators point into this string, and a temporary would
      // be gone before the loop ran.
      const std::string source = text.str();
      for (auto it = std::sregex_iterator(source.begin(), source.end(), alias); it != std::sregex_iterator(); ++it) {
        const std::string before = source.substr(0, static_cast<std::size_t>(it->position()));
        // Looks backwards for the nearest class that starts in the first column, so indented
        // classes are passed over.
        const std::size_t classStart = before.rfind("\nclass ");
        const std::size_t templateStart = before.rfind("\ntemplate");
        // True when the line directly above the class starts with template. In "\ntemplate <class
        // T>\nclass Box" the first line break after the template's own is at 19, which is also
        // classStart. A template further up has its line break earlier, so the two differ and the
        // class counts as an ordinary one.
        const bool inTemplate = templateStart != std::string::npos && classStart != std::string::npos &&
                                classStart > templateStart && before.find('\n', templateStart + 1) == classStart;
        if (!inTemplate) names.push_back((*it)[1]);
      }
    }
  }
  return names;
}

TEST(AppTypesTest, EveryClassDeclaringAnAliasIsRegistered) {
  const std::vector<std::string> declared = DeclaredAliases();
  // The scan itself works: the foundation's and the services' own classes are found.
  EXPECT_NE(std::find(declared.begin(), declared.end(), "SerializationContext"), declared.end());
  // Without these two finds, a wrong root or pattern could give an empty list, and the loop below
  // would pass without checking anything.
  EXPECT_NE(std::find(declared.begin(), declared.end(), "VersionsController"), declared.end());
  for (const std::string& name : declared) {
    const auto alias = core::TypeAliasFromName(name);
    // Stops the test, because the next line reads the optional. A missing registration only fails
    // its own name, so one run lists them all.
    ASSERT_TRUE(alias.has_value()) << name;
    EXPECT_NE(core::TypeUtilities::GetTypeForAlias(*alias), nullptr) << name << " declares an alias but is not registered";
  }
}

}  // namespace
}  // namespace project
