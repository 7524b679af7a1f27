#pragma once
// Waiting for several tasks at once.

#include <exception>
#include <vector>

#include "tasks/task.h"

namespace tasks {

namespace detail {

// Waits for the task; its fault, if it is the first, is kept for later.
template <class T>
Task<> Settle(Task<T>& task, std::exception_ptr& first) {
    try {
        co_await task;
    } catch (...) {
        if (!first) first = std::current_exception();
    }
}

}  // namespace detail

// Ends when every task has ended; the first fault (in list order) is rethrown.
inline Task<> WhenAll(std::vector<Task<>> all) {
    std::exception_ptr first;
    for (auto& t : all)
        co_await detail::Settle(t, first);
    if (first) std::rethrow_exception(first);
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> all) {
    std::exception_ptr first;
    std::vector<T> results;
    results.reserve(all.size());
    for (auto& t : all) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

template <class... Ts>
Task<> WhenAll(Task<Ts>... all) {
    std::exception_ptr first;
    (co_await detail::Settle(all, first), ...);
    if (first) std::rethrow_exception(first);
}

}  // namespace tasks
