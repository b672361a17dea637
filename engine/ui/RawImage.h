#pragma once
// RawImage: shows a run-time texture over its node's rect. The texture is given by name (looked
// up in the TextureRegistry when drawn) or set directly. Without a texture it draws its colour.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage, "RawImage")
public:
    const std::string& textureName() const { return _textureName; }
    void SetTextureName(std::string name) {
        _textureName = std::move(name);
        _texture.reset();
    }
    // The texture drawn: the one set directly, else the registry's of that name (null: none).
    std::shared_ptr<const Texture> texture() const;
    void SetTexture(std::shared_ptr<const Texture> t);
    // The texture's pixel size ((0, 0) without one).
    int textureWidth() const;
    int textureHeight() const;
    // sizeDelta = the texture's pixel size.
    void SetNativeSize();

    void Draw(DrawContext& ctx) const override;
    void Fields(FieldVisitor& v) override;

private:
    std::string _textureName;
    std::shared_ptr<const Texture> _texture;
};

}  // namespace engine
