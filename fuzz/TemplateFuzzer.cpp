// The template and scene loader: any text, read as a template and as a scene, through the checking
// loader and then built as play builds it. Faults are expected; a crash, a hang or a sanitizer
// report is the finding.

#include "engine/core/World.h"
#include "engine/data/Builder.h"
#include "engine/data/Templates.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::LoadShippedAssets();
        engine::data_detail::SetFaultLogging(false);
        return true;
    }();
    (void)ready;
    const std::string text = fuzz::Text(data, size);
    engine::Templates::ClearRegistered();
    engine::Templates::Register("fuzz/Case", text, "case.json");
    if (const engine::Template* t = engine::Templates::Find("fuzz/Case"); t && t->Ok()) {
        std::unique_ptr<engine::Node> root = engine::Templates::BuildDetached(*t);
        (void)root;
    }
    engine::Templates::RegisterScene("FuzzScene", text, "scene.json");
    std::unique_ptr<engine::Scene> scene = engine::Templates::BuildScene("FuzzScene");
    (void)scene;
    engine::Templates::ClearRegistered();
    return 0;
}
