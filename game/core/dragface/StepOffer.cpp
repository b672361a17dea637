/*
 * Connects one step's pair of handlers to the offer screen's shared events. Listen arms both
 * answers, and the first one to arrive goes through Answer, which unsubscribes, hides the screen
 * and then calls the matching handler.
 */
#include "game/core/dragface/StepOffer.h"

#include "engine/base/Log.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform {

StepOffer::~StepOffer() {
    Leave();
}

UIScreenAdsTool* StepOffer::Prepare(const engine::SpriteName& item) {
    UIManager* ui = UIManager::Instance();
    UIScreenAdsTool* screen = ui ? ui->GetScreen<UIScreenAdsTool>() : nullptr;
    if (!screen) {
        engine::Log::Error("UIManager: screen UIScreenAdsTool is not registered");
        return nullptr;
    }
    screen->LoadSprite(item);
    return screen;
}

void StepOffer::Listen(const engine::Object* owner, Action onAccept, Action onRefuse) {
    // Drops earlier subscriptions first; otherwise their tokens would be overwritten and could no
    // longer be removed.
    Leave();
    _answered = false;
    _onAccept = std::move(onAccept);
    _onRefuse = std::move(onRefuse);
    _accept = UIScreenAdsTool::OnAcceptWatchAds.Add([this] { Answer(true); }, owner);
    _refuse = UIScreenAdsTool::OnRefuseWatchAds.Add([this] { Answer(false); }, owner);
}

void StepOffer::Show() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowScreen<UIScreenAdsTool>();
}

void StepOffer::Hide() {
    if (UIManager* ui = UIManager::Instance()) ui->HideScreen<UIScreenAdsTool>();
}

void StepOffer::Leave() {
    if (_accept) UIScreenAdsTool::OnAcceptWatchAds.Remove(_accept);
    if (_refuse) UIScreenAdsTool::OnRefuseWatchAds.Remove(_refuse);
    // Zeroed tokens let Leave run again without effect, as it does when the destructor follows an
    // answer.
    _accept = _refuse = 0;
}

void StepOffer::Answer(bool accepted) {
    if (_answered) return;
    _answered = true;
    Leave();
    Hide();
    // The handler is copied because it may call Listen, which replaces the stored one while it is
    // still running.
    Action handler = accepted ? _onAccept : _onRefuse;
    if (handler) handler();
}

}  // namespace MorviTransform
