/*
 * Tries the library names in order until dlopen accepts one, then looks symbols up through that
 * handle, keeping the text of the latest failure in _error.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Symbols stay local: nothing else in the process binds to them by accident.
        _handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (_handle) {
            // An earlier name may have failed; its message must not outlive this success.
            _error.clear();
            return;
        }
        // Reading dlerror also clears it, so the result is kept and tested.
        const char* why = dlerror();
        _error = why ? why : std::string(name) + " cannot be opened";
    }
    if (names.size() == 0) _error = "no library named";
}

void* SharedLibrary::Symbol(const char* name) {
    if (!_handle) return nullptr;
    // Drops any stale message, so the dlerror below speaks of this lookup alone.
    dlerror();
    void* p = dlsym(_handle, name);
    if (!p) {
        const char* why = dlerror();
        _error = why ? why : std::string(name) + " is missing";
    }
    return p;
}

}  // namespace engine
