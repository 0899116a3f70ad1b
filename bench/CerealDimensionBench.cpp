// The yardsticks of the save and load benchmarks: the dimension of DimensionSaveLoadBench.cpp written
// with cereal's binary archive, once as flat structs (the least any serializer can do) and once as
// entities holding polymorphic std::shared_ptr components of registered types, which is the same kind
// of work our stream does.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <cereal/archives/binary.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "bench/DimensionBenchShape.h"

namespace {

using bench_shape::EntityCount;

// ---- flat: one struct per entity ----

struct CerealEntity {
  // Defaults matter for the fields MakeCerealDimension leaves alone, such as unique, firstTime,
  // mode, testInt's neighbour refAlias and minimum: they are still written, as zero or false, so
  // they count in the size and in the time.
  std::int32_t guid = 0;
  std::uint8_t dimension = 0;
  bool unique = false;
  std::uint16_t type = 0;
  std::string blueprint;
  bool firstTime = false, involveSceneObject = false;
  std::uint8_t mode = 0;
  std::vector<std::uint16_t> controllers;
  std::int32_t lockGuid = 0;
  std::uint8_t lockDimension = 0;
  std::string testString;
  std::int32_t testInt = 0;
  std::uint16_t refAlias = 0;
  std::string interruption;
  std::int32_t current = 0, minimum = 0, maximum = 0;
  std::int64_t ticks = 0;
  float rate = 0;
  std::string name;
  std::int32_t visits = 0;

  // cereal calls this one member for both directions: an output archive writes the listed fields,
  // an input archive assigns them. The binary archive stores no field names, so the order of the
  // list is the format. A field that is added, moved or dropped changes the bytes and therefore
  // the measured work.
  template <class Archive>
  void serialize(Archive& archive) {
    archive(guid, dimension, unique, type, blueprint, firstTime, involveSceneObject, mode, controllers, lockGuid,
            lockDimension, testString, testInt, refAlias, interruption, current, minimum, maximum, ticks, rate, name,
            visits);
  }
};

// The vectors hold their elements by value, so a save writes a length and then each entity's
// fields in turn, with no type names and no pointer ids.
struct CerealDimension {
  std::uint8_t name = 0;
  std::int32_t counter = 0;
  std::vector<CerealEntity> entities;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(name, counter, entities);
  }
};

// Fills the flat yardstick with the same values that MakePolyDimension spreads over components. A
// value changed in one builder has to change in the other as well, or the two results stop
// describing the same data.
CerealDimension MakeCerealDimension() {
  CerealDimension dimension;
  dimension.name = 30;
  // One past the last guid: 500 entities take 10000 to 10499, so the counter is 10500.
  dimension.counter = 10000 + EntityCount;
  for (int i = 0; i < EntityCount; ++i) {
    CerealEntity entity;
    entity.guid = 10000 + i;
    entity.dimension = 30;
    entity.type = 1001;
    // Only 20 different names occur, repeating through the entities: entity 23 gets villager-3.
    entity.blueprint = "villager-" + std::to_string(i % 20);
    entity.controllers = {3009, 3002};
    // Integer division gives two neighbours the same lock source: entities 6 and 7 both get 10003.
    entity.lockGuid = 10000 + i / 2;
    entity.lockDimension = 30;
    entity.testString = "notes of villager " + std::to_string(i);
    entity.testInt = i;
    entity.interruption = "Resume";
    entity.current = i % 100;
    // Set by hand because the flat struct starts at 0, while PolyStat already starts at 100. The
    // same holds for rate below, which is 1 by default in PolyTime.
    entity.maximum = 100;
    entity.ticks = 637000000000000000LL + i;
    entity.rate = 1.0f;
    entity.name = "Villager Number " + std::to_string(i);
    entity.visits = i * 3;
    dimension.entities.push_back(std::move(entity));
  }
  return dimension;
}

// ---- polymorphic: entities of shared components, each found by its registered type ----

struct PolyComponent {
  // The virtual member makes the type polymorphic. cereal needs that to find the real class of an
  // object behind a std::shared_ptr<PolyComponent>.
  virtual ~PolyComponent() = default;
  // cereal writes a non-abstract base's own fields when an object is of the base class itself.
  template <class Archive>
  void serialize(Archive&) {}
};

// Each derived component carries one group of CerealEntity's fields. Its serialize hides the
// base's and does not call it, which loses nothing as the base has no fields.
struct PolyType final : PolyComponent {
  std::uint16_t alias = 0;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(alias);
  }
};

struct PolyBlueprint final : PolyComponent {
  std::string blueprint;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(blueprint);
  }
};

struct PolyInitialized final : PolyComponent {
  bool firstTime = false, involveSceneObject = false;
  std::uint8_t mode = 0;
  std::vector<std::uint16_t> controllers;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(firstTime, involveSceneObject, mode, controllers);
  }
};

struct PolyLock final : PolyComponent {
  std::int32_t guid = 0;
  std::uint8_t dimension = 0;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(guid, dimension);
  }
};

struct PolyTest final : PolyComponent {
  std::string text;
  std::int32_t number = 0;
  std::uint16_t refAlias = 0;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(text, number, refAlias);
  }
};

struct PolyInterruption final : PolyComponent {
  std::string context;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(context);
  }
};

struct PolyStat final : PolyComponent {
  // MakePolyDimension sets only current, so the range 0 to 100 written for every entity comes from
  // these defaults.
  std::int32_t current = 0, minimum = 0, maximum = 100;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(current, minimum, maximum);
  }
};

struct PolyTime final : PolyComponent {
  std::int64_t ticks = 0;
  float rate = 1.0f;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(ticks, rate);
  }
};

struct PolyName final : PolyComponent {
  std::string name;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(name);
  }
};

struct PolyCounter final : PolyComponent {
  std::int32_t visits = 0;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(visits);
  }
};

struct PolyEntity {
  std::int32_t guid = 0;
  std::uint8_t dimension = 0;
  bool unique = false;
  // For each pointer cereal writes which registered type it holds and an id of the object, then
  // the object's own fields. The type's name goes into the stream on its first use and a number
  // stands for it afterwards.
  std::vector<std::shared_ptr<PolyComponent>> components;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(guid, dimension, unique, components);
  }
};

struct PolyDimension {
  std::uint8_t name = 0;
  std::int32_t counter = 0;
  // PolyEntity has no virtual members, so these pointers take cereal's plain shared pointer path:
  // an object id and the data, without a type.
  std::vector<std::shared_ptr<PolyEntity>> entities;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(name, counter, entities);
  }
};

// Builds the same entities as MakeCerealDimension, with one heap object per entity and one per
// component. Fields not assigned here rely on the component defaults being equal to the flat
// values.
PolyDimension MakePolyDimension() {
  PolyDimension dimension;
  dimension.name = 30;
  dimension.counter = 10000 + EntityCount;
  for (int i = 0; i < EntityCount; ++i) {
    auto entity = std::make_shared<PolyEntity>();
    entity->guid = 10000 + i;
    entity->dimension = 30;
    // Every entity gets component objects of its own. cereal writes an object reached through
    // several shared pointers only once per archive, so sharing one among entities would shrink
    // the work being measured.
    auto type = std::make_shared<PolyType>();
    type->alias = 1001;
    auto blueprint = std::make_shared<PolyBlueprint>();
    blueprint->blueprint = "villager-" + std::to_string(i % 20);
    auto initialized = std::make_shared<PolyInitialized>();
    initialized->controllers = {3009, 3002};
    auto lock = std::make_shared<PolyLock>();
    lock->guid = 10000 + i / 2;
    lock->dimension = 30;
    auto test = std::make_shared<PolyTest>();
    test->text = "notes of villager " + std::to_string(i);
    test->number = i;
    auto interruption = std::make_shared<PolyInterruption>();
    interruption->context = "Resume";
    auto stat = std::make_shared<PolyStat>();
    stat->current = i % 100;
    auto time = std::make_shared<PolyTime>();
    time->ticks = 637000000000000000LL + i;
    auto name = std::make_shared<PolyName>();
    name->name = "Villager Number " + std::to_string(i);
    auto counter = std::make_shared<PolyCounter>();
    counter->visits = i * 3;
    // The order of this list is the order in which the components are written. Its length has to
    // stay equal to ComponentsPerEntity, which is ten.
    entity->components = {type, blueprint, initialized, lock, test, interruption, stat, time, name, counter};
    dimension.entities.push_back(std::move(entity));
  }
  return dimension;
}

// Serves the measured save and also prepares the input of the load benchmark, so both work on the
// same bytes.
template <class Data>
std::string CerealBytes(const Data& data) {
  std::ostringstream stream;
  {
    // The inner scope ends the archive before the text is taken: cereal promises complete output
    // only once the archive is destroyed.
    cereal::BinaryOutputArchive archive(stream);
    archive(data);
  }
  // This copies the stream's buffer into a new string, and the copy is part of the measured save.
  return stream.str();
}

// Each call makes a new archive, because cereal keeps its table of seen pointers and type names
// per archive. With a reused one, later saves would write mere references to objects already
// written.
template <class Data>
[[gnu::noinline]] std::size_t CerealSaveOnce(const Data& data) {
  const std::string bytes = CerealBytes(data);
  benchmark::DoNotOptimize(bytes.data());
  return bytes.size();
}

// The loaded data is destroyed inside, as in LoadStreamOnce.
template <class Data>
[[gnu::noinline]] void CerealLoadOnce(const std::string& bytes) {
  // The stream takes its own copy of the bytes, so a load includes that copy too.
  std::istringstream stream(bytes);
  Data loaded;
  {
    cereal::BinaryInputArchive archive(stream);
    archive(loaded);
  }
  benchmark::DoNotOptimize(&loaded);
}

// The data is built by the caller before the loop starts, so only the saves are timed. The size is
// the same in each iteration, and the last one is reported.
template <class Data>
void CerealSave(benchmark::State& state, const Data& data) {
  std::size_t size = 0;
  for (auto _ : state) size = CerealSaveOnce(data);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["bytes"] = static_cast<double>(size);
}

template <class Data>
void CerealLoad(benchmark::State& state, const Data& data) {
  // Saved once outside the loop; the iterations only read it.
  const std::string bytes = CerealBytes(data);
  for (auto _ : state) CerealLoadOnce<Data>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The temporary dimension lives until the whole call returns, so the reference held by the
// template stays valid through all iterations.
void SaveDimensionWithCereal(benchmark::State& state) { CerealSave(state, MakeCerealDimension()); }
void LoadDimensionWithCereal(benchmark::State& state) { CerealLoad(state, MakeCerealDimension()); }
void SaveDimensionWithPolymorphicCereal(benchmark::State& state) { CerealSave(state, MakePolyDimension()); }
void LoadDimensionWithPolymorphicCereal(benchmark::State& state) { CerealLoad(state, MakePolyDimension()); }

BENCHMARK(SaveDimensionWithCereal)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadDimensionWithCereal)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveDimensionWithPolymorphicCereal)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadDimensionWithPolymorphicCereal)->Unit(benchmark::kMicrosecond);

}  // namespace

// The macros open cereal's own namespace and so must stand outside any other. A new component
// needs both lines: the first ties the type to its name for the archives included above, the
// second tells cereal how to cast between it and PolyComponent. No serialize here names its base
// through cereal, so the relation is not found by itself.
CEREAL_REGISTER_TYPE(PolyType)
CEREAL_REGISTER_TYPE(PolyBlueprint)
CEREAL_REGISTER_TYPE(PolyInitialized)
CEREAL_REGISTER_TYPE(PolyLock)
CEREAL_REGISTER_TYPE(PolyTest)
CEREAL_REGISTER_TYPE(PolyInterruption)
CEREAL_REGISTER_TYPE(PolyStat)
CEREAL_REGISTER_TYPE(PolyTime)
CEREAL_REGISTER_TYPE(PolyName)
CEREAL_REGISTER_TYPE(PolyCounter)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyType)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyBlueprint)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyInitialized)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyLock)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyTest)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyInterruption)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyStat)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyTime)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyName)
CEREAL_REGISTER_POLYMORPHIC_RELATION(PolyComponent, PolyCounter)
