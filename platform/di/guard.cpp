/*
 * Runs the given code behind a catch-all, so a caller such as SceneContext::Run can go on after a
 * throw.
 */
#include "di/guard.h"

#include <exception>

#include "engine/core/log.h"

namespace di::detail {

bool Guarded(std::string_view what, const std::function<void()>& code) {
    try {
        code();
        return true;
    } catch (const std::exception& e) {
        engine::Log::ErrorF("{} failed: {}", what, e.what());
    } catch (...) {
        engine::Log::ErrorF("{} failed", what);
    }
    return false;
}

}  // namespace di::detail
