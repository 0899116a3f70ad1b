#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace project::testing {

// The one-line texts of a screen's tree that are wider or taller than their rectangles, by path and text.
inline std::vector<std::string> ClippedTexts(const std::shared_ptr<core::UIElement>& screen) {
  std::vector<std::string> clipped;
  for (const auto& text : screen->GetSceneObject()->GetComponentsInChildren<platform::Text>()) {
    if (text->wrap || text->GetText().empty()) continue;
    const auto rect = text->GetSceneObject()->GetComponent<platform::RectTransform>();
    if (text->PreferredWidth() > rect->Size().x + 0.5f || text->PreferredHeight() > rect->Size().y + 0.5f)
      clipped.push_back(platform::SceneObjectPath::Of(*text->GetSceneObject()) + " \"" + text->GetText() + "\"");
  }
  return clipped;
}

}  // namespace project::testing
