/*
 * Logs the use of an undeclared signal for the bus's templates in the header.
 */
#include "di/signal_bus.h"

#include "engine/core/log.h"

namespace di {

void SignalBus::LogUndeclared(const char* action, const std::string& signal) {
    engine::Log::ErrorF("SignalBus: {} the undeclared signal {}", action, signal);
}

}  // namespace di
