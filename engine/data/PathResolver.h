#pragma once
// References in template and scene data are paths:
//   "@/a/b"        from the template (or scene) root; "@/" is the root itself
//   "@../x"        relative to the node that holds the component ("@.." its parent)
//   "@."           the holding node itself; "@./a" or "@a" a child of it
//   "@path#Type"   picks the component of registered type Type when the node holds several
//                  candidates for the field's type
// A path that leaves the root, names a missing child or passes through two siblings of the same
// name does not resolve (the last one is reported as an ambiguous path).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"

namespace engine {

struct ParsedPath {
    bool fromRoot = false;              // "@/..." (else relative to the holder)
    std::vector<std::string> segments;  // "..", "." or child names
    std::string typePick;               // after '#', empty when none
};

// Splits "@..." into its parts. False (with a message) when the text is not a reference.
bool ParseReferencePath(std::string_view text, ParsedPath& out, std::string& error);
// Walks a parsed path from the root or the holder. Null (with a message) when it does not resolve.
Node* WalkReferencePath(const ParsedPath& path, std::string_view text, Node& root, Node& holder,
                        std::string& error);
// Resolves a reference for a field: the node for Ref<Node>, else the one component on the node
// that fits the field's type (narrowed by "#Type"). False with a message naming the fault class.
bool ResolveReference(std::string_view text, Node& root, Node& holder, const RefSlot& slot, ObjectId& out,
                      std::string& error);
// The same for a path parsed already (text is used for messages).
bool ResolveParsedReference(const ParsedPath& path, std::string_view text, Node& root, Node& holder,
                            const RefSlot& slot, ObjectId& out, std::string& error);
// "/A/B" for a node below root, "/" for the root itself, "" when the node is not under root.
std::string PathBelow(const Node& node, const Node& root);

}  // namespace engine
