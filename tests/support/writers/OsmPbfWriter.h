#pragma once
// OpenStreetMap PBF through libosmium's own writer: the objects of an osmxml document with
// their ids, coordinates, tags, node lists and members, without metadata, the bounds in the
// header. The map compiler's PBF tests and fuzz seeds come from here.
#include <string>

#include "tests/support/writers/OsmXmlWriter.h"

namespace osmpbf {

// The file's bytes. The writer only writes files, so it goes through a temporary file in
// scratchFolder. Throws std::runtime_error when the file cannot be written.
std::string WriteOsmPbf(const osmxml::Document& doc, const std::string& scratchFolder);

}  // namespace osmpbf
