// The tween pool allocates nothing in steady state: creating, advancing and finishing the usual
// mix of tweens (with callbacks, ids, sequences, paths and punches) once the pools are warm.

#include <cstdlib>
#include <new>

#include "TweenFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

// The replaced operators pair malloc with free; GCC cannot see that through inlined new-expressions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
bool gCounting = false;
long gAllocations = 0;
}  // namespace

// AddressSanitizer brings its own allocator; counting replaced operators there would mix the two.
// (GCC says it is on with __SANITIZE_ADDRESS__, clang with __has_feature.)
#if defined(__SANITIZE_ADDRESS__)
#define MAKEOVER_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAKEOVER_UNDER_ASAN 1
#endif
#endif
#if defined(MAKEOVER_UNDER_ASAN)
#define MAKEOVER_COUNTS_ALLOCATIONS 0
#else
#define MAKEOVER_COUNTS_ALLOCATIONS 1
void* operator new(std::size_t n) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

using namespace engine;
using namespace tweentest;

namespace {

class AllocationTest : public TweenTest {
protected:
    void MakeMix(std::vector<Node*>& nodes, std::vector<float>& values, int& calls) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            Node* n = nodes[i];
            Tween::To(&values[i], 1.0f, 0.5f);
            Tween::AnchorPosX(n, 100, 0.3f).SetEase(Ease::InBack).SetId("GAMEPLAY").OnComplete([&calls] {
                ++calls;
            });
            Tween::DelayedCall(0.2f, [&calls] { ++calls; }).SetId("GAMEPLAY").SetLoops(2);
            Tween::Sequence()
                .Append(Tween::Scale(n, 1.2f, 0.2f))
                .Join(Tween::Fade(n->GetComponent<Image>(), 0, 0.1f))
                .AppendCallback([&calls] { ++calls; })
                .Append(Tween::Scale(n, 1.0f, 0.2f))
                .SetLoops(2);
            Tween::Path(n, {Vector3(1, 2, 0), Vector3(3, 4, 0), Vector3(5, 0, 0)}, 0.5f,
                        PathType::CatmullRom);
            Tween::PunchRotation(n, Vector3(0, 0, 10), 0.4f);
            Tween::Value(0, 10, 0.3f, [&values, i](int v) { values[i] += static_cast<float>(v); });
        }
    }
};

TEST_F(AllocationTest, SteadyStateCreateAdvanceAndFinishAllocateNothing) {
    if (!MAKEOVER_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocation counting is off under AddressSanitizer";
    std::vector<Node*> nodes;
    for (int i = 0; i < 100; ++i) {
        nodes.push_back(scene->CreateRoot("N" + std::to_string(i)));
        nodes.back()->AddComponent<Image>();
    }
    std::vector<float> values(nodes.size());
    int calls = 0;
    auto& m = tween_detail::Manager::Get();
    for (int cycle = 0; cycle < 4; ++cycle) {
        const bool measure = cycle == 3;
        gAllocations = 0;
        gCounting = measure;
        MakeMix(nodes, values, calls);
        for (int f = 0; f < 60; ++f) m.Update(1.0 / 60, 1.0 / 60);
        gCounting = false;
        EXPECT_EQ(Tween::ActiveCount(), 0);
        if (measure) {
            EXPECT_EQ(gAllocations, 0) << "allocations in a warm cycle";
        }
    }
    EXPECT_EQ(calls, 4 * 100 * 5);
    // Killing by id in steady state does not allocate either.
    MakeMix(nodes, values, calls);
    gAllocations = 0;
    gCounting = true;
    Tween::Kill("GAMEPLAY");
    Tween::KillAll();
    m.Update(1.0 / 60, 1.0 / 60);
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
}

}  // namespace
