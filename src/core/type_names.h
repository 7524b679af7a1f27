#pragma once
// Type names as the framework prints them: "Lumoworks.LevelSystem.LevelService" and
// "LevelService".

#include <string>

#include "engine/core/object.h"

namespace Lumoworks {

std::string DottedName(const std::string& cppName);
std::string ShortName(const std::string& cppName);

template <class T>
std::string FullTypeName() {
    return DottedName(engine::TypeName<T>());
}

template <class T>
std::string ShortTypeName() {
    return ShortName(engine::TypeName<T>());
}

}  // namespace Lumoworks
