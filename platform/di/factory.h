#pragma once
// Factories that make components on new copies of templates, injected before they wake. Bound
// with Container::BindFactory; a factory does not keep its container alive.

#include <memory>

#include "di/container.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace di {

namespace detail {

inline void LogContainerGone(const std::string& typeName) {
    engine::Log::ErrorF("Factory: the container of the {} factory is gone; nothing made", typeName);
}

}  // namespace detail

// Makes T on a new copy of the template it was bound with.
template <class T>
class ComponentFactory {
  public:
    ComponentFactory(std::weak_ptr<Container> container, engine::TemplateRef templ)
        : container_(std::move(container)), template_(std::move(templ)) {}
    virtual ~ComponentFactory() = default;

    // Null when the container is gone or the copy has no T (both logged).
    T* Create() const {
        auto container = container_.lock();
        if (!container) {
            detail::LogContainerGone(engine::TypeName<T>());
            return nullptr;
        }
        return container->template InstantiateTemplateForComponent<T>(template_);
    }

  private:
    std::weak_ptr<Container> container_;
    engine::TemplateRef template_;
};

// Makes T on a new copy of the template given at each call.
template <class T>
class TemplateFactory {
  public:
    explicit TemplateFactory(std::weak_ptr<Container> container)
        : container_(std::move(container)) {}
    virtual ~TemplateFactory() = default;

    // Null when the container is gone, the template is missing or its copy has no T (logged).
    T* Create(const engine::TemplateRef& templ) const {
        auto container = container_.lock();
        if (!container) {
            detail::LogContainerGone(engine::TypeName<T>());
            return nullptr;
        }
        return container->template InstantiateTemplateForComponent<T>(templ);
    }

  private:
    std::weak_ptr<Container> container_;
};

}  // namespace di
