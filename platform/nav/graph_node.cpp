/*
 * Keeps a node's tag within 0..31, the bits a 32-bit tag mask has.
 */
#include "nav/graph_node.h"

#include "engine/core/log.h"

namespace nav {

void GraphNode::SetTag(uint32_t tag) {
    if (tag > 31) {
        engine::Log::ErrorF("GraphNode: tag {} is outside 0..31; node {} keeps tag {}", tag, index_,
                            tag_);
        return;
    }
    tag_ = tag;
}

}  // namespace nav
