#pragma once
// Reads the members of a JSON asset into known fields. A missing member keeps the field's
// value; a member of the wrong kind (null included) keeps it too and logs a warning naming the
// field by its path in the document ("Keys.Events[2].level"). Null, or an empty name, is none
// for a field that can be none: a reference or an optional record.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"

namespace engine {

class AssetReader;

// A record read from a nested object: ReadFields(reader, record, context...) is found for it
// by argument-dependent lookup, in the record's namespace.
template <class T, class... Context>
concept AssetRecord = requires(const AssetReader& reader, T& record, const Context&... context) {
    ReadFields(reader, record, context...);
};

// One value of an enumeration and the name it is stored under.
template <class E>
struct EnumName {
    E value;
    const char* name;
};

class AssetReader {
  public:
    AssetReader(const nlohmann::json& document, std::string assetName);

    // The member, null included; nothing when it is missing or the document is no object.
    const nlohmann::json* Member(const char* field) const;

    enum class Alpha { Optional, Required };

    void Read(const char* field, bool& out) const;
    void Read(const char* field, int& out) const;
    void Read(const char* field, uint32_t& out) const;
    void Read(const char* field, float& out) const;   // finite, within the float range
    void Read(const char* field, double& out) const;  // finite
    void Read(const char* field, std::string& out) const;
    // [r, g, b, a], or [r, g, b] with alpha 1 unless the alpha is required.
    void Read(const char* field, Color& out, Alpha alpha = Alpha::Optional) const;
    void Read(const char* field, Vector2& out) const;         // [x, y]
    void Read(const char* field, Vector3& out) const;         // [x, y, z]
    void Read(const char* field, SpriteRef& out) const;       // by name
    void Read(const char* field, TemplateRef& out) const;     // by registered name
    void Read(const char* field, TextAssetRef& out) const;    // by name
    void Read(const char* field, SceneReference& out) const;  // by path
    void Read(const char* field, std::vector<std::string>& out) const;

    // A nested object, read by the record's ReadFields with a reader whose warnings name its
    // members "field.member"; the context is passed on.
    template <class T, class... Context>
    requires AssetRecord<T, Context...>
    void Read(const char* field, T& out, const Context&... context) const {
        if (const nlohmann::json* object = Object(field, "an object"))
            ReadFields(Nested(*object, field), out, context...);
    }

    // A nested object, or null for none.
    template <class T, class... Context>
    requires AssetRecord<T, Context...>
    void Read(const char* field, std::optional<T>& out, const Context&... context) const {
        const nlohmann::json* m = Member(field);
        if (m && m->is_null()) return out.reset();
        if (const nlohmann::json* object = Object(field, "an object or null")) {
            if (!out) out.emplace();
            ReadFields(Nested(*object, field), *out, context...);
        }
    }

    // A list of nested objects, "field[i]" in warnings; an item that is no object is left out.
    template <class T, class... Context>
    requires AssetRecord<T, Context...>
    void Read(const char* field, std::vector<T>& out, const Context&... context) const {
        ReadItems<T>(field, out, "an object",
                     [&](const nlohmann::json& item, const std::string& name, T& record) {
                         if (!item.is_object()) return false;
                         ReadFields(Nested(item, name), record, context...);
                         return true;
                     });
    }

    // An enumeration stored as its integer value within [min, max].
    template <class E>
    void ReadEnum(const char* field, E& out, int min, int max) const {
        int value = static_cast<int>(out);
        Read(field, value);
        if (value < min || value > max)
            Warn(field, "from " + std::to_string(min) + " to " + std::to_string(max));
        else
            out = static_cast<E>(value);
    }

    // An enumeration stored as one of the names in the table.
    template <class E, size_t N>
    void ReadEnum(const char* field, E& out, const EnumName<E> (&names)[N]) const {
        const nlohmann::json* m = Member(field);
        if (!m) return;
        if (m->is_string())
            for (const auto& entry : names)
                if (m->get_ref<const std::string&>() == entry.name) {
                    out = entry.value;
                    return;
                }
        Warn(field, "the name of a value");
    }

    // A list: each item read by the function; an item it refuses is left out with a warning.
    template <class T>
    void ReadList(const char* field, std::vector<T>& out,
                  const std::function<bool(const nlohmann::json&, T&)>& readItem) const {
        ReadItems<T>(field, out, "a valid item",
                     [&](const nlohmann::json& item, const std::string&, T& value) {
                         return readItem(item, value);
                     });
    }

    const std::string& assetName() const { return assetName_; }
    // Logs that the field should be what is expected and keeps its value.
    void Warn(const std::string& field, const std::string& expected) const;

  private:
    AssetReader(const nlohmann::json& document, std::string assetName, std::string path);

    AssetReader Nested(const nlohmann::json& object, const std::string& field) const;
    // The member when it is an object; a member of another kind is warned about.
    const nlohmann::json* Object(const char* field, const char* expected) const;
    std::string Path(const std::string& field) const;
    void Report(const std::string& field, const std::string& text) const;

    // readItem(item, "field[i]", value) fills the value, or refuses the item.
    template <class T, class ReadItem>
    void ReadItems(const char* field, std::vector<T>& out, const char* expected,
                   ReadItem readItem) const {
        const nlohmann::json* m = Member(field);
        if (!m) return;
        if (!m->is_array()) return Warn(field, "a list");
        std::vector<T> items;
        for (size_t i = 0; i < m->size(); ++i) {
            std::string name = std::string(field) + "[" + std::to_string(i) + "]";
            T item{};
            if (readItem((*m)[i], name, item))
                items.push_back(std::move(item));
            else
                Report(name, std::string("should be ") + expected + "; it is left out");
        }
        out = std::move(items);
    }

    const nlohmann::json& document_;
    std::string assetName_;
    std::string path_;
};

}  // namespace engine
