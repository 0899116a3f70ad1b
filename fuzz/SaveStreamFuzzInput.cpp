/*
 * Loads a meta entity and a dimension from the bytes in memory, initializes the main controllers,
 * saves, and checks that the result is stable when loaded and saved again. The reloaded dimension
 * is then split by type to check the filtered copies. Refusals are tolerated on the first read,
 * when a single entity is initialized, and in one case of saving; after that an exception is a
 * failure. Type registration happens once per process, while the dimension sources are set and
 * cleared for each input.
 */
#include "fuzz/SaveStreamFuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityTypes.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/dimensions/EntityManager.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "fuzz/SaveStreamFuzzControllers.h"
#include "platform/core/Log.h"

namespace fuzzing {

namespace {

using Bytes = std::vector<std::uint8_t>;

// These are the controllers that a recorded alias can be turned back into, so a new fuzz
// controller needs a line here as well as its class.
void RegisterFuzzTypes(core::TypeRegistry& registry) {
  registry.Add<HeroController>();
  registry.Add<NpcController>();
  registry.Add<MoneyController>();
  registry.Add<PetsController>();
}

// The static's initializer runs on the first call only, so the registrar is added once however
// many inputs follow. It has to run before the first load, which needs the types.
void Prepare() {
  static const bool prepared = [] {
    core::UseEntityTypes();
    core::TypeUtilities::AddRegistrar(&RegisterFuzzTypes);
    platform::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)prepared;
}

// Every world answers the loaded dimension, so each entity finds its bindings whatever name it carries.
class LoadedWorlds {
 public:
  explicit LoadedWorlds(const std::shared_ptr<core::Dimension>& dimension) {
    // Each source holds its own shared pointer, so the dimension stays alive until the sources are
    // cleared.
    for (const auto name : {core::DimensionName::Application, core::DimensionName::AppTemp, core::DimensionName::Game,
                            core::DimensionName::GameTemp})
      core::DimensionsUtility::SetSource(name, [dimension] { return dimension; });
    core::Dimension::SetCurrent(dimension);
  }
  // Without this the sources would carry one input's dimension over into the next.
  ~LoadedWorlds() {
    core::DimensionsUtility::ClearSources();
    core::Dimension::SetCurrent(nullptr);
  }
  // A copy's destructor would clear the sources while the first object still relied on them.
  LoadedWorlds(const LoadedWorlds&) = delete;
  LoadedWorlds& operator=(const LoadedWorlds&) = delete;
};

// Type by type, each entity's main controller on the loaded path; a refused entity does not stop the rest.
void InitializeMainControllers(core::Dimension& dimension) {
  for (const core::TypeAlias type : dimension.Entities().AllEntityTypes()) {
    for (const auto& entity : dimension.GetEntitiesByType(type)) {
      // The try sits inside the inner loop, so a throw costs only this entity's initialization.
      try {
        if (const auto main = core::EntityBindingsUtility::MainController(*entity)) main->Initialize();
      } catch (const std::exception&) {
      }
    }
  }
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "save stream harness: %s\n", what);
  std::abort();
}

// The filtered copies of the first type split the entities between them, keeping the counter.
void CheckFilteredCopies(const core::Dimension& dimension) {
  const auto types = dimension.Entities().AllEntityTypes();
  if (types.empty()) return;
  // One type is enough to test both filters. With 5 entities, 2 of them of the first type, the
  // stripped copy must hold 2 and the excepted copy 3.
  const std::vector<core::TypeAlias> first{types.front()};
  const auto stripped = core::Dimension::StripToTypes(dimension, first);
  const auto excepted = core::Dimension::ExceptTypes(dimension, first);
  if (!stripped || !excepted) Fail("a filtered copy gave nothing");
  if (stripped->EntitiesCount() + excepted->EntitiesCount() != dimension.EntitiesCount())
    Fail("the filtered copies do not split the entities");
  if (stripped->EntitiesCount() != static_cast<int>(dimension.GetEntitiesByType(types.front()).size()))
    Fail("the stripped copy does not hold exactly the first type");
  // Checked on the excepted copy: it holds fewer entities but must carry the same counter as the
  // whole dimension.
  if (excepted->Entities().EntityIdCounter() != dimension.Entities().EntityIdCounter())
    Fail("a filtered copy lost the guid counter");
}

}  // namespace

void RunSaveStreamInput(std::span<const std::uint8_t> bytes) {
  Prepare();
  std::shared_ptr<core::Entity> meta;
  std::shared_ptr<core::Dimension> dimension;
  try {
    std::tie(meta, dimension) = core::BinarySerializerRuntime::LoadFromBytes<core::Entity, core::Dimension>(bytes);
  } catch (const std::exception&) {
    return;
  }

  // Declared outside the block so the bytes outlast the LoadedWorlds, which is gone before the
  // second read.
  Bytes saved;
  {
    LoadedWorlds worlds(dimension);
    InitializeMainControllers(*dimension);
    try {
      saved = core::BinarySerializerRuntime::GetBytes({meta.get(), dimension.get()});
    } catch (const std::exception&) {
      // A dimension whose name does not fit its byte cannot be saved: the only refusal of a read stream.
      if (static_cast<std::int32_t>(dimension->GetDimensionName()) <= 0xFF) Fail("a loaded save could not be saved");
      return;
    }
  }

  std::shared_ptr<core::Dimension> reloaded;
  try {
    auto [metaAgain, dimensionAgain] = core::BinarySerializerRuntime::LoadFromBytes<core::Entity, core::Dimension>(saved);
    // Compared with the first save and not with the input, since initializing the controllers may
    // change what is written. Fail aborts instead of throwing, so the catch below cannot turn a
    // mismatch into a read error.
    if (core::BinarySerializerRuntime::GetBytes({metaAgain.get(), dimensionAgain.get()}) != saved)
      Fail("a saved stream did not save back to itself");
    reloaded = dimensionAgain;
  } catch (const std::exception&) {
    Fail("a saved stream could not be read back");
  }
  // Works on the reloaded dimension, on which this harness has initialized no controllers.
  CheckFilteredCopies(*reloaded);
}

}  // namespace fuzzing
