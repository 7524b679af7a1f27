#pragma once
// Canvases: the roots of the UI. A root screen-space canvas fits its rectangle to the screen
// (divided by the scale factor): an overlay canvas so that screen pixel (0, 0) is its bottom-left
// corner in world space, a camera canvas in front of its camera at the plane distance. A
// world-space canvas stays where it is put. Nested canvases group part of a canvas; one that
// overrides sorting is drawn as a canvas of its own with its own sorting order. A disabled canvas
// hides (and stops hit tests of) everything under it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class Graphic;
class Mask;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    // A nested canvas reports its root's mode.
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    // The camera of a camera canvas, or the event camera of a world-space canvas.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }
    // The root's: set by its canvas scaler when it has an enabled one, else by SetScaleFactor.
    float scaleFactor() const;
    // Must be positive.
    void SetScaleFactor(float factor);

    // The top-most canvas among this object and its parents.
    Canvas* rootCanvas() const;
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;
    // The camera that screen points are cast from: none for overlay (and camera canvases without
    // a camera); the world camera or else the main camera for world space.
    Camera* eventCamera() const;

    // The canvases drawn as one batch each (roots and nested canvases that override sorting),
    // visible ones only, bottom first: camera and world canvases by camera depth, then overlays;
    // within those by sorting order, then hierarchy order.
    static std::vector<Canvas*> SortingCanvasesInDrawOrder();
    // This batch's enabled graphics on active objects, bottom first: parents before children,
    // earlier siblings before later ones.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // The same graphics, each with the masks that clip it (see Mask).
    struct DrawList {
        struct Clip {
            const Mask* mask;
            const Graphic* shape;
            // The clip this one is inside; -1 for none.
            int parent;
        };
        struct Entry {
            Graphic* graphic;
            // The innermost clip over the graphic; -1 for none.
            int clip;
            // False for a mask's graphic that only clips.
            bool drawn;
        };
        std::vector<Entry> entries;
        std::vector<Clip> clips;
    };
    // Fills the list, reusing its storage.
    void CollectDrawList(DrawList& out) const;

    // Fits every root canvas to the screen and rebuilds its layout when marked for a rebuild
    // (done every frame).
    static void ForceUpdateCanvases();
    // Marks a root canvas's layout for a rebuild (see LayoutRebuilder::MarkLayoutForRebuild).
    void SetLayoutDirty() { layoutDirty_ = true; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    // Fits a root screen-space canvas to the screen.
    void Fit();
    // The root canvas fitted and its layout rebuilt when marked.
    void UpdateRoot();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    bool layoutDirty_ = true;
};

}  // namespace engine
