/*
 * Blends the sources' world poses into one, turns it into the parent's space and mixes it with the
 * rest pose. The accessors only edit the stored entries and weights; LateUpdate reads them afresh
 * and writes the transform's local pose. Indexed calls pass through ValidIndex first, which logs a
 * bad index, and the caller then returns a default value or changes nothing.
 */
#include "physics/parent_constraint.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

void ParentConstraint::SetWeight(float weight) {
    // NaN or infinity keeps the previous weight; a finite 1.5 is stored as 1.
    if (!std::isfinite(weight)) return;
    weight_ = Mathf::Clamp01(weight);
}

bool ParentConstraint::ValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < sourceCount()) return true;
    Log::ErrorF("ParentConstraint.{} on '{}': no source at index {} (there are {})", operation,
                name(), index, sourceCount());
    return false;
}

int ParentConstraint::AddSource(const ConstraintSource& source) {
    sources_.push_back({source, Vector3::zero(), Vector3::zero()});
    return sourceCount() - 1;
}

void ParentConstraint::RemoveSource(int index) {
    if (!ValidIndex(index, "RemoveSource")) return;
    // Later sources move down by one, so indexes above the removed one that a caller still holds
    // are out of date.
    sources_.erase(sources_.begin() + index);
}

ConstraintSource ParentConstraint::GetSource(int index) const {
    if (!ValidIndex(index, "GetSource")) return {};
    return sources_[static_cast<size_t>(index)].source;
}

void ParentConstraint::SetSource(int index, const ConstraintSource& source) {
    if (!ValidIndex(index, "SetSource")) return;
    sources_[static_cast<size_t>(index)].source = source;
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const {
    if (!ValidIndex(index, "GetTranslationOffset")) return {};
    return sources_[static_cast<size_t>(index)].translationOffset;
}

void ParentConstraint::SetTranslationOffset(int index, Vector3 offset) {
    if (!ValidIndex(index, "SetTranslationOffset")) return;
    sources_[static_cast<size_t>(index)].translationOffset = offset;
}

Vector3 ParentConstraint::GetRotationOffset(int index) const {
    if (!ValidIndex(index, "GetRotationOffset")) return {};
    return sources_[static_cast<size_t>(index)].rotationOffset;
}

void ParentConstraint::SetRotationOffset(int index, Vector3 eulers) {
    if (!ValidIndex(index, "SetRotationOffset")) return;
    sources_[static_cast<size_t>(index)].rotationOffset = eulers;
}

void ParentConstraint::LateUpdate() {
    if (!constraintActive_) return;
    Transform* self = transform();
    Vector3 restPosition = translationAtRest_;
    Quaternion restRotation = Quaternion::Euler(rotationAtRest_);

    // The sources' poses with their offsets, averaged by weight.
    float total = 0;
    Vector3 position;
    Quaternion first;
    float qx = 0, qy = 0, qz = 0, qw = 0;
    for (const Entry& e : sources_) {
        Transform* source = e.source.sourceTransform.get();
        // Written as a negated test so that a NaN weight is skipped along with zero and negative
        // ones.
        if (!source || !(e.source.weight > 0)) continue;
        Vector3 p = source->TransformPoint(e.translationOffset);
        Quaternion q = source->rotation() * Quaternion::Euler(e.rotationOffset);
        if (total == 0) first = q;
        // q and -q are the same rotation, but opposite signs would cancel in the sum, so each is
        // brought to the first one's side.
        if (Quaternion::Dot(first, q) < 0) q = Quaternion(-q.x, -q.y, -q.z, -q.w);
        float w = e.source.weight;
        position += p * w;
        qx += q.x * w;
        qy += q.y * w;
        qz += q.z * w;
        qw += q.w * w;
        total += w;
    }
    Vector3 localPosition = restPosition;
    Quaternion localRotation = restRotation;
    if (total > 0) {
        // Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3. The quaternion sum needs no
        // division, since normalizing removes the scale.
        position = position / total;
        Quaternion rotation = Quaternion(qx, qy, qz, qw).normalized();
        Transform* parent = self->parent();
        // The rest pose is local, so the blended world pose must become local too before the two
        // are mixed; without a parent they are the same space.
        localPosition = parent ? parent->InverseTransformPoint(position) : position;
        localRotation = parent ? Quaternion::Inverse(parent->rotation()) * rotation : rotation;
    }
    self->SetLocalPosition(Vector3::Lerp(restPosition, localPosition, weight_));
    self->SetLocalRotation(Quaternion::Slerp(restRotation, localRotation, weight_));
}

}  // namespace engine
