#pragma once
// Android toasts: a short text shown over the game for about two seconds. Like a toast made on the
// device's UI thread, it appears from the next frame, never inside the call.

#include <string>

namespace platform {

class ToastService {
public:
    virtual ~ToastService() = default;
    virtual void Show(const std::string& text) = 0;
};

}  // namespace platform
