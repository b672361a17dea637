#include "app/GameBoot.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/data/Templates.h"
#include "game/autoplay/Autoplay.h"

#include <iostream>

namespace app {

void BootGame(const AppOptions&) {
    // The first scene of the game, when the content has one.
    for (const char* first : {"Init", "Loading", "Game"}) {
        if (engine::Templates::FindScene(first)) {
            engine::World::Get().LoadSceneAsync(first);
            return;
        }
    }
    engine::Log::Info("No game scene in the assets yet: running the bare frame loop");
}

int RunAutoplay(const AppOptions& options) {
    if (options.shuffleSeed) {
        // The level list is read once the game has booted.
        autoplay::Autoplay::WaitForLobby();
        std::vector<std::string> order = autoplay::Autoplay::ShuffledOrder(
            autoplay::Autoplay::ExpandRuns(options.autoplayLevels), *options.shuffleSeed);
        std::cout << "autoplay: " << order.size() << " runs in the order of seed " << *options.shuffleSeed
                  << std::endl;
        return autoplay::Autoplay::Run(order, std::cout);
    }
    return autoplay::Autoplay::Run(options.autoplayLevels, std::cout);
}

}  // namespace app
