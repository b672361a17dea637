#pragma once
// Framework::Logger: engine log lines with an optional context object and colour.
//   "[<context name>] " in front when there is a context;
//   "<color=#RRGGBB>" ... "</color>" around everything when there is a colour.
// LogAssert writes nothing.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Framework {

struct Logger {
    static void Log(std::string_view message = {}, const engine::Object* context = nullptr,
                    std::optional<engine::Color> color = std::nullopt);
    static void LogWarning(std::string_view message = {}, const engine::Object* context = nullptr,
                           std::optional<engine::Color> color = std::nullopt);
    static void LogError(std::string_view message = {}, const engine::Object* context = nullptr,
                         std::optional<engine::Color> color = std::nullopt);
    static void LogAssert(std::string_view message = {}, const engine::Object* context = nullptr,
                          std::optional<engine::Color> color = std::nullopt) {}
    static std::string Format(std::string_view message, const engine::Object* context,
                              std::optional<engine::Color> color);
};

}  // namespace Framework
