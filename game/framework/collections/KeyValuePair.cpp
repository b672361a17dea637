/*
 * Converts an entry to and from a JSON object; on reading, an absent key gives an empty string.
 */
#include "game/framework/collections/KeyValuePair.h"

namespace Framework {

void to_json(nlohmann::ordered_json& j, const KeyValuePair& p) {
    j = nlohmann::ordered_json{{"Key", p.Key}, {"Value", p.Value}};
}

void from_json(const nlohmann::ordered_json& j, KeyValuePair& p) {
    p.Key = j.value("Key", std::string());
    p.Value = j.value("Value", std::string());
}

}  // namespace Framework
