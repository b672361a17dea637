/*
 * Joins the fixed market prefix to whatever the active implementation's ApplicationId() returns.
 */
#include "platform/device/AppInfoService.h"

#include "platform/device/IntentService.h"

namespace platform {

std::string AppInfoService::StorePageUrl() const {
    return IntentService::kStorePagePrefix + ApplicationId();
}

}  // namespace platform
