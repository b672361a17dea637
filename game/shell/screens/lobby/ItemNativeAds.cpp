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

}  // namespace Hexlo
