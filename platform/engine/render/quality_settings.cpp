/*
 * Holds the quality levels and two indexes into them: the current level, and the level whose
 * expensive effects are in force. Both live in one QualityState taken from WorldContext, which
 * fills itself from the asset when constructed. Changes of level go through SetQualityLevel, which
 * clamps the index and raises the event. Set keeps the list from being empty, and the lookups by
 * index rely on that.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

#include "engine/core/world_context.h"
#include "engine/io/asset_reader.h"
#include "engine/io/resources.h"

namespace engine {

// A level of the asset.
void ReadFields(const AssetReader& reader, QualityLevel& level) {
    reader.Read("name", level.name);
    // The value is read into a copy, so one out of range leaves the level as it was: 1.5 warns and
    // the scale stays 1.
    float scale = level.resolutionScale;
    reader.Read("resolutionScale", scale);
    if (scale > 0 && scale <= 1)
        level.resolutionScale = scale;
    else
        reader.Warn("resolutionScale", "above 0 and at most 1");
    int samples = level.msaaSamples;
    reader.Read("msaaSamples", samples);
    if (samples >= 0)
        level.msaaSamples = samples;
    else
        reader.Warn("msaaSamples", "0 or more");
    // Taken without a range check, since a negative budget has a meaning of its own.
    reader.Read("particleBudget", level.particleBudget);
}

namespace {

const char* const kAsset = "QualitySettings";

struct QualityState {
    QualityState() {
        std::vector<QualityLevel> read;
        int defaultLevel = 0;
        if (auto document = Resources::LoadJson(kAsset)) {
            AssetReader reader(*document, kAsset);
            reader.Read("levels", read);
            reader.Read("defaultLevel", defaultLevel);
        }
        // When the asset is not found the list is still empty here, and Set puts in the "Default"
        // level.
        Set(std::move(read), defaultLevel);
    }

    void Set(std::vector<QualityLevel> list, int defaultLevel) {
        levels = list.empty() ? std::vector<QualityLevel>{{"Default"}} : std::move(list);
        // Must follow the new list, because Clamp measures it: with three levels, 7 becomes 2 and
        // -1 becomes 0.
        level = expensiveLevel = Clamp(defaultLevel);
    }
    // Needs at least one level; std::clamp is undefined when the upper bound is below the lower.
    int Clamp(int index) const { return std::clamp(index, 0, static_cast<int>(levels.size()) - 1); }

    std::vector<QualityLevel> levels;
    int level = 0;
    int expensiveLevel = 0;
    Event<int, int> changed;
};

QualityState& State() {
    return WorldContext::Get<QualityState>();
}

}  // namespace

const std::vector<QualityLevel>& QualitySettings::levels() {
    return State().levels;
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& level : levels())
        out.push_back(level.name);
    return out;
}

int QualitySettings::count() {
    return static_cast<int>(levels().size());
}

int QualitySettings::GetQualityLevel() {
    return State().level;
}

const QualityLevel& QualitySettings::current() {
    return State().levels[State().level];
}

const QualityLevel& QualitySettings::expensiveEffects() {
    return State().levels[State().expensiveLevel];
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    QualityState& s = State();
    const int previous = s.level;
    s.level = s.Clamp(index);
    // Done before the event, so listeners see both indexes up to date, and done even when the
    // level stays the same: setting the current level again with true brings the expensive effects
    // up to it without raising the event.
    if (applyExpensiveChanges) s.expensiveLevel = s.level;
    if (s.level != previous) s.changed.Invoke(previous, s.level);
}

void QualitySettings::IncreaseLevel(bool applyExpensiveChanges) {
    // Stepping past either end does not wrap; the clamp holds the level there and no event is
    // raised.
    SetQualityLevel(GetQualityLevel() + 1, applyExpensiveChanges);
}

void QualitySettings::DecreaseLevel(bool applyExpensiveChanges) {
    SetQualityLevel(GetQualityLevel() - 1, applyExpensiveChanges);
}

Event<int, int>& QualitySettings::activeQualityLevelChanged() {
    return State().changed;
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int defaultLevel) {
    // Raises no event, even if the current index changes. References got earlier from current() or
    // expensiveEffects() point into the old list and must not be used after this.
    State().Set(std::move(levels), defaultLevel);
}

}  // namespace engine
