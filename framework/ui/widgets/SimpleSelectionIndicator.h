#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/widgets/SelectionIndicator.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"

namespace core {

// A row of dots, one per page, the selected one with its own picture; missing dots are copied from the
// dot template under the indicator's object, surplus ones switched off. Designer fields: "indicators"
// (paths), "indicatorTemplate" (a path to an inactive dot of the template), "inactive", "selected"
// (picture locations).
class SimpleSelectionIndicator final : public SelectionIndicator, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<SimpleSelectionIndicator>(*this);
  }

  std::vector<platform::SceneReference<platform::Image>> indicators;
  platform::SceneReference<platform::Image> indicatorTemplate;
  std::string inactive;
  std::string selected;

  void SetTotal(int total) override;
  void SetSelected(int index) override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
