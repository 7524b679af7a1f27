#pragma once
// Random picks, neighbour walks, shuffles and small aggregates over sequences.
//
// Every draw comes from the engine's one global generator: an integer range [min, max) excludes
// max, a float range [min, max] includes both ends. Where nothing can be picked the result is the
// element type's default: null for pointers, the zero vector, the colour (0, 0, 0, 0).

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Lumoworks::IEnumerableExtensions {

namespace detail {

template <class T>
T DefaultOf() {
    if constexpr (std::is_same_v<T, engine::Color>)
        return engine::Color::clear();
    else
        return T{};
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T, class Predicate>
std::vector<T> Where(const std::vector<T>& list, Predicate& predicate) {
    std::vector<T> kept;
    for (const T& item : list)
        if (predicate(item)) kept.push_back(item);
    return kept;
}

// The element at a uniformly drawn position; the default (and no draw) when there is none.
template <class T>
T PickUniform(const std::vector<T>& items) {
    if (items.empty()) return DefaultOf<T>();
    return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

}  // namespace detail

// The elements for which the predicate holds (all of them without one), then one at a uniformly
// drawn position; the default when nothing is left.
template <class T, class Predicate>
T GetRandom(const std::vector<T>& list, Predicate predicate) {
    return detail::PickUniform(detail::Where(list, predicate));
}

template <class T>
T GetRandom(const std::vector<T>& list) {
    return detail::PickUniform(list);
}

// Up to `trials` draws, stopping at the first that is not in selectedList; the last draw
// otherwise (which may then be in selectedList).
template <class T>
T GetRandomDistinct(const std::vector<T>& list, const std::vector<T>& selectedList, int trials) {
    T drawn = detail::DefaultOf<T>();
    if (list.empty()) return drawn;
    for (int i = 0; i < trials; ++i) {
        drawn = GetRandom(list);
        if (!detail::Contains(selectedList, drawn)) break;
    }
    return drawn;
}

// The position of the first element equal to a uniformly drawn passing element; -1 when no
// element passes.
template <class T, class Predicate>
int GetRandomIndex(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> kept = detail::Where(list, predicate);
    if (kept.empty()) return -1;
    T drawn = detail::PickUniform(kept);
    return static_cast<int>(std::find(list.begin(), list.end(), drawn) - list.begin());
}

// With S the sum of the weights, draws r in [0, S] and returns the first position whose running
// sum reaches r: the first element wins with (w0 + 1) / (S + 1), any other with wi / (S + 1).
// -1 for no weights, or when no running sum reaches r (only with negative weights).
inline int GetPriorityRandomIndex(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    int64_t sum = 0;
    for (int w : weights)
        sum += w;
    // The draw's bound cannot pass the generator's integer range.
    int upper = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX - 1)) + 1;
    int r = engine::Random::Range(0, upper);
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

// The element at GetPriorityRandomIndex of the weights the predicate gives each element.
template <class T, class PriorityPredicate>
T GetRandomPriority(const std::vector<T>& list, PriorityPredicate priorityPredicate) {
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const T& item : list)
        weights.push_back(priorityPredicate(item));
    int index = GetPriorityRandomIndex(weights);
    return index < 0 ? detail::DefaultOf<T>() : list[static_cast<size_t>(index)];
}

// The same over the elements that pass selectPredicate.
template <class T, class SelectPredicate, class PriorityPredicate>
T GetRandomPriority(const std::vector<T>& list, SelectPredicate selectPredicate,
                    PriorityPredicate priorityPredicate) {
    return GetRandomPriority(detail::Where(list, selectPredicate), priorityPredicate);
}

// The element after the first one equal to current; with loop, the first element when current
// is the last. The default when there is none.
template <class T>
T GetNext(const std::vector<T>& source, const T& current, bool loop) {
    if (source.empty()) return detail::DefaultOf<T>();
    if (loop && source.back() == current) return source.front();
    auto it = std::find(source.begin(), source.end(), current);
    if (it == source.end() || it + 1 == source.end()) return detail::DefaultOf<T>();
    return *(it + 1);
}

// The element before the first one equal to current (the last element when current is absent);
// with loop, the last element when current is the first. The default when there is none.
template <class T>
T GetPrevious(const std::vector<T>& source, const T& current, bool loop) {
    if (source.empty()) return detail::DefaultOf<T>();
    if (loop && source.front() == current) return source.back();
    auto it = std::find(source.begin(), source.end(), current);
    if (it == source.begin()) return detail::DefaultOf<T>();
    return *(it - 1);
}

// A new list of the first occurrence of each element, in order.
template <class T>
std::vector<T> RemoveDuplicates(const std::vector<T>& list) {
    std::vector<T> unique;
    for (const T& item : list)
        if (!detail::Contains(unique, item)) unique.push_back(item);
    return unique;
}

// In place: while n > 1, j is drawn from [0, n), n decreases and the elements at j and n swap.
// Every order is equally likely; a list of fewer than two elements draws nothing.
template <class T>
void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int j = engine::Random::Range(0, n);
        --n;
        std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(n)]);
    }
}

// The last n elements; all of them when there are fewer, none when n <= 0.
template <class T>
std::vector<T> TakeLast(const std::vector<T>& source, int n) {
    if (n <= 0) return {};
    size_t count = std::min(source.size(), static_cast<size_t>(n));
    return std::vector<T>(source.end() - static_cast<std::ptrdiff_t>(count), source.end());
}

// The sum in 32-bit floating point over the count; 0 for an empty sequence.
template <class Number>
requires std::is_same_v<Number, int> || std::is_same_v<Number, float>
float Average(const std::vector<Number>& values) {
    if (values.empty()) return 0.0f;
    float sum = 0.0f;
    for (Number v : values)
        sum += static_cast<float>(v);
    return sum / static_cast<float>(values.size());
}

// `length` uniform floats in [minVal, maxVal].
inline std::vector<float> RandomFloatIEnumerable(int length, float minVal, float maxVal) {
    std::vector<float> values;
    for (int i = 0; i < length; ++i)
        values.push_back(engine::Random::Range(minVal, maxVal));
    return values;
}

// `length` uniform integers in [minVal, maxVal).
inline std::vector<int> RandomIntIEnumerable(int length, int minVal, int maxVal) {
    std::vector<int> values;
    for (int i = 0; i < length; ++i)
        values.push_back(engine::Random::Range(minVal, maxVal));
    return values;
}

}  // namespace Lumoworks::IEnumerableExtensions
