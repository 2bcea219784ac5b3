#pragma once
// The GUI resource set built from the text sources of a folder (data/gui): resolution
// configuration, dialog table and dialogs (placeholders for the IDs without a source),
// global properties, the three resource lists, the sounds and the language files, packed
// into the resource container the program opens.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/guic/ResourceSources.h"
#include "tools/guic/XmlValueSource.h"

namespace guic {

class SchemaSet;
class SymbolTable;

constexpr const char* kContainerName = "WF6ResourcesBinary.res";

struct ResourceFile {
    std::vector<uint8_t> data;
    SourceLine where;  // the source line that named the file
};

struct ResourceSet {
    std::map<std::string, ResourceFile> files;  // by container name
    std::vector<std::string> warnings;          // "file:line: warning: ..."
    // The English texts that the German file lacks (the German set uses them as they are):
    // one count line on stderr, the ids in a file of their own (guic --untranslated).
    std::string germanSource;
    std::vector<int32_t> untranslated;  // ascending
};

// "1-3 7" for the ids 1, 2, 3 and 7.
std::string IdRanges(const std::vector<int32_t>& ids);

struct ResourceSetInput {
    std::string sourceDir;   // binaryconfig.txt, dialogs.txt, ..., lang/, dialogs/
    std::string pictureDir;  // where the images' paths are found (build/<type>/icons)
};

// Throws GuicError. The symbols gain the names of the lists and texts (IMG, FONT, SND, TXT)
// before the dialogs compile.
ResourceSet BuildResourceSet(const ResourceSetInput& input, const SchemaSet& schemas, SymbolTable& symbols,
                             const StyleTable& styles);

// The container of every file; refuses empty files and names outside Latin-1. Throws GuicError.
std::vector<uint8_t> PackContainer(const ResourceSet& set);

}  // namespace guic
