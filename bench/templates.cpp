// Instantiating a parsed template: 300 nodes, 600 components (fields of every common kind,
// references by path and persistent calls), attached under a live scene so Awake/OnEnable run.
// Target: under 2 ms per instantiation after the first parse.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"

namespace {

// Builds one large JSON template in memory, parses it once, then times repeated instantiation
// under a scene root. Two component types supply the load: an image with plain values, and a
// behaviour whose references, node list and persistent call have to be bound in each copy. The
// sprite, the registration and the first parse come before the loop, while counting and destroying
// a copy happen with the timer paused, so the measured span is the Instantiate call. The world and
// the template registry are cleared at the end.
class BenchImage : public engine::Component {
    ENGINE_COMPONENT(BenchImage, "Bench.Image")
public:
    engine::SpriteName sprite;
    engine::Color color;
    bool raycastTarget = true;
    engine::Vector2 size;
    void Fields(engine::FieldVisitor& v) override {
        v.Field("sprite", sprite);
        v.Field("color", color);
        v.Field("raycastTarget", raycastTarget);
        v.Field("size", size);
    }
};

class BenchBehaviour : public engine::Component {
    ENGINE_COMPONENT(BenchBehaviour, "Bench.Behaviour")
public:
    float speed = 0;
    int count = 0;
    engine::Ref<BenchImage> image;
    std::vector<engine::Ref<engine::Node>> points;
    engine::EventList<> OnDone;
    int pings = 0;
    void Ping() { ++pings; }
    void Awake() override { ++count; }
    void Fields(engine::FieldVisitor& v) override {
        v.Field("speed", speed, 1.0f);
        v.Field("count", count);
        v.Field("image", image);
        v.Field("points", points);
        v.Field("OnDone", OnDone);
        // Publishes Ping under the name that the OnDone entries in the JSON give as "method", so
        // the two strings have to stay equal.
        v.Method("Ping", &BenchBehaviour::Ping);
    }
};

ENGINE_REGISTER_COMPONENT(BenchImage)
ENGINE_REGISTER_COMPONENT(BenchBehaviour)

std::string Components(int i) {
    // The seed i goes in front of the literal ".5", so 7 gives speed 7.5, count 7 and
    // raycastTarget true, while 0 gives 0.5, 0 and false.
    return R"([ { "type": "Bench.Image", "sprite": "bench/item", "color": [1, 0.5, 0.25, 1], "raycastTarget": )" +
           std::string(i % 2 ? "true" : "false") + R"(, "size": [120, 80] },
                { "type": "Bench.Behaviour", "speed": )" +
           std::to_string(i) + R"(.5, "count": )" + std::to_string(i) +
           R"(, "image": "@.", "points": ["@/Group0", "@/"],
                  "OnDone": [ { "target": "@/", "method": "Ping" } ] } ])";
}

// Root + 23 groups x 12 items = 300 nodes, two components each.
std::string BigTemplate() {
    std::string s = R"({ "name": "Big", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
                         "components": )" +
                    Components(0) + R"(, "children": [)";
    // Running component seed, in document order: the root took 0, Group0 takes 1 and its items 2
    // to 13, Group1 takes 14, and the last item gets 299.
    int n = 1;
    for (int g = 0; g < 23; ++g) {
        // The comma is written before each element except the first, since JSON allows none after
        // the last.
        s += std::string(g ? "," : "") + R"({ "name": "Group)" + std::to_string(g) + R"(", "components": )" +
             Components(n++) + R"(, "children": [)";
        for (int i = 0; i < 12; ++i)
            s += std::string(i ? "," : "") + R"({ "name": "Item)" + std::to_string(i) +
                 R"(", "rect": { "pos": [10, 20], "size": [100, 50] }, "components": )" + Components(n++) +
                 "}";
        s += "] }";
    }
    return s + "] }";
}

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::World::Get().Reset();
    engine::Assets::AddSprite({"bench/item", {120, 80}, engine::Color::white(), "", ""});
    engine::Templates::Register("bench/Big", BigTemplate(), "bench-big.json");
    const engine::Template* t = engine::Templates::Find("bench/Big");  // the first parse and check
    if (!t || !t->Ok()) {
        // The console was silenced above, so it is switched back on before the faults are logged.
        engine::Log::SetConsole(true);
        if (t)
            for (auto& f : t->Faults()) engine::Log::Error(f.ToString());
        state.SkipWithError("bench template is faulty");
        return;
    }
    engine::Scene* scene = engine::World::Get().CreateScene("Bench");
    std::size_t nodes = 0, components = 0;
    for (auto _ : state) {
        engine::Node* root = engine::Templates::Instantiate(*t, &scene->Root());
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        if (!root) {
            state.SkipWithError("instantiate failed");
            break;
        }
        if (nodes == 0) {
            auto all = root->GetComponentsInChildren<engine::Component>(true);
            components = all.size();
            // A node carries one RectTransform, so counting those counts nodes. The 300 transforms
            // are also in the total of 900, which is why the counter below subtracts them to get
            // 600.
            for (auto* c : all)
                if (dynamic_cast<engine::RectTransform*>(c)) ++nodes;
        }
        engine::Destroy(root);
        // Sweeping within the pause keeps destroyed copies from piling up under the scene root
        // from one iteration to the next.
        engine::World::Get().Sweep();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["components"] = static_cast<double>(components - nodes);  // without the transforms
    engine::World::Get().Reset();
    engine::Templates::ClearRegistered();
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
