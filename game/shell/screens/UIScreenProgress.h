#pragma once
// UIScreenProgress: the progress bar some steps fill while the player works. Its panel slides in
// from 400 above its rest position over 0.3 s at every show (fill reset to 0) and slides back up
// before the canvas hides. The rest position is taken once, at the first show or hide, from the
// panel's laid-out position, before the panel is moved.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/shell/ui/ScreenBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class UIScreenProgress : public ScreenBase {
    ENGINE_COMPONENT(UIScreenProgress, "UIScreenProgress")
public:
    void Fields(engine::FieldVisitor& v) override;

    void OnShow() override;
    // Runs whether or not the screen is showing.
    void OnHide() override;
    // Fill = percent / 100.
    void UpdateProgress(float percent);

    engine::Vector3 DefaultPos() const { return _defaultPos; }

private:
    void TakeDefaultPos();

    engine::Ref<engine::RectTransform> _progressPnl;
    engine::Ref<engine::Image> _progressBar;
    engine::Vector3 _defaultPos{0, 0, 0};
};
