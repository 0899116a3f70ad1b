#pragma once

#include <string_view>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "game/life/records/DesignerRecord.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

// One step of a new creature's generation (its gender, race, names, stats ...), a designer record of
// one kind. The steps of a blueprint run once, in the designer's order, so a producer must come
// before its readers; the two declarations below are documentation the code never consults.
class GenerationStrategy : public platform::DataAsset, public DesignerRecord {
 public:
  static constexpr std::string_view FamilyName = "generation strategy";

  // The aliases of the components the step reads from the entity.
  virtual std::vector<core::TypeAlias> RequiredComponents() const { return {}; }
  virtual bool IsInvokerRequired() const { return false; }
  // The invoker is the entity that caused the creation, or nothing.
  void Generate(core::Entity& entity, const core::EntityPtr& invoker) { OnGenerate(entity, invoker); }

 protected:
  virtual void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) = 0;
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override { (void)visitor; }
};

}  // namespace project
