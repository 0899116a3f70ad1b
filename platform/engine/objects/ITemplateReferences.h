#pragma once

#include <string_view>

#include "platform/engine/objects/SceneReference.h"

namespace platform {

// Walks the references of one component: the template reader checks and binds them, instancing
// moves them onto the copy.
class TemplateReferenceVisitor {
 public:
  virtual ~TemplateReferenceVisitor() = default;
  // A reference without which the component cannot work: a template that leaves it unset or names a
  // missing object fails to load.
  virtual void Required(std::string_view field, SceneReferenceBase& reference) = 0;
  // A reference that may be left unset; one that names a missing object is logged.
  virtual void Optional(std::string_view field, SceneReferenceBase& reference) = 0;
  // The file being read, for messages of other checks made at the same time; empty when copying.
  virtual std::string_view Origin() const { return {}; }
};

// A component that links to other objects of its tree.
class ITemplateReferences {
 public:
  virtual ~ITemplateReferences() = default;
  virtual void VisitReferences(TemplateReferenceVisitor& visitor) = 0;
};

}  // namespace platform
