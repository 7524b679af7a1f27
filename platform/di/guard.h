#pragma once
// Runs code the container calls into; a throw becomes a log line instead of crossing the API.

#include <functional>
#include <string_view>

namespace di::detail {

// False when the code threw (logged as "<what> failed: <message>").
bool Guarded(std::string_view what, const std::function<void()>& code);

}  // namespace di::detail
