#pragma once
// The content check of the sprite catalogue's picture files: every sprite whose entry names a
// file must draw from it. The catalogue loader already reports a file that does not exist; this
// check reads each existing file the way drawing does (an SVG parsed and rasterised, small: the
// size does not change whether it reads; a PNG decoded) and reports the ones that cannot be read,
// which would draw as a grey placeholder in play. A picture that reads but is fully transparent is allowed
// (invisible targets use one).

#include <ostream>

namespace engine::render {

// Checks the sprites of the loaded catalogue. Prints one line per fault
// ("sprites.json: sprite 'ui/star_gold': file 'sprites/ui/star_gold.svg' ...") and returns their
// number.
int CheckPictureFiles(std::ostream& out);

}  // namespace engine::render
