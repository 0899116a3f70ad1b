/*
 * Computes the filtered colour of an image and finds the effect that applies to an object. Apply
 * filters a single colour and blends the result with the original by the factor. On screens out
 * effects that would change nothing, so its callers can take null to mean no filter.
 */
#include "platform/ui/ImageEffect.h"

#include <algorithm>
#include <array>

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/EnumNames.h"

namespace platform {

namespace {

constexpr std::array<EnumName<EffectMode>, 4> ModeNames{{{EffectMode::None, "None"},
                                                         {EffectMode::Grayscale, "Grayscale"},
                                                         {EffectMode::Sepia, "Sepia"},
                                                         {EffectMode::Nega, "Nega"}}};

// Own 0.2, filtered 0.6 and factor 0.5 give 0.4; the clamp catches filtered values above 1.
float Mix(float own, float filtered, float factor) { return std::clamp(own + (filtered - own) * factor, 0.0f, 1.0f); }

}  // namespace

void to_json(nlohmann::json& json, const EffectMode& mode) { WriteEnumName<EffectMode>(json, mode, ModeNames); }
void from_json(const nlohmann::json& json, EffectMode& mode) { ReadEnumName<EffectMode>(json, mode, ModeNames, "effect mode"); }

Color ImageEffect::Apply(const Color& color, EffectMode mode, float factor) {
  Color filtered = color;
  const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  switch (mode) {
    case EffectMode::None: return color;
    case EffectMode::Grayscale: filtered = {luminance, luminance, luminance, color.a}; break;
    // The red and green weights add up to more than 1: white gives a red of 1.351, which Mix
    // brings back to 1.
    case EffectMode::Sepia:
      filtered = {0.393f * color.r + 0.769f * color.g + 0.189f * color.b, 0.349f * color.r + 0.686f * color.g + 0.168f * color.b,
                  0.272f * color.r + 0.534f * color.g + 0.131f * color.b, color.a};
      break;
    case EffectMode::Nega: filtered = {1 - color.r, 1 - color.g, 1 - color.b, color.a}; break;
  }
  const float share = std::clamp(factor, 0.0f, 1.0f);
  return {Mix(color.r, filtered.r, share), Mix(color.g, filtered.g, share), Mix(color.b, filtered.b, share), color.a};
}

std::shared_ptr<const ImageEffect> ImageEffect::On(const SceneObject& object) {
  const auto effect = object.GetComponent<ImageEffect>();
  // A factor of 0 or less counts as no effect, in line with Apply, which clamps it to 0 and so
  // returns the own colour.
  if (!effect || !effect->Enabled() || effect->effectMode == EffectMode::None || effect->effectFactor <= 0) return nullptr;
  return effect;
}

void ImageEffect::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("effectMode", effectMode);
  visitor.Field("effectFactor", effectFactor);
}

}  // namespace platform
