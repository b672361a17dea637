#include "game/shell/screens/lobby/ItemNativeAds.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Hexlo::ItemNativeAds)

namespace Hexlo {

void ItemNativeAds::Setup(int index) {
    GetNode().SetSiblingIndex(index);
    isShowing = false;
    GetNode().SetActive(false);
}

void ItemNativeAds::ShowFilled() {
    isShowing = true;
    GetNode().SetActive(true);
}

}  // namespace Hexlo
