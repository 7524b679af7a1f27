/*
 * Forwards the building calls on a sequence handle to the core behind it. Each call locks the
 * handle, does nothing if the core is gone, and returns the handle so that calls can be chained.
 * The rules on what may be added, and when, are kept by the core.
 */
#include "tween/sequence.h"

#include "tween/manager.h"
#include "tween/sequence_core.h"

namespace tween {

namespace {

using detail::HandleAccess;
using detail::SequenceCore;

// The static cast relies on a Sequence handle being made around a SequenceCore, as NewSequence
// does. A null pointer stays null through the cast.
std::shared_ptr<SequenceCore> Lock(const Sequence& sequence) {
    return std::static_pointer_cast<SequenceCore>(HandleAccess::Lock(sequence));
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    // A dead tween locks to null, which the core reports and refuses.
    if (auto core = Lock(*this)) core->Append(HandleAccess::Lock(tween));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto core = Lock(*this)) core->Join(HandleAccess::Lock(tween));
    return *this;
}

Sequence Sequence::Insert(float atTime, const Tween& tween) const {
    if (auto core = Lock(*this)) core->Insert(atTime, HandleAccess::Lock(tween));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto core = Lock(*this)) core->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (auto core = Lock(*this)) core->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (auto core = Lock(*this)) core->AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, Callback callback) const {
    if (auto core = Lock(*this)) core->InsertCallback(atTime, std::move(callback));
    return *this;
}

Sequence::operator Tween() const {
    return HandleAccess::Make<Tween>(core_.lock());
}

Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    // Handles refer to the core weakly, so the manager has to take it before this function's own
    // pointer goes.
    detail::Manager::Get().Add(core);
    return HandleAccess::Make<Sequence>(core);
}

}  // namespace tween
