/*
 * Supplies two designer-filled lists of scale transitions to the base class, which on a show or
 * hide decides what to interrupt and which one to play. The lists own their transitions by value,
 * and the base sees them as ITransition pointers built anew for each request. References inside
 * the transitions are reported under indexed names, such as "show[0].transform" for the first
 * entry.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/handlers/ScaleTransition.h"
#include "framework/ui/handlers/TransitionsShowHideHandler.h"
#include "platform/engine/objects/ITemplateReferences.h"

namespace core {

// Scales the element in and out. Designer fields: "show", "hide" (lists of scale transitions).
class ScaleShowHideHandler final : public TransitionsShowHideHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ScaleShowHideHandler>(*this); }

  std::vector<ScaleTransition> show;
  std::vector<ScaleTransition> hide;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    for (std::size_t i = 0; i < show.size(); ++i) show[i].VisitReferences(visitor, "show[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < hide.size(); ++i) hide[i].VisitReferences(visitor, "hide[" + std::to_string(i) + "]");
  }

 protected:
  std::vector<ITransition*> ShowHandlers() override { return Pointers(show); }
  std::vector<ITransition*> HideHandlers() override { return Pointers(hide); }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("show", show);
    visitor.Field("hide", hide);
  }

 private:
  // The pointers aim into the vector's own storage, so resizing the list invalidates them; use
  // them within the call and don't keep them.
  static std::vector<ITransition*> Pointers(std::vector<ScaleTransition>& transitions) {
    std::vector<ITransition*> pointers;
    for (auto& transition : transitions) pointers.push_back(&transition);
    return pointers;
  }
};

}  // namespace core
