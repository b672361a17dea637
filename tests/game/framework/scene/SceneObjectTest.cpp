// Scene-object utilities: child searches, clean-up, one-axis edits, rectangles, layers, scroll
// focus, animator queries, and the data models (bodies, materials, cameras, debug shapes).

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/debug/GizmosDrawer.h"
#include "game/framework/scene/AnimatorExtension.h"
#include "game/framework/scene/GameObjectExtension.h"
#include "game/framework/scene/LayerMaskExtension.h"
#include "game/framework/scene/LayerMaskHelper.h"
#include "game/framework/scene/RectTransformExtension.h"
#include "game/framework/scene/RendererExtension.h"
#include "game/framework/scene/RigidbodyExtention.h"
#include "game/framework/scene/SceneSprite.h"
#include "game/framework/scene/ScrollRectExtension.h"
#include "game/framework/scene/StandardShaderUtils.h"
#include "game/framework/scene/TranformExtension.h"

using namespace Framework;

namespace {

// Gives each test a fresh world with the same small tree. The names overlap on purpose (Hand and
// HandLeft, BodyTip and FingerTip), and Arm is created before BodyTip, so the search results
// depend on both the depth and the order of the children.
class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        // Root
        //   Arm            (inactive)
        //     HandLeft
        //       FingerTip
        //   BodyTip
        //     Hand
        root = scene->CreateRoot("Root");
        arm = root->CreateChild("Arm");
        handLeft = arm->CreateChild("HandLeft");
        tip = handLeft->CreateChild("FingerTip");
        body = root->CreateChild("BodyTip");
        hand = body->CreateChild("Hand");
        // With Arm off, a count of active children differs from a full count, while the searches
        // must still reach the nodes below it.
        arm->SetActive(false);
    }
    void TearDown() override { engine::World::Get().Reset(); }
    void Step() { engine::World::Get().Frame(1.0 / 60.0); }
    engine::Scene* scene = nullptr;
    engine::Node *root, *arm, *handLeft, *tip, *body, *hand;
};

// An empty component whose type name is handed to DestroyAllChildren to spare the child that
// carries it.
struct Marker : engine::Component {
    ENGINE_COMPONENT(Marker, "FrameworkTest.Marker")
};
ENGINE_REGISTER_COMPONENT(Marker)

TEST_F(SceneObjectTest, DeepChildSearches) {
    // The expected node for each search order, with null meaning that nothing matches.
    struct Case {
        const char* name;
        EStringMatchType type;
        engine::Node* bfs;
        engine::Node* dfs;
    };
    // Breadth first meets Arm, BodyTip, HandLeft, Hand and then FingerTip; depth first goes down
    // through Arm to FingerTip before it turns to BodyTip.
    const std::vector<Case> cases = {
        {"Hand", EStringMatchType::Exactly, hand, hand},
        {"hand", EStringMatchType::Exactly, nullptr, nullptr},
        {"hand", EStringMatchType::Exactly_IgnoreCase, hand, hand},
        {"Hand", EStringMatchType::Contains, handLeft, handLeft},
        {"Tip", EStringMatchType::Contains, body, tip},  // breadth first finds the shallower one
        {"fingertip", EStringMatchType::Contains_IgnoreCase, tip, tip},  // a grandchild, in another case
        {"TIP", EStringMatchType::Contains, nullptr, nullptr},
        {"Root", EStringMatchType::Exactly, nullptr, nullptr},  // the start is never a result
        {"Nothing", EStringMatchType::Contains, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(TranformExtension::FindDeepChildBFS(*root, c.name, c.type), c.bfs);
        EXPECT_EQ(TranformExtension::FindDeepChildDFS(*root, c.name, c.type), c.dfs);
    }
    // A null name is answered with no result instead of being read as text.
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(*root, nullptr), nullptr);
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(*root, nullptr), nullptr);
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(*arm, "Arm"), nullptr);
    // The flag says whether inactive children count. Root has Arm and BodyTip as direct children,
    // and with Arm off only BodyTip is left; grandchildren are not counted.
    EXPECT_EQ(TranformExtension::GetChildCount(*root, true), 2);
    EXPECT_EQ(TranformExtension::GetChildCount(*root, false), 1);
}

TEST_F(SceneObjectTest, DestroyAllChildrenKeepsTheExceptions) {
    engine::Node* list = root->CreateChild("List");
    for (const char* n : {"Item1", "Keep", "Item2", "KeepToo", "Marked"}) list->CreateChild(n);
    list->Find("Marked")->AddComponent<Marker>();
    // Either exception is enough to spare a child: the Marker component keeps Marked, and the
    // text, matched in any case, keeps Keep and KeepToo. Item1 and Item2 meet neither and go.
    TranformExtension::DestroyAllChildren(*list, Marker::kTypeName, "keep",
                                          EStringMatchType::Contains_IgnoreCase);
    Step();
    std::vector<std::string> left;
    for (const auto& c : list->Children()) left.push_back(c->Name());
    EXPECT_EQ(left, (std::vector<std::string>{"Keep", "KeepToo", "Marked"}));
    TranformExtension::DestroyAllChildren(*list);
    EXPECT_EQ(list->ChildCount(), 3u) << "destruction waits for the sweep";
    Step();
    EXPECT_EQ(list->ChildCount(), 0u);
}

TEST_F(SceneObjectTest, OneAxisEdits) {
    // The parent is turned by 30 degrees so that local and world values of its child differ in the
    // checks below.
    body->Transform().SetLocalEulerAngles({0, 0, 30});
    TranformExtension::SetLocalPosX(*hand, 5);
    TranformExtension::AddLocalPosY(*hand, 2);
    EXPECT_EQ(hand->Transform().localPosition(), (engine::Vector3{5, 2, 0}));
    // This sets the world angle, so the local one becomes 90 - 30 = 60. Adding 5 to the local
    // angle gives 65, which is 95 in the world.
    TranformExtension::SetEulerAngleZ(*hand, 90);
    EXPECT_FLOAT_EQ(hand->Transform().rawEulerAngles().z, 60) << "world angle 90 under a parent at 30";
    TranformExtension::AddLocalEulerAngleZ(*hand, 5);
    EXPECT_FLOAT_EQ(TranformExtension::WorldEulerAngles(*hand).z, 95);
    // The scale starts at 1 on each axis: Y is replaced by 2, X grows to 1 + 0.5, and Z stays as
    // it was.
    TranformExtension::SetLocalScaleY(*hand, 2);
    TranformExtension::AddLocalScaleX(*hand, 0.5f);
    EXPECT_EQ(hand->Transform().localScale(), (engine::Vector3{1.5f, 2, 1}));
    // This is a world position under a turned parent, so the value passes through a rotation and
    // is compared with a tolerance.
    TranformExtension::SetPosX(*hand, 100);
    EXPECT_NEAR(hand->Transform().position().x, 100, 1e-3);

    auto& rt = handLeft->Transform();
    // The ratio is height over width in both calls: a width of 200 gives a height of 200 * 0.5 =
    // 100, and below a height of 300 gives a width of 300 / 1.5 = 200.
    RectTransformExtension::SetSizeByWidth(rt, 200, 0.5f);
    EXPECT_EQ(rt.rect().size(), (engine::Vector2{200, 100}));
    RectTransformExtension::SetSizeByHeight(rt, 300, 1.5f);
    EXPECT_EQ(rt.rect().size(), (engine::Vector2{200, 300}));
    // Once stretched, the rectangle is described by its insets from the parent's edges. Left and
    // bottom go into offsetMin as they are, while right and top go into offsetMax with the sign
    // turned, so 20 and 5 become -20 and -5.
    RectTransformExtension::StretchFullParent(rt);
    RectTransformExtension::SetLeft(rt, 10);
    RectTransformExtension::SetRight(rt, 20);
    RectTransformExtension::SetTop(rt, 5);
    RectTransformExtension::SetBottom(rt, 7);
    EXPECT_EQ(rt.offsetMin(), (engine::Vector2{10, 7}));
    EXPECT_EQ(rt.offsetMax(), (engine::Vector2{-20, -5}));
    EXPECT_EQ(rt.anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rt.anchorMax(), (engine::Vector2{1, 1}));

    auto* body3d = body->AddComponent<Rigidbody>();
    // Each call changes one axis and must leave the other two at zero.
    RigidbodyExtention::SetPosZ(*body3d, 4);
    RigidbodyExtention::SetRotationY(*body3d, 45);
    EXPECT_EQ(body3d->position, (engine::Vector3{0, 0, 4}));
    EXPECT_EQ(body3d->rotation, (engine::Vector3{0, 45, 0}));
}

TEST_F(SceneObjectTest, LayersAndMasks) {
    // The names are set first because the text and name-based calls below look layers up by them.
    // Layer 5 is not named here, yet UI is expected for it.
    ASSERT_TRUE(engine::LayerMask::SetLayerName(31, "Top"));
    ASSERT_TRUE(engine::LayerMask::SetLayerName(9, "Tools"));
    // Bit 31 is the sign bit of the int, so it is shifted as unsigned and then cast. The mask is
    // negative from here on, which the helpers have to cope with.
    int mask = static_cast<int>(1u << 31) | (1 << 5);
    EXPECT_TRUE(LayerMaskExtension::Contains(mask, 31));
    EXPECT_TRUE(LayerMaskExtension::Contains(mask, 5));
    EXPECT_FALSE(LayerMaskExtension::Contains(mask, 0));
    // Layer 32 lies past the last bit of the mask, and shifting a 32-bit value that far would be
    // undefined, so the answer has to be false.
    EXPECT_FALSE(LayerMaskExtension::Contains(mask, 32));
    EXPECT_EQ(LayerMaskExtension::MaskToNumbers(mask), (std::vector<int>{5, 31}));
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask | (1 << 7)), "UI, Top") << "unnamed layer 7 is skipped";
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask, "|"), "UI|Top");
    EXPECT_EQ(LayerMaskExtension::GetRaycastValue(9), 512);
    EXPECT_EQ(LayerMaskExtension::Inverse(0), -1);
    // A name that belongs to no layer adds no bit, so only Tools counts, as bit 9.
    int tools = LayerMaskHelper::Create(std::vector<std::string>{"Tools", "Missing"});
    EXPECT_EQ(tools, 1 << 9);
    EXPECT_EQ(LayerMaskExtension::AddToMask(mask, {"Tools"}), mask | tools);
    EXPECT_EQ(LayerMaskExtension::RemoveFromMask(mask, {"Top"}), 1 << 5);
    // Number 40 is outside the mask and is dropped, leaving bits 0 and 31.
    EXPECT_EQ(LayerMaskHelper::Create(std::vector<int>{0, 31, 40}), static_cast<int>(1u | (1u << 31)));

    // FingerTip sits three levels down, below the inactive Arm, so its new layer shows that the
    // walk neither stops early nor skips inactive nodes.
    GameObjectExtension::SetLayerRecursively(*root, 9);
    EXPECT_EQ(tip->Layer(), "Tools");
    EXPECT_EQ(root->Layer(), "Tools");
    // Layer 7 has no name, and a node's layer is read back as a name, so the number is refused
    // with an exception.
    EXPECT_THROW(GameObjectExtension::SetLayerRecursively(*root, 7), std::invalid_argument);
    GameObjectExtension::SetActiveChilds(*root, true);
    EXPECT_TRUE(arm->ActiveSelf());
    EXPECT_FALSE(GameObjectExtension::IsPrefab(*tip));
    // A node created outside a scene counts as a prefab; FingerTip, which lives in one, does not.
    auto detached = engine::Node::Create("Template");
    EXPECT_TRUE(GameObjectExtension::IsPrefab(*detached));
}

TEST_F(SceneObjectTest, ScrollFocusCentresThePoint) {
    engine::Node* view = root->CreateChild("View");
    view->Transform().SetSizeDelta({400, 500});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::Node* content = view->CreateChild("Content");
    // Both anchors sit on the top edge, so the height comes from the size delta alone, 1500, while
    // the width follows the view. With the pivot at the top as well, the content hangs down from
    // there.
    content->Transform().SetAnchors({0, 1}, {1, 1});
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSizeDelta({0, 1500});
    scroll->SetContent(&content->Transform());
    Step();
    // The points are given in the content's own space, measured up from its bottom edge.
    float bottomY = content->Transform().rect().yMin();
    struct Case {
        float fromBottom;
        float expected;
    };
    // The view is 500 high and the content 1500, which leaves 1000 to scroll. Centring a point
    // gives (fromBottom - 250) / 1000, held between 0 and 1: 750 gives 0.5, 500 gives 0.25, and
    // 100 would give -0.15 and becomes 0.
    for (const Case& c :
         std::vector<Case>{{750, 0.5f}, {250, 0}, {100, 0}, {1250, 1}, {1400, 1}, {500, 0.25f}})
        EXPECT_NEAR(ScrollRectExtension::CalculateFocusedScrollPosition(
                        *scroll, engine::Vector2{0, bottomY + c.fromBottom}),
                    c.expected, 1e-4)
            << c.fromBottom;
    // By the same sum, (1000 - 250) / 1000 = 0.75, this time applied to the scroll view itself.
    ScrollRectExtension::FocusAtPoint(*scroll, {0, bottomY + 1000});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);
}

TEST_F(SceneObjectTest, AnimatorQueriesIgnoreCase) {
    auto* animator = body->AddComponent<engine::Animator>();
    engine::AnimatorStateData idle;
    idle.name = "Idle";
    engine::AnimatorStateData jump;
    jump.name = "Jump";
    animator->SetStates({idle, jump}, "Idle");
    EXPECT_TRUE(AnimatorExtension::ContainsAnimation(*animator, "jUMP"));
    EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*animator, "Run"));
    const engine::AnimatorStateData* clip = nullptr;
    ASSERT_TRUE(AnimatorExtension::TryGetAnimation(*animator, "idle", clip));
    // The pointer handed back refers to the animator's own entry, which is why the overload taking
    // a pointer accepts it below and rejects the local idle, though both have the same name.
    EXPECT_EQ(clip, &animator->States()[0]);
    EXPECT_TRUE(AnimatorExtension::ContainsAnimation(*animator, clip));
    EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*animator, &idle)) << "a copy is not that very clip";
    EXPECT_FALSE(AnimatorExtension::HasParameterOfType(*animator, "", engine::AnimatorParameterType::Bool));
}

TEST_F(SceneObjectTest, RenderModeTable) {
    using SSU = StandardShaderUtils;
    // A depthWrite of -1 leaves depth writing to the mode, while 0 or 1 overrides it: Fade
    // normally has 0 and gets 1 when asked. A null keyword means that none may stay on.
    struct Case {
        SSU::BlendMode mode;
        int depthWrite;
        int src, dst, zWrite;
        const char* keyword;
        int queue;
    };
    const std::vector<Case> cases = {
        {SSU::BlendMode::Opaque, -1, 1, 0, 1, nullptr, -1},
        {SSU::BlendMode::Cutout, -1, 1, 0, 1, SSU::kAlphaTest, 2450},
        {SSU::BlendMode::Fade, -1, 5, 10, 0, SSU::kAlphaBlend, 3000},
        {SSU::BlendMode::Transparent, -1, 1, 10, 1, SSU::kAlphaPremultiply, 3000},
        {SSU::BlendMode::Fade, 1, 5, 10, 1, SSU::kAlphaBlend, 3000},
        {SSU::BlendMode::Opaque, 0, 1, 0, 0, nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Material m;
        // All three keywords are on beforehand, so the change has to switch off those of the other
        // modes as well as set its own.
        for (const char* k : {SSU::kAlphaTest, SSU::kAlphaBlend, SSU::kAlphaPremultiply}) m.EnableKeyword(k);
        SSU::ChangeRenderMode(m, c.mode, c.depthWrite);
        EXPECT_EQ(m.GetFloat("_Mode"), static_cast<float>(static_cast<int>(c.mode)));
        EXPECT_EQ(m.GetInt("_SrcBlend"), c.src);
        EXPECT_EQ(m.GetInt("_DstBlend"), c.dst);
        EXPECT_EQ(m.GetInt("_ZWrite"), c.zWrite);
        EXPECT_EQ(m.keywords.size(), c.keyword ? 1u : 0u);
        if (c.keyword) {
            EXPECT_TRUE(m.IsKeywordEnabled(c.keyword));
        }
        EXPECT_EQ(m.renderQueue, c.queue);
    }
    Material m;
    // A number that is none of the modes is refused with an exception.
    EXPECT_THROW(SSU::ChangeRenderMode(m, static_cast<SSU::BlendMode>(7)), std::invalid_argument);
}

TEST_F(SceneObjectTest, CamerasSpritesAndDebugShapes) {
    Camera ortho;
    ortho.position = {0, 0, -10};
    // The size is half the height: the camera sees 5 up and down, and 5 * 0.5 = 2.5 to each side.
    // A box of size 1 centred at x 3 starts at 2.5, and one at x 4 starts at 3.5, out of view.
    ortho.orthographicSize = 5;
    ortho.aspect = 0.5f;
    EXPECT_TRUE(RendererExtension::IsVisibleFromCamera({{0, 0, 0}, {1, 1, 1}}, ortho));
    EXPECT_TRUE(RendererExtension::IsVisibleFromCamera({{3, 0, 0}, {1, 1, 1}}, ortho))
        << "edge x 2.5 touches";
    EXPECT_FALSE(RendererExtension::IsVisibleFromCamera({{4, 0, 0}, {1, 1, 1}}, ortho));
    EXPECT_FALSE(RendererExtension::IsVisibleFromCamera({{0, 0, -20}, {1, 1, 1}}, ortho))
        << "behind the camera";
    Camera persp = ortho;
    persp.orthographic = false;
    // At 90 degrees the half height equals the distance, so 10 units ahead the view reaches 10 to
    // each side. The box at 9 ends at 9.5, and the one at 12 starts at 11.5.
    persp.fieldOfView = 90;
    persp.aspect = 1;
    EXPECT_TRUE(RendererExtension::IsVisibleFromCamera({{9, 0, 0}, {1, 1, 1}}, persp))
        << "inside at distance 10";
    EXPECT_FALSE(RendererExtension::IsVisibleFromCamera({{12, 0, 0}, {1, 1, 1}}, persp));

    auto* sprite = body->AddComponent<SceneSprite>();
    sprite->size = {2, 4};
    sprite->SetAlpha(0.25f);
    EXPECT_EQ(sprite->color.a, 0.25f);
    // The scale is the view divided by the sprite's own size: 10 / 4 = 2.5 high and 5.625 / 2 =
    // 2.8125 wide. The width follows the screen here, not the aspect of 0.5 set on the camera.
    sprite->FitCamera(ortho);  // 10 high, the 1080 x 1920 screen's aspect wide
    EXPECT_NEAR(body->Transform().localScale().y, 2.5f, 1e-5);
    EXPECT_NEAR(body->Transform().localScale().x, 10 * 1080.0f / 1920 / 2, 1e-5);
    // Here the camera's own aspect of 1 gives the width, so the scale is 20 / 2 = 10 by 20 / 4 =
    // 5.
    sprite->FitCamera(persp);  // distance 10, 90 degrees: 20 x 20
    EXPECT_NEAR(body->Transform().localScale().x, 10, 1e-4);
    EXPECT_NEAR(body->Transform().localScale().y, 5, 1e-4);

    // The lines are kept in one shared list that grows with each draw call, so it is emptied
    // before lines are counted.
    GizmosDrawer::Clear();
    GizmosDrawer::DrawCube({0, 0, 0}, {2, 2, 2}, engine::Color::white());
    EXPECT_EQ(GizmosDrawer::Lines().size(), 12u);
    for (const auto& l : GizmosDrawer::Lines()) EXPECT_FLOAT_EQ(engine::Vector3::Distance(l.from, l.to), 2);
    GizmosDrawer::Clear();
    // The shaft comes first, then two head strokes of length 1 at 30 degrees to it. A stroke runs
    // back from the tip and ends at x = 10 - 0.866 = 9.134.
    GizmosDrawer::DrawArrow({0, 0, 0}, {10, 0, 0}, engine::Color::white(), 0, 1, 30);
    ASSERT_EQ(GizmosDrawer::Lines().size(), 3u);
    EXPECT_EQ(GizmosDrawer::Lines()[0].to, (engine::Vector3{10, 0, 0}));
    EXPECT_NEAR(GizmosDrawer::Lines()[1].to.x, 10 - std::cos(30 * 3.14159265f / 180), 1e-5);
    // Empty arguments draw nothing, so the count stays at the arrow's three lines.
    GizmosDrawer::DrawHandlesBounds({}, {}, {});
    EXPECT_EQ(GizmosDrawer::Lines().size(), 3u);
}

}  // namespace
