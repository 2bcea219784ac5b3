#pragma once
// A complete small map: level file, element store, names file, "MapInfo.txt", area
// database, element types, postal codes and cookie countries, plus any optional files a
// test adds. Written as a plain folder or packed as a ".map" archive. Tests change the
// public members before writing.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/writers/AreaFilesWriter.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/NameFileWriter.h"

class TempDeviceRoot;

namespace testsupport {

// One "ADAS.fsx" record: presence flags (bit 0 attribute word, bit 1 text block, bit 2
// reference block), attribute word, text entries and 6-byte sign references.
struct AdasRecordDef {
    struct Text {
        uint32_t word = 0;
        std::string text;
    };
    int32_t elementId = 0;
    uint32_t presence = 0;
    uint32_t word = 0;
    std::vector<Text> texts;
    std::vector<std::pair<uint16_t, uint16_t>> references;  // value, flag bit 15 | sign code
    // -1: the true block lengths; else these (damaged records).
    int statedTextLength = -1;
    int statedReferenceLength = -1;

    // The record bytes, key first; the text block fills its 96-byte room.
    std::vector<uint8_t> Build() const;
};

// One record's bytes (stated lengths -1: the true block lengths).
std::vector<uint8_t> AdasRecord(int32_t id, uint32_t presence, uint32_t word, std::vector<AdasRecordDef::Text> texts,
                                std::vector<std::pair<uint16_t, uint16_t>> refs, int statedText = -1,
                                int statedRefs = -1);

// Ids of three elements that meet at one point J: `own` ends at J, `other` starts there and
// `third` ends there.
struct JunctionIds {
    int32_t own = 0;
    int32_t other = 0;
    int32_t third = 0;
};

class MiniMapFolder {
public:
    // The map's files are "<baseName>.rid", ".dat" and ".nam"; the level file names
    // "<baseName>.rid" as level 0.
    std::string baseName = "europe";
    ElementStoreWriter elements;
    NameFileWriter names;
    std::string mapInfo;
    std::string levels;
    // Further files by name (optional files, or replacements of the ones above).
    std::map<std::string, std::vector<uint8_t>> extraFiles;
    // Files left out of the map (by name).
    std::vector<std::string> omitted;
    // Written as "ADAS.fsx" when not empty.
    std::vector<std::vector<uint8_t>> adasRecords;
    // The sign tables of the "adas" folder ("id<TAB>code|code" and "code<TAB>value|flag"
    // lines), written when not empty.
    std::string signLists;
    std::string signEnums;
    // POI id -> 8-bit description text; written as "POIDescription.fsx" when not empty.
    std::map<int32_t, std::string> poiDescriptions;
    // Further area records, after the default ones of each tree.
    std::vector<AreaRecordDef> extraEAreas;
    std::vector<AreaRecordDef> extraNAreas;
    // Their positions in the tree files.
    std::vector<int32_t> ExtraAreaPositions(bool nTree) const;
    // Area type of the city that holds every element (5: a city).
    int32_t cityType = 5;

    // Name references of the default elements.
    int32_t mainStreetName = -1;
    int32_t marketName = -1;

    // Three default elements: a street (code 3, named), a point (code 7) and an area
    // (code 12), all around 8.5 E, 49.5 N.
    MiniMapFolder();

    // Appends an element to the default three (ids 128 to 130); returns its id.
    int32_t Add(const ElementDef& element);
    // A two-point street of the code whose name is given with its markers ("Hauptstr.\\Main
    // Street/B 27"), away from the default elements.
    int32_t AddNamed(const std::string& name, uint16_t code = 3);
    // Three streets meeting at j; each group value is written into the attribute group of
    // kind 0, 1 or 2 (the junction tests A, B and C). thirdLetter 'y' makes the third an area.
    JunctionIds AddJunction(std::pair<int32_t, int32_t> j, int kind, uint32_t ownGroup, uint32_t otherGroup,
                            uint32_t thirdGroup, uint8_t thirdLetter = 'l');

    std::map<std::string, std::vector<uint8_t>> Files() const;
    // Writes every file into folder (a device path without its final backslash).
    void WriteFolder(const TempDeviceRoot& root, const std::wstring& folder) const;
    std::vector<uint8_t> BuildArchive() const;
};

}  // namespace testsupport
