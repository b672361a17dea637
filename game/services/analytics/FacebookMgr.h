#pragma once
// FacebookMgr: an empty component; scenes may carry it, it does nothing.

#include "engine/core/Component.h"

class FacebookMgr : public engine::Component {
    ENGINE_COMPONENT(FacebookMgr, "FacebookMgr")
};
