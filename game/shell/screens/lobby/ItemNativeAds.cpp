/*
 * Holds the picture and text elements of one native-ad tile, keeps its isShowing flag in step with
 * the node's active state, and ties the elements to an ad.
 */
#include "game/shell/screens/lobby/ItemNativeAds.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Hexlo::ItemNativeAds)

namespace Hexlo {

void ItemNativeAds::Fields(engine::FieldVisitor& v) {
    v.Field("bigIcon", bigIcon);
    v.Field("smallIconChoice", smallIconChoice);
    v.Field("headline", headline);
    v.Field("advertiser", advertiser);
    v.Field("cta", cta);
}

void ItemNativeAds::Setup(int index) {
    GetNode().SetSiblingIndex(index);
    isShowing = false;
    GetNode().SetActive(false);
}

void ItemNativeAds::SetActive(bool isActive) {
    isShowing = isActive;
    GetNode().SetActive(isActive);
}

// Each element is registered under a fixed asset key with its node's name, so the names must
// identify the nodes. An unassigned element is skipped and the others still register.
void ItemNativeAds::RegisterViews(platform::NativeAd& ad) const {
    if (engine::Image* icon = bigIcon.Get()) ad.RegisterView("icon", icon->GetNode().Name());
    if (engine::Image* choice = smallIconChoice.Get()) ad.RegisterView("adchoices", choice->GetNode().Name());
    if (engine::Text* t = headline.Get()) ad.RegisterView("headline", t->GetNode().Name());
    if (engine::Text* t = cta.Get()) ad.RegisterView("cta", t->GetNode().Name());
    if (engine::Text* t = advertiser.Get()) ad.RegisterView("advertiser", t->GetNode().Name());
}

}  // namespace Hexlo
