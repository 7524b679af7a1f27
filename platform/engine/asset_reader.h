#pragma once
// Reads the members of a JSON asset into known fields. A missing member keeps the field's
// value; a member of the wrong kind keeps it too and logs a warning naming the field.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"

namespace engine {

class AssetReader {
public:
    AssetReader(const nlohmann::json& document, std::string assetName);

    const nlohmann::json* Member(const char* field) const;

    void Read(const char* field, bool& out) const;
    void Read(const char* field, int& out) const;
    void Read(const char* field, uint32_t& out) const;
    void Read(const char* field, float& out) const;
    void Read(const char* field, double& out) const;
    void Read(const char* field, std::string& out) const;
    void Read(const char* field, Color& out) const;    // [r, g, b, a] or [r, g, b]
    void Read(const char* field, Vector2& out) const;  // [x, y]
    void Read(const char* field, Vector3& out) const;  // [x, y, z]
    void Read(const char* field, SpriteRef& out) const;     // by name
    void Read(const char* field, TemplateRef& out) const;   // by registered name
    void Read(const char* field, TextAssetRef& out) const;  // by name
    void Read(const char* field, SceneReference& out) const;  // by path
    void Read(const char* field, std::vector<std::string>& out) const;

    // An enumeration stored as its integer value within [min, max].
    template <class E>
    void ReadEnum(const char* field, E& out, int min, int max) const {
        int value = static_cast<int>(out);
        Read(field, value);
        if (value < min || value > max)
            Warn(field, "out of range");
        else
            out = static_cast<E>(value);
    }

    // A list: each item read by the function; an item it refuses is skipped with a warning.
    template <class T>
    void ReadList(const char* field, std::vector<T>& out,
                  const std::function<bool(const nlohmann::json&, T&)>& readItem) const {
        const nlohmann::json* m = Member(field);
        if (!m) return;
        if (!m->is_array()) return Warn(field, "not a list");
        std::vector<T> items;
        for (size_t i = 0; i < m->size(); ++i) {
            T item{};
            if (readItem((*m)[i], item))
                items.push_back(std::move(item));
            else
                Warn(field, "item " + std::to_string(i) + " skipped");
        }
        out = std::move(items);
    }

    const std::string& assetName() const { return assetName_; }
    void Warn(const char* field, const std::string& why) const;

private:
    const nlohmann::json& document_;
    std::string assetName_;
};

}  // namespace engine
