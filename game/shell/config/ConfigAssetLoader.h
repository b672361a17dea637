#pragma once
// Loads the configuration assets of assets/config/ by name. A file is one JSON object whose
// "type" member names the asset class; the other members are the class's fields:
//
//   assets/config/LevelConfigCollection.json
//   { "type": "LevelConfigCollection",
//     "_levelConfigs": [ { "LevelKey": "UFO", "LevelButton": "lobby/ufo", "Final": "",
//                          "Prefab": "levels/UFO", "ToolSprites": [ { "ToolIndex": 0, ... } ] } ] }
//
// The list of a LevelConfigCollection is the play order, and every entry keeps its position in it
// (saved level progress is keyed by position). An entry has content once its level template
// exists and builds: an entry whose Prefab names no template is waiting for it (one info line), so
// a level is added to the game by its template plus its entry here. A template that does not
// build, an unknown picture, a repeated key or a malformed member is a data fault: logged at error
// level, and the entry has no content. The lobby shows only levels with content.
//
// The shipped play order (assets/config/LevelConfigCollection.json): the levels of the built-in
// level-sorting table in the lobby's order (by the table's index), so the lobby's sequential moves
// land every tile where the table puts it; then the levels the table does not list. Templates are
// named after the level folders (levels/Amanda for the key Amady, levels/Huggy for Hugiee,
// levels/Sahur for TuneTuneTuneSahur, ...). Keys with no level content are not listed;
// TuneTuneTuneSahur1 and the Creamy level are left for their issue to add.
//
// Loaded assets are shared for the run (cached by name; the cache starts over when the
// asset catalogues are reloaded or the engine is reset).

#include <memory>
#include <string>

#include "engine/core/JsonRecord.h"

#include "game/shell/config/ConfigCollectionSO.h"

class LevelConfigCollection;

class ConfigAssetLoader {
public:
    // The collection named `name` (file assets/config/<name>.json), or null (logged).
    static std::shared_ptr<ConfigCollectionSO> LoadCollection(const std::string& name);
    // Builds a LevelConfigCollection from JSON text; `source` names the text in log lines.
    static std::shared_ptr<LevelConfigCollection> ParseLevelConfigCollection(const std::string& text,
                                                                             const std::string& source);
    // The same from the asset's parsed JSON.
    static std::shared_ptr<LevelConfigCollection> LevelConfigCollectionFrom(
        const engine::JsonRecord::Json& root, const std::string& source);
    // Whether a level template of this name exists.
    static bool TemplateExists(const std::string& name);
    // Parses a configuration asset's text: false (logged) when it is not a JSON object; else
    // `list` points at the member `member` when it is an array, null when it is missing or is
    // not one (logged). `source` names the text in log lines.
    static bool ParseListAsset(const std::string& text, const std::string& source, const char* member,
                               engine::JsonRecord::Json& root, const engine::JsonRecord::Json*& list);
    // The same on an asset already parsed: false (logged) when `root` is not an object.
    static bool FindList(const engine::JsonRecord::Json& root, const std::string& source, const char* member,
                         const engine::JsonRecord::Json*& list);
    static void ClearCache();
};
