/*
 * Keeps templates in one process-wide map by name, shared with whoever looks them up.
 */
#include "engine/core/template.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, TemplateRef>& Registry() {
    static std::map<std::string, TemplateRef> registry;
    return registry;
}
}  // namespace

void Templates::Register(TemplateRef t) {
    // A null template is ignored, and a repeated name replaces the earlier entry.
    if (t) Registry()[t->name] = std::move(t);
}

TemplateRef Templates::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void Templates::Clear() {
    Registry().clear();
}

}  // namespace engine
