#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/SceneObjectInitializationMode.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

// An entity's initialization record: whether the created path is still ahead, the further controllers
// recorded at run time (so a loaded entity gets them back) and how its scene object is set up.
// Saved as first-time flag, scene flag, mode byte, count byte, then each alias as u16.
class InitializedComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::InitializedComponent;
  static constexpr std::string_view Category = ComponentCategory::General;
  // The saved form keeps the number of recorded controllers in one byte.
  static constexpr std::size_t MaxSavedControllers = 255;

  InitializedComponent() = default;
  explicit InitializedComponent(BlankTag) : firstTimeInitialization(false) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  bool firstTimeInitialization = true;
  std::vector<TypeAlias> initializedControllers;
  bool involveSceneObject = false;
  SceneObjectInitializationMode mode = SceneObjectInitializationMode::Custom;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("firstTimeInitialization", firstTimeInitialization);
    visitor.Field("initializedControllers", initializedControllers);
    visitor.Field("involveSceneObject", involveSceneObject);
    visitor.Field("mode", mode);
  }
};

}  // namespace core
