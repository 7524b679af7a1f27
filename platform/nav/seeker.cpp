/*
 * Sends path requests to the active path-finding system and passes the results on to the
 * callbacks. The seeker remembers one current request, and the wrapped callback compares against
 * it, so a replaced or cancelled request stays silent even if its result still arrives.
 */
#include "nav/seeker.h"

#include "engine/core/log.h"
#include "nav/astar_path.h"

namespace nav {

std::shared_ptr<Path> Seeker::StartPath(engine::Vector3 start, engine::Vector3 end,
                                        OnPathDelegate callback) {
    return StartPath(Path::Construct(start, end), std::move(callback));
}

std::shared_ptr<Path> Seeker::StartPath(const std::shared_ptr<Path>& path,
                                        OnPathDelegate callback) {
    if (!path) {
        engine::Log::Error("Seeker: StartPath was given no path");
        return path;
    }
    if (path->state() != PathState::Created) {
        engine::Log::Error("Seeker: this path was already started; construct a new one");
        return path;
    }
    // Must come before current_ is set, or it would cancel the new request.
    CancelCurrentPathRequest();
    current_ = path;
    path->enabledTags = traversableTags;
    // Nothing runs once the request was replaced or cancelled, or the seeker is gone.
    engine::LifeToken life = lifetime();
    // The path's own callback moves into the wrapper that takes its place.
    path->callback = [this, life, pathCallback = std::move(path->callback),
                      seekerCallback = std::move(callback)](const std::shared_ptr<Path>& p) {
        if (!life->alive || current_ != p) return;
        if (pathCallback) pathCallback(p);
        // Tested again because the first callback may have started another request or destroyed
        // the seeker.
        if (life->alive && current_ == p && seekerCallback) seekerCallback(p);
    };
    AstarPath* astar = AstarPath::active();
    if (!astar) {
        engine::Log::Error("Seeker: no path-finding system is enabled; the path fails");
        path->FailWithError("No path-finding system is enabled");
        // Set before the callback runs, so IsDone is already true inside it.
        path->SetState(PathState::Returned);
        path->callback(path);
        return path;
    }
    astar->StartPath(path);
    return path;
}

bool Seeker::IsDone() const {
    return !current_ || current_->IsDone();
}

void Seeker::CancelCurrentPathRequest() {
    // A finished path keeps its result; only an unfinished one is marked as failed.
    if (current_ && !current_->IsDone()) current_->FailWithError("Canceled by the seeker");
    current_.reset();
}

}  // namespace nav
