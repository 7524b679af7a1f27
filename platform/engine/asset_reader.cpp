/*
 * Copies members of a JSON object into typed fields, leaving a field alone when its member is
 * missing or of the wrong kind. The overloads look their member up through Member and report a bad
 * value through Warn. Those for assets and scenes first read a name or path as text, then build
 * the reference from it.
 */
#include "engine/asset_reader.h"

#include <cmath>
#include <limits>

#include "engine/log.h"

namespace engine {

// Keeps a reference to the document, not a copy, so the document must outlive the reader.
AssetReader::AssetReader(const nlohmann::json& document, std::string assetName)
    : document_(document), assetName_(std::move(assetName)) {}

const nlohmann::json* AssetReader::Member(const char* field) const {
    // A document that is not an object, such as a list, reads as having no members, so fields keep
    // their values without a warning.
    if (!document_.is_object()) return nullptr;
    auto it = document_.find(field);
    // An explicit null counts as absent and brings no warning.
    return it == document_.end() || it->is_null() ? nullptr : &*it;
}

void AssetReader::Warn(const char* field, const std::string& why) const {
    Log::Warning(fmt::format("{}: field '{}' {}; the default is kept", assetName_, field, why));
}

void AssetReader::Read(const char* field, bool& out) const {
    if (const auto* m = Member(field)) {
        if (m->is_boolean())
            out = m->get<bool>();
        else
            Warn(field, "is not a bool");
    }
}

void AssetReader::Read(const char* field, int& out) const {
    if (const auto* m = Member(field)) {
        // Compared as 64-bit before narrowing, so 3000000000 is refused rather than wrapped. 5.0
        // is refused too, since it parses as a floating-point number.
        if (m->is_number_integer() && m->get<int64_t>() >= std::numeric_limits<int>::min() &&
            m->get<int64_t>() <= std::numeric_limits<int>::max())
            out = static_cast<int>(m->get<int64_t>());
        else
            Warn(field, "is not a 32-bit integer");
    }
}

void AssetReader::Read(const char* field, uint32_t& out) const {
    if (const auto* m = Member(field)) {
        // A negative such as -1 fails the first bound instead of turning into 4294967295.
        if (m->is_number_integer() && m->get<int64_t>() >= 0 &&
            m->get<int64_t>() <= std::numeric_limits<uint32_t>::max())
            out = static_cast<uint32_t>(m->get<int64_t>());
        else
            Warn(field, "is not an unsigned 32-bit integer");
    }
}

void AssetReader::Read(const char* field, float& out) const {
    if (const auto* m = Member(field)) {
        // Integers pass too, so 3 reads as 3.0. The finite test stops an infinity or NaN, which a
        // document built in code can hold.
        if (m->is_number() && std::isfinite(m->get<double>()))
            out = m->get<float>();
        else
            Warn(field, "is not a number");
    }
}

void AssetReader::Read(const char* field, double& out) const {
    if (const auto* m = Member(field)) {
        if (m->is_number() && std::isfinite(m->get<double>()))
            out = m->get<double>();
        else
            Warn(field, "is not a number");
    }
}

void AssetReader::Read(const char* field, std::string& out) const {
    if (const auto* m = Member(field)) {
        if (m->is_string())
            out = m->get<std::string>();
        else
            Warn(field, "is not a text");
    }
}

namespace {
// True for a list of minCount to maxCount finite numbers, so callers may index the first minCount
// items unchecked. One bad item refuses the whole list, which leaves no half-written value.
bool Numbers(const nlohmann::json& m, size_t minCount, size_t maxCount) {
    if (!m.is_array() || m.size() < minCount || m.size() > maxCount) return false;
    for (const auto& v : m)
        if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
    return true;
}
}  // namespace

void AssetReader::Read(const char* field, Color& out) const {
    if (const auto* m = Member(field)) {
        if (!Numbers(*m, 3, 4)) return Warn(field, "is not a colour [r, g, b, a]");
        // Three numbers give an opaque colour: [1, 0.5, 0] reads with alpha 1.
        out = Color((*m)[0].get<float>(), (*m)[1].get<float>(), (*m)[2].get<float>(),
                    m->size() == 4 ? (*m)[3].get<float>() : 1.0f);
    }
}

void AssetReader::Read(const char* field, Vector2& out) const {
    if (const auto* m = Member(field)) {
        if (!Numbers(*m, 2, 2)) return Warn(field, "is not a vector [x, y]");
        out = {(*m)[0].get<float>(), (*m)[1].get<float>()};
    }
}

void AssetReader::Read(const char* field, Vector3& out) const {
    if (const auto* m = Member(field)) {
        if (!Numbers(*m, 3, 3)) return Warn(field, "is not a vector [x, y, z]");
        out = {(*m)[0].get<float>(), (*m)[1].get<float>(), (*m)[2].get<float>()};
    }
}

void AssetReader::Read(const char* field, SpriteRef& out) const {
    std::string name;
    Read(field, name);
    // A missing, non-text or empty name leaves the sprite as it was.
    if (!name.empty()) out = Resources::LoadSprite(name);
}

void AssetReader::Read(const char* field, TemplateRef& out) const {
    std::string name;
    Read(field, name);
    if (name.empty()) return;
    // Looked up before assigning, so an unknown name keeps the earlier template.
    if (auto t = Templates::Find(name))
        out = t;
    else
        Warn(field, "names no registered template '" + name + "'");
}

void AssetReader::Read(const char* field, TextAssetRef& out) const {
    std::string name;
    Read(field, name);
    if (name.empty()) return;
    if (auto t = Resources::LoadText(name))
        out = t;
    else
        Warn(field, "names no text asset '" + name + "'");
}

void AssetReader::Read(const char* field, SceneReference& out) const {
    std::string path;
    Read(field, path);
    // The kind is tested again because path is also empty after a missing or wrong member; an
    // empty text in the asset does clear the stored path.
    if (Member(field) && Member(field)->is_string()) out.path = path;
}

void AssetReader::Read(const char* field, std::vector<std::string>& out) const {
    // ["a", 5, "b"] gives a and b, with a warning for item 1. An empty list empties the field,
    // while a missing one keeps it.
    ReadList<std::string>(field, out, [](const nlohmann::json& item, std::string& s) {
        if (!item.is_string()) return false;
        s = item.get<std::string>();
        return true;
    });
}

}  // namespace engine
