#pragma once
// Assets by name: JSON documents under the asset folders, or registered in code.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// An image by name; sprites without art are drawn as simple shapes.
struct Sprite {
    std::string name;
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Color tint = Color::white();
    // The nine-slice border, in the sprite's units: left, bottom, right, top (x, y, z, w).
    Vector4 border;
    bool hasBorder() const { return border.sqrMagnitude() > 0; }
    // Closed outlines for 2D physics, in world units about the pivot.
    std::vector<std::vector<Vector2>> physicsShapes;
};
using SpriteRef = std::shared_ptr<const Sprite>;

// A text file asset.
struct TextAsset {
    std::string name;
    std::string text;
};
using TextAssetRef = std::shared_ptr<const TextAsset>;

class Resources {
  public:
    // Folders searched for "<name>.json" (and "<name>" for text assets), in order.
    static void AddSearchPath(std::string folder);
    static void ClearSearchPaths();

    // Registers a document in code; it wins over files of the same name.
    static void Register(const std::string& name, nlohmann::json document);
    static void Unregister(const std::string& name);
    static void ClearRegistered();

    // The document of that name; nothing when there is none or it does not parse (logged).
    static std::optional<nlohmann::json> LoadJson(const std::string& name);
    static TextAssetRef LoadText(const std::string& name);

    // A sprite by name: its document when there is one ({"size":[w,h],"pivot":[x,y],
    // "border":[left,bottom,right,top],"physicsShapes":[[[x,y],...],...]}), else a plain sprite of
    // that name. A border counts when it is four numbers none negative; a physics shape with a
    // point that is no pair of numbers is left out with a warning. Nothing for an empty name.
    static SpriteRef LoadSprite(const std::string& name);

    // Documents read from files are kept for later loads; this drops them.
    static void UnloadUnusedAssets();
};

}  // namespace engine
