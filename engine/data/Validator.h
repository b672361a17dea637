#pragma once
// Whole-content checks for tools (makeover --validate, makeover --dump-template NAME).

#include <ostream>
#include <string>

namespace engine {

// Loads the asset catalogues from assetsDir and then every template (assets/templates/**) and
// scene (assets/scenes/*) through the checking loader. Prints one line per fault
// ("file: /Node/Path: Component.field: what is wrong") and a closing summary line; returns the
// number of faults (0 = everything is valid). The catalogues stay loaded from assetsDir.
int RunValidator(const std::string& assetsDir, std::ostream& out);

// Prints the template's built tree with every field value (references as paths from its root);
// a name that is no template but a scene prints the scene's root objects the same way.
// Uses the loaded catalogues (the default assets folder when none is loaded). Returns 0 on
// success; else prints the faults (or that the name is unknown) and returns their number (1 for an
// unknown name).
int DumpTemplate(const std::string& name, std::ostream& out);

}  // namespace engine
