/*
 * Draws a quad over the node's rect with a texture resolved afresh at each use, so registering
 * another texture under the same name shows at the next draw. The size getters, SetNativeSize and
 * Draw all go through texture(), and so agree on which one is current.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

std::shared_ptr<const Texture> RawImage::texture() const {
    if (_texture) return _texture;
    if (_textureName.empty()) return nullptr;
    return TextureRegistry::Find(_textureName);
}

void RawImage::SetTexture(std::shared_ptr<const Texture> t) {
    _texture = std::move(t);
    // The name follows the texture's own, and null empties both, so no old name can bring back a
    // registry texture.
    _textureName = _texture ? _texture->name : std::string();
}

int RawImage::textureWidth() const {
    auto t = texture();
    return t ? t->width : 0;
}

int RawImage::textureHeight() const {
    auto t = texture();
    return t ? t->height : 0;
}

void RawImage::SetNativeSize() {
    if (auto t = texture())
        Transform().SetSizeDelta({static_cast<float>(t->width), static_cast<float>(t->height)});
}

void RawImage::Draw(DrawContext& ctx) const {
    DrawItem item;
    item.kind = DrawItem::Kind::Quad;
    item.corners = WorldQuad();
    item.color = DrawColor(ctx);
    item.clip = ctx.clip;
    item.texture = texture();
    ctx.list->Add(std::move(item));
}

void RawImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("texture", _textureName);
}

ENGINE_REGISTER_COMPONENT(RawImage)

}  // namespace engine
