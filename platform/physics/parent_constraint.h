#pragma once
// Makes its object follow the weighted sources as if it were their child: each source's pose with
// its offsets (in the source's space), blended by the source weights, then blended with the rest
// pose by the constraint's weight. Applied in LateUpdate.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

class ParentConstraint : public Component {
  public:
    bool constraintActive() const { return constraintActive_; }
    void SetConstraintActive(bool active) { constraintActive_ = active; }
    // 0 leaves the rest pose, 1 follows the sources fully.
    float weight() const { return weight_; }
    void SetWeight(float weight);
    // The local pose taken when the sources carry no weight (rotation in Euler degrees).
    Vector3 translationAtRest() const { return translationAtRest_; }
    void SetTranslationAtRest(Vector3 translation) { translationAtRest_ = translation; }
    Vector3 rotationAtRest() const { return rotationAtRest_; }
    void SetRotationAtRest(Vector3 eulers) { rotationAtRest_ = eulers; }

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    // Appends the source (with zero offsets); its index.
    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);

    // Per source: a position in the source's space and a rotation (Euler degrees) after its own.
    Vector3 GetTranslationOffset(int index) const;
    void SetTranslationOffset(int index, Vector3 offset);
    Vector3 GetRotationOffset(int index) const;
    void SetRotationOffset(int index, Vector3 eulers);

    void LateUpdate() override;

  private:
    struct Entry {
        ConstraintSource source;
        Vector3 translationOffset;
        Vector3 rotationOffset;
    };
    bool ValidIndex(int index, const char* operation) const;

    bool constraintActive_ = true;
    float weight_ = 1.0f;
    Vector3 translationAtRest_;
    Vector3 rotationAtRest_;
    std::vector<Entry> sources_;
};

}  // namespace engine
