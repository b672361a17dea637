// makeover: the game's entry point. Parses the command line and hands over to the app runner.

#include <cstdio>
#include <string>

#include "app/AppOptions.h"
#include "app/AppRunner.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "makeover: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    app::AppRunner runner(std::move(*options));
    return runner.Run();
}
