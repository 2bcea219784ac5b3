#pragma once
// The style stage of the map compiler: the text sources of data/map/styles (a shared
// palette and one file per level and mode) become the level's day and night style files,
// and the level file names them. Every value comes from the sources: a key the stage does
// not know, a bad colour or width, or a class of the mapping table without a record fails
// the build with "file:line: message".
#include <cstdint>
#include <map>
#include <string>

#include "tests/support/writers/MplWriter.h"

namespace mapc {

struct CompiledMap;
struct MapDesc;
struct MappingTable;

// Colour names to 0x00BBGGRR.
using Palette = std::map<std::string, uint32_t>;

// Lines "NAME RRGGBB".
[[nodiscard]] bool ParsePalette(const std::string& text, const std::string& file, Palette& palette, std::string& error);

// Blocks "line|area|icon|text CODE" with indented "key value" lines, and "background
// COLOUR". A colour is six hex digits (RRGGBB) or a palette name. Every block needs a
// display-limit (metres per pixel above which the class is not drawn).
[[nodiscard]] bool ParseStyle(const std::string& text, const std::string& file, const Palette& palette,
                              testsupport::MplFile& style, std::string& error);

// Every class the mapping table emits into the level has a record of its kind (line, area,
// icon); level 1 is the overview level.
[[nodiscard]] bool LintStyle(const testsupport::MplFile& style, const std::string& file, const MappingTable& table,
                             int level, std::string& error);

// Style file names of a level.
std::string StyleFileName(int level, bool night);

// The draw class of each code of the style: classes from 1 up in the order of the records'
// weights (lower drawn first), areas before lines before icons of one weight; false when
// there are more than 255.
[[nodiscard]] bool DrawClassesOf(const testsupport::MplFile& style, std::map<int, uint8_t>& classes, std::string& error);

// The draw classes of `levels` levels from folder/palette.txt and folder/levelN-day.txt into
// desc, for the element stores: before the compilation, as the element records carry them.
[[nodiscard]] bool ReadDrawClasses(const std::string& folder, const MappingTable& table, int levels, MapDesc& desc,
                                   std::string& error);

// Reads folder/palette.txt and folder/levelN-day.txt and -night.txt for each of `levels`
// levels (1, or 2 with the overview level), adds the style files to the map and their names
// to its level file.
[[nodiscard]] bool AddStyleStage(const std::string& folder, const MappingTable& table, int levels, CompiledMap& map,
                                 std::string& error);

}  // namespace mapc
