#pragma once
// Graphic: base of every visible UI component (Image, RawImage, Text, skeleton views, particles,
// scratch surfaces, line renderers). It has a colour, a raycast-target switch and draws itself
// into a DrawList. The renderer walks the tree, skips inactive nodes, disabled graphics and
// disabled canvases, and multiplies canvas-group alpha into DrawContext::alpha.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Graphic : public Component {
public:
    Graphic() { AddKinds(ComponentKind::Graphic); }

    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // Colour stored as written (alpha outside 0..1 is kept); drawing clamps.
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    // A colour multiplied in at drawing only (button transitions); never read back as color().
    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }

    // Appends this graphic's items. Called only for active, enabled graphics.
    virtual void Draw(DrawContext& ctx) const = 0;
    // Whether a raycast at a world point hits this graphic (default: inside its rect).
    virtual bool HitTest(Vector2 worldPoint) const;

    void Fields(FieldVisitor& v) override {
        v.Field("color", _color);
        v.Field("raycastTarget", _raycastTarget);
    }

protected:
    // The final colour for drawing: clamped, alpha multiplied by the context alpha.
    Color DrawColor(const DrawContext& ctx) const;
    // Corners of this node's rect in world pixels, as DrawItem wants them.
    std::array<Vector2, 4> WorldQuad() const;

    Color _color = Color::white();
    bool _raycastTarget = true;
    Color _tint = Color::white();
};

}  // namespace engine
