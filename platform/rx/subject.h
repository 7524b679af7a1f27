#pragma once
// A source that pushes values to its subscribers, in subscription order.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "rx/disposable.h"
#include "rx/observable.h"

namespace rx {

namespace detail {

template <class T>
class SubjectCore {
  public:
    void Add(std::shared_ptr<Link> link, std::function<void(const T&)> handler) {
        Compact();
        if (link->live())
            entries_.push_back(std::make_shared<Entry>(Entry{std::move(link), std::move(handler)}));
    }
    // Subscribers added while pushing wait for the next value; disposed ones are skipped.
    void Push(const T& value) {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->link->live()) e->handler(value);
        Compact();
    }
    bool HasObservers() const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [](const auto& e) { return e->link->live(); });
    }

  private:
    struct Entry {
        std::shared_ptr<Link> link;
        std::function<void(const T&)> handler;
    };
    void Compact() {
        std::erase_if(entries_, [](const auto& e) { return !e->link->live(); });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace detail

template <class T>
class Subject {
  public:
    Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) const {
        auto core = core_;  // a subscriber may destroy the subject
        core->Push(value);
    }
    bool HasObservers() const { return core_->HasObservers(); }

    // Subscriptions made through it after the subject is gone are disposed at once.
    Observable<T> AsObservable() const {
        std::weak_ptr<detail::SubjectCore<T>> weak = core_;
        return Observable<T>([weak](const std::shared_ptr<detail::Link>& link,
                                    typename Observable<T>::Handler onNext) {
            if (auto core = weak.lock())
                core->Add(link, std::move(onNext));
            else
                link->disposed = true;
        });
    }

  private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace rx
