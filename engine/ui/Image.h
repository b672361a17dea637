#pragma once
// Image: draws a catalogue sprite (or a plain colour when no sprite is set) over its node's rect.
// The colour is stored as written (alpha above 1 or below 0 is kept and read back; drawing
// clamps). fillAmount is clamped to [0, 1] and cuts the picture by the fill method:
//   Horizontal (origin 0 left, 1 right), Vertical (0 bottom, 1 top),
//   Radial90 (origin corner 0 BL, 1 TL, 2 TR, 3 BR), Radial180 (edge 0 bottom, 1 left, 2 top,
//   3 right), Radial360 (start 0 bottom, 1 right, 2 top, 3 left); clockwise picks the sweep.
// A fill amount of 1 draws the whole picture. An image is a raycast target while raycastTarget is on,
// whatever its alpha.

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image, "Image")
public:
    const SpriteName& sprite() const { return _sprite; }
    const std::string& spriteName() const { return _sprite.name; }
    void SetSprite(SpriteName name) { _sprite = std::move(name); }
    // The sprite's pixel size from the catalogue ((0, 0) when unset or unknown).
    Vector2 spriteSize() const;

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool on) { _fillClockwise = on; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }

    // sizeDelta = the sprite's pixel size (nothing when the sprite is unknown: logged).
    void SetNativeSize();

    void Draw(DrawContext& ctx) const override;
    void Fields(FieldVisitor& v) override;

private:
    SpriteName _sprite;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine

ENGINE_ENUM(engine::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3},
            {"Radial360", 4});
