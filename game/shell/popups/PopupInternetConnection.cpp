#include "game/shell/popups/PopupInternetConnection.h"

#include <memory>

#include "engine/core/TypeRegistry.h"

namespace {
// The second type name of the one cover class.
const struct PopupInternetConnectionName {
    PopupInternetConnectionName() {
        engine::TypeRegistry::Get().Register(
            {"PopupInternetConnection",
             [] { return std::unique_ptr<engine::Component>(new PopupInternetConnection()); }});
    }
} kRegisterName;
}  // namespace
