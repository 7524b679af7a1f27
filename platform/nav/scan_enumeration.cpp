/*
 * Drives a GridScan one step per iteration, the first in begin() and the others through
 * operator++.
 */
#include "nav/scan_enumeration.h"

#include "nav/astar_path.h"

namespace nav {

ScanEnumeration::ScanEnumeration(AstarPath* astar) : astar_(astar) {
    if (astar) scan_.emplace(astar->gridGraph.BeginScan());
}

ScanEnumeration::iterator ScanEnumeration::begin() {
    if (!started_) {
        started_ = true;
        Advance();
    }
    return iterator(this);
}

void ScanEnumeration::Advance() {
    if (finished_) return;
    // Tested before stepping, so the progress of the last step is still handed out before the loop
    // ends.
    if (!astar_ || !scan_ || scan_->done()) {
        finished_ = true;
        return;
    }
    current_ = scan_->Step();
    if (scan_->done()) astar_->ApplyTagRegions();
}

}  // namespace nav
