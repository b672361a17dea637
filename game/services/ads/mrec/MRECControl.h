#pragma once
// MRECControl: an empty component; scenes may carry it, it does nothing.

#include "engine/core/Component.h"

class MRECControl : public engine::Component {
    ENGINE_COMPONENT(MRECControl, "MRECControl")
};
