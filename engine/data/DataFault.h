#pragma once
// One fault found while loading a template, a scene or a catalogue: where it is (file, node path
// below the template or scene root, component type, field path) and what is wrong. The message
// starts with the fault's class: "unknown type", "unknown field", "wrong kind", "unresolved path",
// "ambiguous path", "ambiguous component", "unknown sprite" / "unknown sound" / "unknown skeleton" /
// "unknown animation" / "unknown skin" / "unknown event" / "unknown template", "bad enum value", "bad method
// name", "bad argument", "bad value" (a field value its component rejects), "malformed JSON", "bad node",
// "bad component" (its class threw while being built).

#include <string>

namespace engine {

struct DataFault {
    std::string file;
    std::string node;       // "/Character/Skeleton"; "/" is the root; empty for file-level faults
    std::string component;  // registered type name; empty for node-level faults
    std::string field;      // "_targetPoints[1]", "tool.sprite"; empty for component-level faults
    std::string message;

    // "file: /Node/Path: Component.field: message" (parts that are empty are left out).
    std::string ToString() const {
        std::string s = file;
        if (!node.empty()) s += ": " + node;
        if (!component.empty() || !field.empty()) {
            s += ": ";
            s += component;
            if (!component.empty() && !field.empty()) s += ".";
            s += field;
        }
        s += ": " + message;
        return s;
    }
};

}  // namespace engine
