/*
 * Turns a message with an optional context object and colour into one line of text and hands it to
 * the engine log. The three log calls differ only in severity; each passes through Format, so they
 * share one layout.
 */
#include "game/framework/debug/Logger.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "game/framework/maths/ColorExtension.h"

namespace Framework {

namespace {
// The pointer must not be null; Format tests that first. Nodes and components are tried by
// dynamic_cast, and any other object is shown by its path.
std::string NameOf(const engine::Object* o) {
    if (auto* n = dynamic_cast<const engine::Node*>(o)) return n->Name();
    if (auto* c = dynamic_cast<const engine::Component*>(o)) return c->Name();
    return o->Path();
}
}  // namespace

std::string Logger::Format(std::string_view message, const engine::Object* context,
                           std::optional<engine::Color> color) {
    std::string text(message);
    if (context) text = "[" + NameOf(context) + "] " + text;
    // Runs after the context prefix is added, so the colour tags enclose the prefix as well.
    if (color) text = "<color=#" + ColorExtension::ToHtmlStringRGB(*color) + ">" + text + "</color>";
    return text;
}

void Logger::Log(std::string_view message, const engine::Object* context,
                 std::optional<engine::Color> color) {
    engine::Log::Info(Format(message, context, color));
}

void Logger::LogWarning(std::string_view message, const engine::Object* context,
                        std::optional<engine::Color> color) {
    engine::Log::Warn(Format(message, context, color));
}

void Logger::LogError(std::string_view message, const engine::Object* context,
                      std::optional<engine::Color> color) {
    engine::Log::Error(Format(message, context, color));
}

}  // namespace Framework
