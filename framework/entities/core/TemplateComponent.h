#pragma once

#include <memory>
#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// The scene-object template of a kind of entity. Read-only: it lives in the blueprint. In designer
// data the template is its location in the resources folder ("templates/Marker.json"), read when the
// blueprint is.
class TemplateComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TemplateComponent;
  static constexpr bool ReadOnly = true;
  static constexpr std::string_view Category = ComponentCategory::General;

  TemplateComponent() = default;
  explicit TemplateComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // The designers' field "template" (a C++ keyword, hence the longer name).
  std::shared_ptr<platform::SceneObject> templateObject;

 protected:
  // A location with no readable template is written to the error log with the data's origin.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::string location;
};

}  // namespace core
