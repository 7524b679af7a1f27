#pragma once
// The store that the save loop writes: version v holds "version" = v and, for each key, a value
// made from v and the key, so that one read tells whether the whole store is of one version.

#include <string>

namespace killtest {

inline std::string KeyName(int key) {
    return "key." + std::to_string(key);
}

inline double ValueOf(int version, int key) {
    return version + key / 8.0;
}

}  // namespace killtest
