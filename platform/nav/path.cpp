/*
 * Creates, resets and fails path requests, and measures a finished route.
 */
#include "nav/path.h"

namespace nav {

std::shared_ptr<Path> Path::Construct(engine::Vector3 start, engine::Vector3 end,
                                      OnPathDelegate callback) {
    auto p = std::make_shared<Path>();
    p->originalStartPoint = start;
    p->originalEndPoint = end;
    p->callback = std::move(callback);
    return p;
}

void Path::Renew(engine::Vector3 start, engine::Vector3 end) {
    originalStartPoint = start;
    originalEndPoint = end;
    // The tag mask and callback go back to their defaults too, so a reused path carries nothing
    // over from its last request.
    enabledTags = kAllTags;
    callback = nullptr;
    path.clear();
    vectorPath.clear();
    startNode = endNode = nullptr;
    startPoint = endPoint = {};
    error = false;
    errorLog.clear();
    state_ = PathState::Created;
}

float Path::GetTotalLength() const {
    float length = 0;
    // Fewer than two points give a length of 0.
    for (size_t i = 1; i < vectorPath.size(); ++i)
        length += engine::Vector3::Distance(vectorPath[i - 1], vectorPath[i]);
    return length;
}

void Path::FailWithError(std::string message) {
    // The state stays as it is: whoever ends the request must also set Returned.
    error = true;
    errorLog = std::move(message);
    path.clear();
    vectorPath.clear();
}

}  // namespace nav
