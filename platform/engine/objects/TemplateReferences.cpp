/*
 * Binds the links between components of a template tree, then keeps them right when the tree is
 * nested or copied. VisitTree finds the components that declare references, and each of these
 * hands its references to a visitor that does the work of one pass. Resolve turns paths into
 * targets and Settle then clears the paths. Remap moves a copy's targets from the original tree to
 * the copy by position, so it needs no paths.
 */
#include "platform/engine/objects/TemplateReferences.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneObjectPath.h"

namespace platform {

namespace {

// Visits an object's components before its children's. The interface is looked up by cast, so
// components without references are passed over.
void VisitTree(const std::shared_ptr<SceneObject>& object, const std::function<void(SceneObject&, ITemplateReferences&, EngineComponent&)>& visit) {
  for (const auto& component : object->Components())
    if (auto* references = dynamic_cast<ITemplateReferences*>(component.get())) visit(*object, *references, *component);
  for (const auto& child : object->Children()) VisitTree(child, visit);
}

class Resolver final : public TemplateReferenceVisitor {
 public:
  Resolver(std::shared_ptr<SceneObject> root, std::string origin, std::string where)
      : root_(std::move(root)), origin_(std::move(origin)), where_(std::move(where)) {}

  void Required(std::string_view field, SceneReferenceBase& reference) override { Resolve(field, reference, true); }
  void Optional(std::string_view field, SceneReferenceBase& reference) override { Resolve(field, reference, false); }
  std::string_view Origin() const override { return origin_; }

 private:
  void Resolve(std::string_view field, SceneReferenceBase& reference, bool required) {
    if (reference.Path().empty()) {
      // An empty path is fine when the target is bound already, as in a nested part whose paths
      // Settle has cleared; its required references then pass without a second lookup.
      if (required && !reference.TargetObject())
        throw FormatException("The reference '" + std::string(field) + "' of " + where_ + " in " + origin_ +
                              " must name an object (a path from the template's root)");
      return;
    }
    const auto target = SceneObjectPath::Find(root_, reference.Path());
    // Finding the object is not enough: with "Icon#1", Bind fails when Icon carries only one
    // component of the kind, and the message then blames the kind, not the path.
    if (target && reference.Bind(target)) return;
    const std::string message = "The reference '" + std::string(field) + "' of " + where_ + " in " + origin_ +
                                " names '" + reference.Path() + "', " +
                                (target ? "which has no " + std::string(reference.KindName()) + " of the needed kind"
                                        : "which is not in the template");
    if (required) throw FormatException(message);
    Log::Error(message);
  }

  std::shared_ptr<SceneObject> root_;
  std::string origin_;
  std::string where_;
};

// The child indexes from the root down to the object, or nothing when it is outside the tree.
bool IndexPath(const SceneObject& root, const SceneObject& object, std::vector<std::size_t>& path) {
  if (&root == &object) return true;
  const auto parent = object.Parent();
  // The recursion fills in the parent's indexes first, so the path reads from the root: the first
  // child of the root's second child gives {1, 0}, and the root itself gives an empty path.
  // Running out of parents means the object lies in another tree.
  if (!parent || !IndexPath(root, *parent, path)) return false;
  const auto& siblings = parent->Children();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &object) {
      path.push_back(i);
      return true;
    }
  return false;
}

class Remapper final : public TemplateReferenceVisitor {
 public:
  Remapper(const SceneObject& originalRoot, std::shared_ptr<SceneObject> copyRoot)
      : originalRoot_(originalRoot), copyRoot_(std::move(copyRoot)) {}

  void Required(std::string_view, SceneReferenceBase& reference) override { Remap(reference); }
  void Optional(std::string_view, SceneReferenceBase& reference) override { Remap(reference); }

 private:
  void Remap(SceneReferenceBase& reference) {
    const auto target = reference.TargetObject();
    std::vector<std::size_t> path;
    if (!target || !IndexPath(originalRoot_, *target, path)) return;
    std::shared_ptr<SceneObject> mapped = copyRoot_;
    for (std::size_t index : path) mapped = index < mapped->Children().size() ? mapped->Children()[index] : nullptr;
    // Bind picks the component by the reference's own index, which Settle leaves in place, so a
    // link read as "Icon#1" lands on the second component of the copied Icon.
    if (mapped) reference.Bind(mapped);
  }

  const SceneObject& originalRoot_;
  std::shared_ptr<SceneObject> copyRoot_;
};

class Settler final : public TemplateReferenceVisitor {
 public:
  void Required(std::string_view, SceneReferenceBase& reference) override { reference.SetPath({}); }
  void Optional(std::string_view, SceneReferenceBase& reference) override { reference.SetPath({}); }
};

}  // namespace

void TemplateReferences::Resolve(const std::shared_ptr<SceneObject>& root, std::string_view origin) {
  VisitTree(root, [&](SceneObject& object, ITemplateReferences& references, EngineComponent& component) {
    // Made anew for each component, because the messages name the component's type and object.
    Resolver resolver(root, std::string(origin), DynamicTypeName(component) + " on '" + SceneObjectPath::Of(object) + "'");
    references.VisitReferences(resolver);
  });
}

void TemplateReferences::Settle(const std::shared_ptr<SceneObject>& root) {
  VisitTree(root, [](SceneObject&, ITemplateReferences& references, EngineComponent&) {
    Settler settler;
    references.VisitReferences(settler);
  });
}

void TemplateReferences::Remap(const SceneObject& originalRoot, const std::shared_ptr<SceneObject>& copyRoot) {
  VisitTree(copyRoot, [&](SceneObject&, ITemplateReferences& references, EngineComponent&) {
    Remapper remapper(originalRoot, copyRoot);
    references.VisitReferences(remapper);
  });
}

}  // namespace platform
