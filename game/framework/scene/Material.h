#pragma once
// Framework::Material: the state of a material of the standard lit shader as the utility library
// edits it. Our renderer has no shaders, so this is its data model: named float and int
// properties, switched keywords and the render queue (-1: the shader's own).

#include <map>
#include <set>
#include <string>

namespace Framework {

class Material {
public:
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    std::set<std::string> keywords;
    int renderQueue = -1;

    void SetFloat(const std::string& name, float v) { floats[name] = v; }
    float GetFloat(const std::string& name) const {
        auto it = floats.find(name);
        return it == floats.end() ? 0.0f : it->second;
    }
    void SetInt(const std::string& name, int v) { ints[name] = v; }
    int GetInt(const std::string& name) const {
        auto it = ints.find(name);
        return it == ints.end() ? 0 : it->second;
    }
    void EnableKeyword(const std::string& k) { keywords.insert(k); }
    void DisableKeyword(const std::string& k) { keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords.count(k) != 0; }
};

}  // namespace Framework
