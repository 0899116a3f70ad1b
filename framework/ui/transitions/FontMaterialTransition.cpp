/*
 * Writes the state's material name straight into each text that can be found, at once and without
 * a tween; missing texts are skipped.
 */
#include "framework/ui/transitions/FontMaterialTransition.h"

namespace core {

void FontMaterialTransition::SetMaterial(const std::string& material) {
  for (const auto& reference : texts)
    if (const auto text = reference.Get()) text->fontMaterial = material;
}

void FontMaterialTransition::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  // The index goes into the name, so the second entry is reported as "texts[1]".
  for (std::size_t i = 0; i < texts.size(); ++i) visitor.Required("texts[" + std::to_string(i) + "]", texts[i]);
}

void FontMaterialTransition::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("normal", normal);
  visitor.Field("disabled", disabled);
  visitor.Field("texts", texts);
}

}  // namespace core
