/*
 * Turns the wrapper into JSON text without indentation; ToJson's conversion of *this goes through
 * the to_json overload here.
 */
#include "game/framework/collections/DictionaryWrapper.h"

namespace Framework {

void to_json(nlohmann::ordered_json& j, const DictionaryWrapper& w) {
    j = nlohmann::ordered_json::object();
    j["Items"] = w.Items;
}

std::string DictionaryWrapper::ToJson() const {
    nlohmann::ordered_json j = *this;
    return j.dump();
}

}  // namespace Framework
