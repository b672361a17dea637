#pragma once
// SharedLibrary: a library opened while the program runs (dlopen) rather than linked, for what
// only some runs use. Linking a library makes every start load it and everything it links in
// turn, and bind their symbols, before main: libcurl brings some thirty libraries (TLS, LDAP,
// Kerberos...), SDL2_mixer its decoders; a headless run needs neither.
//
//   static SharedLibrary lib({"libcurl.so.4", "libcurl.so"});
//   CURL* (*init)() = nullptr;
//   if (!lib.Bind(init, "curl_easy_init")) Log::Warnf("...: {}", lib.Error());
//
// The library stays loaded for the life of the process (libraries that start threads or register
// exit handlers are not safe to unload). Opening is thread-safe when the object is a function's
// static.

#include <initializer_list>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens the first of `names` that loads.
    explicit SharedLibrary(std::initializer_list<const char*> names);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Ok() const { return _handle != nullptr; }
    // Why the library or the last symbol asked for could not be had ("" when all went well).
    const std::string& Error() const { return _error; }

    // Sets `out` to the symbol's address; false (and Error says which) when it is missing or the
    // library did not open.
    template <class F>
    bool Bind(F*& out, const char* symbol) {
        out = reinterpret_cast<F*>(Symbol(symbol));
        return out != nullptr;
    }

private:
    void* Symbol(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

}  // namespace engine
