/*
 * Switches a material's blend mode by looking up one table row and writing its properties, keyword
 * and queue to the material.
 */
#include "game/framework/scene/StandardShaderUtils.h"

#include <stdexcept>

namespace Framework {

namespace {
struct Row {
    StandardShaderUtils::BlendFactor src, dst;
    int zWrite;
    const char* keyword;
    int queue;
};
// Indexed by the number of BlendMode, so the rows must stay in the enum's order. A null keyword
// means none is enabled.
const Row kRows[] = {
    {StandardShaderUtils::BlendFactor::One, StandardShaderUtils::BlendFactor::Zero, 1, nullptr, -1},
    {StandardShaderUtils::BlendFactor::One, StandardShaderUtils::BlendFactor::Zero, 1,
     StandardShaderUtils::kAlphaTest, 2450},
    {StandardShaderUtils::BlendFactor::SrcAlpha, StandardShaderUtils::BlendFactor::OneMinusSrcAlpha, 0,
     StandardShaderUtils::kAlphaBlend, 3000},
    {StandardShaderUtils::BlendFactor::One, StandardShaderUtils::BlendFactor::OneMinusSrcAlpha, 1,
     StandardShaderUtils::kAlphaPremultiply, 3000},
};
}  // namespace

void StandardShaderUtils::ChangeRenderMode(Material& material, BlendMode mode, int depthWrite) {
    int index = static_cast<int>(mode);
    // Runs before any write, so a bad mode leaves the material unchanged. The limit 3 is the last
    // row's index and must follow the table.
    if (index < 0 || index > 3) throw std::invalid_argument("mode");
    const Row& r = kRows[index];
    material.SetFloat("_Mode", static_cast<float>(static_cast<int>(mode)));
    material.SetInt("_SrcBlend", static_cast<int>(r.src));
    material.SetInt("_DstBlend", static_cast<int>(r.dst));
    material.SetInt("_ZWrite", depthWrite == -1 ? r.zWrite : depthWrite);
    // Clearing all three first keeps a previous mode's keyword from staying on beside the new one.
    for (const char* k : {kAlphaTest, kAlphaBlend, kAlphaPremultiply}) material.DisableKeyword(k);
    if (r.keyword) material.EnableKeyword(r.keyword);
    material.renderQueue = r.queue;
}

}  // namespace Framework
