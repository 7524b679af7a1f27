/*
 * Turns JSON values into typed fields: a parser yields an optional, and a shared helper assigns
 * only on success, so a vector with one bad element is not half written. Plain values go through
 * ReadValue, references found by name through ReadNamed, and string lists through ReadList. Each
 * gets its value from Member and warns with the reader's own path in front. A reader only refers
 * to its JSON value, which must outlive it.
 */
#include "engine/io/asset_reader.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/json_number.h"

namespace engine {

namespace {

using nlohmann::json;

using json_number::Float;
using json_number::Integer;

// An array of minCount to maxCount floats, the missing ones left at `fill`.
template <size_t N>
std::optional<std::array<float, N>> Floats(const json& v, size_t minCount, float fill = 0) {
    // Too many elements are refused like too few. For a colour with N = 4 and minCount 3, [0.2,
    // 0.4, 0.6] becomes 0.2, 0.4, 0.6, 1 because the fill is 1; two or five elements give nothing.
    if (!v.is_array() || v.size() < minCount || v.size() > N) return std::nullopt;
    std::array<float, N> out;
    out.fill(fill);
    for (size_t i = 0; i < v.size(); ++i) {
        auto n = Float(v[i]);
        if (!n) return std::nullopt;
        out[i] = *n;
    }
    return out;
}

// Takes the member's value when `parse` gives one; warns otherwise.
template <class T, class Parse>
void ReadValue(const AssetReader& r, const char* field, T& out, const std::string& expected,
               Parse parse) {
    const json* m = r.Member(field);
    if (!m) return;
    if (auto value = parse(*m))
        out = std::move(*value);
    else
        r.Warn(field, expected);
}

// An asset by name: null or an empty name is none; a name `find` does not know is warned about.
template <class Ref, class Find>
void ReadNamed(const AssetReader& r, const char* field, Ref& out, const std::string& expected,
               Find find) {
    const json* m = r.Member(field);
    if (!m) return;
    // Null and "" both end up as the empty name below, which clears the reference without calling
    // find; a number or an object stops here.
    if (!m->is_null() && !m->is_string()) return r.Warn(field, expected);
    std::string name = m->is_string() ? m->get<std::string>() : "";
    if (name.empty()) {
        out = nullptr;
    } else if (auto found = find(name)) {
        out = std::move(found);
    } else {
        // The old reference stays. For an unknown sprite hero the warning ends: should be a sprite
        // name, or null (there is none named 'hero'); it keeps its value.
        r.Warn(field, fmt::format("{} (there is none named '{}')", expected, name));
    }
}

}  // namespace

AssetReader::AssetReader(const json& document, std::string assetName)
    : AssetReader(document, std::move(assetName), "") {}

AssetReader::AssetReader(const json& document, std::string assetName, std::string path)
    : document_(document), assetName_(std::move(assetName)), path_(std::move(path)) {}

const json* AssetReader::Member(const char* field) const {
    if (!document_.is_object()) return nullptr;
    auto it = document_.find(field);
    return it == document_.end() ? nullptr : &*it;
}

AssetReader AssetReader::Nested(const json& object, const std::string& field) const {
    // The asset name stays and the path grows by one step: a reader at Keys, nested into
    // Events[2], reports level as Keys.Events[2].level.
    return AssetReader(object, assetName_, Path(field));
}

const json* AssetReader::Object(const char* field, const char* expected) const {
    const json* m = Member(field);
    // A JSON null is a wrong kind here, so the overload for optional records handles null before
    // it calls this. Callers get a null pointer for a missing member and a refused one alike.
    if (m && !m->is_object()) {
        Warn(field, expected);
        return nullptr;
    }
    return m;
}

std::string AssetReader::Path(const std::string& field) const {
    return path_.empty() ? field : path_ + "." + field;
}

void AssetReader::Report(const std::string& field, const std::string& text) const {
    Log::Warning(fmt::format("{}: {} {}", assetName_, Path(field), text));
}

void AssetReader::Warn(const std::string& field, const std::string& expected) const {
    // The text promises that the field is untouched, so call this only when nothing was assigned;
    // dropped list items use Report with their own ending.
    Report(field, "should be " + expected + "; it keeps its value");
}

void AssetReader::Read(const char* field, bool& out) const {
    ReadValue(*this, field, out, "a boolean", [](const json& v) {
        return v.is_boolean() ? std::optional(v.get<bool>()) : std::nullopt;
    });
}

void AssetReader::Read(const char* field, int& out) const {
    ReadValue(*this, field, out, "a 32-bit integer", Integer<int>);
}

void AssetReader::Read(const char* field, uint32_t& out) const {
    ReadValue(*this, field, out, "an unsigned 32-bit integer", Integer<uint32_t>);
}

void AssetReader::Read(const char* field, float& out) const {
    ReadValue(*this, field, out, "a number", Float);
}

void AssetReader::Read(const char* field, double& out) const {
    ReadValue(*this, field, out, "a number", json_number::Double);
}

void AssetReader::Read(const char* field, std::string& out) const {
    ReadValue(*this, field, out, "a string", [](const json& v) {
        return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
    });
}

void AssetReader::Read(const char* field, Color& out, Alpha alpha) const {
    bool required = alpha == Alpha::Required;
    ReadValue(*this, field, out, required ? "a colour [r, g, b, a]" : "a colour [r, g, b(, a)]",
              [&](const json& v) -> std::optional<Color> {
                  // A required alpha raises the minimum to 4, so three elements are refused
                  // instead of getting alpha 1. Values are not clamped here.
                  auto c = Floats<4>(v, required ? 4 : 3, 1.0f);
                  if (!c) return std::nullopt;
                  return Color((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
              });
}

void AssetReader::Read(const char* field, Vector2& out) const {
    ReadValue(*this, field, out, "a vector [x, y]", [](const json& v) -> std::optional<Vector2> {
        auto c = Floats<2>(v, 2);
        if (!c) return std::nullopt;
        return Vector2{(*c)[0], (*c)[1]};
    });
}

void AssetReader::Read(const char* field, Vector3& out) const {
    ReadValue(*this, field, out, "a vector [x, y, z]", [](const json& v) -> std::optional<Vector3> {
        auto c = Floats<3>(v, 3);
        if (!c) return std::nullopt;
        return Vector3{(*c)[0], (*c)[1], (*c)[2]};
    });
}

void AssetReader::Read(const char* field, SpriteRef& out) const {
    ReadNamed(*this, field, out, "a sprite name, or null", Resources::LoadSprite);
}

void AssetReader::Read(const char* field, TemplateRef& out) const {
    ReadNamed(*this, field, out, "the name of a registered template, or null", Templates::Find);
}

void AssetReader::Read(const char* field, TextAssetRef& out) const {
    ReadNamed(*this, field, out, "the name of a text asset, or null", Resources::LoadText);
}

void AssetReader::Read(const char* field, SceneReference& out) const {
    // Takes the path as it stands; unlike the named references above, nothing is looked up here.
    Read(field, out.path);
}

void AssetReader::Read(const char* field, std::vector<std::string>& out) const {
    // The list is replaced, not appended to: ["a", 3, "b"] gives a and b with a warning for index
    // 1, and [] empties it.
    ReadList<std::string>(field, out, [](const json& item, std::string& s) {
        if (!item.is_string()) return false;
        s = item.get<std::string>();
        return true;
    });
}

}  // namespace engine
