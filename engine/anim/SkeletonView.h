#pragma once
// Skeleton holders: SkeletonView is drawn inside the UI ("Spine.Unity.SkeletonGraphic"),
// SceneSkeleton in the scene ("Spine.Unity.SkeletonAnimation"). Both own one AnimationState and
// one Skeleton over the catalogue data they name, and draw it posed (SkeletonPose.h): the root at
// the centre of the view's rectangle, one skeleton unit per unit of the view, tinted by the
// Graphic's colour and the canvas groups, clipped like any graphic. Data without a rig (or no
// data) draws a soft neutral box; its label (skeleton, skin, animations) shows only with the
// asset-name debug key.
//
// Template fields: skeletonDataAsset (skeleton name), initialSkinName, startingAnimation,
// startingLoop, timeScale, and the Graphic's colour and raycastTarget (off by default: a
// character does not absorb presses unless its template says so).
//
// At Awake the data is loaded, the initial skin set and the starting animation set on track 0;
// the state then persists across hide and show. Views advance in the animation phase (after the
// tweens) on scaled time, each only while it is active in hierarchy and enabled; an inactive
// view neither advances nor fires, but calls still change its state.

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonComponent : public Graphic {
public:
    SkeletonComponent();

    engine::AnimationState& AnimationState() { return _state; }
    const engine::AnimationState& AnimationState() const { return _state; }
    engine::Skeleton& Skeleton() { return _skeleton; }
    const engine::Skeleton& Skeleton() const { return _skeleton; }
    const engine::SkeletonData* SkeletonData() const { return _skeleton.Data(); }

    const std::string& skeletonDataName() const { return _dataName.name; }
    // Switches to other data by name and starts over (skin, starting animation). Unknown: logged,
    // the view keeps no data.
    void SetSkeletonDataName(const std::string& name);
    // Re-reads the data and the starting values (also done at Awake).
    void Initialize();
    bool IsValid() const { return _skeleton.Data() != nullptr; }

    const std::string& initialSkinName() const { return _initialSkin.name; }
    const std::string& startingAnimation() const { return _startingAnimation.name; }
    bool startingLoop() const { return _startingLoop; }
    void SetStartingAnimation(const std::string& name, bool loop) {
        _startingAnimation = AnimationName(name);
        _startingLoop = loop;
    }
    // Multiplies this view's advance (on top of the state's own time scale).
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // Shorthands on the skeleton.
    bool SetSkin(const std::string& skinName) { return _skeleton.SetSkin(skinName); }
    const AnimationData* FindAnimation(const std::string& animationName) const {
        return _skeleton.FindAnimation(animationName);
    }

    // Advances the state by a scaled frame delta (the animation phase calls this).
    void AdvanceFrame(float deltaTime);
    // The debug label: skeleton, skin, track 0's animation and progress, track 1's animation.
    std::string Label() const;
    // The pose as last drawn (bones in skeleton space).
    const SkeletonPose& Pose() const { return _pose; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& ctx) const override;
    void Fields(FieldVisitor& v) override;

    // Every view advancing this frame, in tree order (for tools and benchmarks).
    static std::size_t LiveCount();
    // Runs the animation-phase pass over every live view (the frame hook calls it).
    static void AdvanceAll(float deltaTime);

private:
    SkeletonName _dataName;
    SkinName _initialSkin;
    AnimationName _startingAnimation;
    bool _startingLoop = false;
    float _timeScale = 1;
    engine::Skeleton _skeleton;
    engine::AnimationState _state;
    mutable SkeletonPose _pose;  // bones computed at drawing time from the state
    EventToken _completeHook = 0;
    bool _initialized = false;
};

class SkeletonView final : public SkeletonComponent {
    ENGINE_COMPONENT(SkeletonView, "Spine.Unity.SkeletonGraphic")
};

class SceneSkeleton final : public SkeletonComponent {
    ENGINE_COMPONENT(SceneSkeleton, "Spine.Unity.SkeletonAnimation")
};

}  // namespace engine
