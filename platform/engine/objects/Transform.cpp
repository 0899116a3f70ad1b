/*
 * Derives world position, rotation and scale from local values by asking the parent's transform,
 * which asks its own parent, up to the root. Nothing is cached, so a moved parent shows at once in
 * its children. The world setters go the other way and store a local value worked out against the
 * present parent.
 */
#include "platform/engine/objects/Transform.h"

#include "platform/engine/objects/SceneObject.h"

namespace platform {

namespace {

Vector3 DivideBy(Vector3 value, Vector3 scale) {
  // A zero scale flattens an axis; the point is then put at the parent's origin on that axis.
  return {scale.x == 0 ? 0 : value.x / scale.x, scale.y == 0 ? 0 : value.y / scale.y,
          scale.z == 0 ? 0 : value.z / scale.z};
}

}  // namespace

Vector3 Transform::Position() const {
  const auto parent = owner_.Parent();
  return parent ? parent->GetTransform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  const auto parent = owner_.Parent();
  localPosition_ = parent ? parent->GetTransform().InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
  const auto parent = owner_.Parent();
  // Normalizing at each level keeps rounding errors from growing along a deep chain.
  return parent ? (parent->GetTransform().Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  const auto parent = owner_.Parent();
  localRotation_ = parent ? (parent->GetTransform().Rotation().Inverse() * rotation).Normalized() : rotation.Normalized();
}

Vector3 Transform::LossyScale() const {
  const auto parent = owner_.Parent();
  return parent ? Vector3::Scale(parent->GetTransform().LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  return Position() + Rotation() * Vector3::Scale(LossyScale(), localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  // Undoes TransformPoint in reverse order: with position 10, no rotation and scale 2, local 3
  // goes to 16, and 16 comes back as (16 - 10) / 2 = 3.
  return DivideBy(Rotation().Inverse() * (worldPoint - Position()), LossyScale());
}

void Transform::CopyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
}

}  // namespace platform
