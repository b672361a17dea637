/*
 * Registers the native-ad view and exposes its image and text slots to the field visitor under
 * their member names.
 */
#include "game/services/NativeAds.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(NativeAds)

void NativeAds::Fields(engine::FieldVisitor& v) {
    v.Field("bigIcon", bigIcon);
    v.Field("smallIconChoice", smallIconChoice);
    v.Field("headline", headline);
    v.Field("advertiser", advertiser);
    v.Field("cta", cta);
    v.Field("bigImage", bigImage);
}
