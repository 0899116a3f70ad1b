/*
 * Works out how many pixels one canvas unit takes, either as a fixed factor or from the screen's
 * size relative to a reference resolution.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/math/VectorJson.h"
#include "platform/ui/EnumNames.h"

namespace platform {

namespace {

constexpr std::array<EnumName<CanvasScaleMode>, 2> ModeNames{{{CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                                                               {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}}};

}  // namespace

void to_json(nlohmann::json& json, const CanvasScaleMode& mode) { WriteEnumName<CanvasScaleMode>(json, mode, ModeNames); }
void from_json(const nlohmann::json& json, CanvasScaleMode& mode) {
  ReadEnumName<CanvasScaleMode>(json, mode, ModeNames, "canvas scale mode");
}

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
  // A reference side of zero or less cannot be divided by, so the fixed factor serves then too;
  // its floor keeps divisions by the scale finite.
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return std::max(scaleFactor, 0.0001f);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float widthLog = std::log2(std::max(screenWidth, 1.0f) / referenceResolution.x);
  const float heightLog = std::log2(std::max(screenHeight, 1.0f) / referenceResolution.y);
  // Blending logarithms weighs the ratios evenly: a 3200 x 600 screen against 800 x 600 has ratios
  // 4 and 1, logarithms 2 and 0, and a match of 0.5 gives 2, not 2.5.
  return std::exp2(widthLog + (heightLog - widthLog) * match);
}

void CanvasScaler::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("uiScaleMode", uiScaleMode);
  visitor.Field("scaleFactor", scaleFactor);
  visitor.Field("referenceResolution", referenceResolution);
  visitor.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace platform
