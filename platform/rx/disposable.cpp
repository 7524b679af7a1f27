/*
 * Ends or checks a subscription through the Link that copies of a handle share.
 */
#include "rx/disposable.h"

namespace rx {

void Disposable::Dispose() {
    if (link_) link_->disposed = true;
}

bool Disposable::isDisposed() const {
    return !link_ || !link_->live();
}

}  // namespace rx
