#pragma once
// The OpenStreetMap PBF form of an extract, read through libosmium: the same elements, in
// the same order and with the same values, as the XML reader hands over for that extract.
#include <cstddef>
#include <string>

#include "tools/mapc/OsmReader.h"

namespace mapc {

// The first bytes of a PBF file: a 4-byte big-endian header length, then the blob header
// whose first field is the type "OSMHeader".
bool LooksLikePbf(const char* data, size_t size);

// Reads the whole file. False after an error that stops the run (no header, nothing
// readable); a block cut short or damaged after the first elements ends the reading with a
// warning naming the last element read, and what came before it is compiled.
bool ReadOsmPbf(const std::string& bytes, const std::string& fileName, OsmHandler& handler, Diagnostics& diag);

}  // namespace mapc
