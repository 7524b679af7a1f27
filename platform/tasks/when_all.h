#pragma once
// Waiting for several tasks at once.

#include <vector>

#include "tasks/task.h"

namespace tasks {

// Ends when every task has ended; the first fault (in list order) is rethrown.
inline Task<> WhenAll(std::vector<Task<>> all) {
    for (auto& t : all)
        co_await t;
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> all) {
    std::vector<T> results;
    results.reserve(all.size());
    for (auto& t : all)
        results.push_back(co_await t);
    co_return results;
}

template <class... Ts>
Task<> WhenAll(Task<Ts>... all) {
    (co_await all, ...);
}

}  // namespace tasks
