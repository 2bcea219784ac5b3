// Seeds of the application shell's entry: resolution configurations and dialog tables from
// their writer, whole, without the screen's record, with another version and cut short.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace {

using testsupport::DialogTableWriter;
using testsupport::ResolutionConfigWriter;
using testsupport::ResolutionRecordDesc;

std::vector<uint8_t> ShellSeed(uint8_t mode, const std::vector<uint8_t>& bytes) {
    // The braces make a vector of one element holding mode; parentheses would make mode zero bytes
    // instead. The file's bytes follow from offset 1.
    std::vector<uint8_t> input{mode};
    input.insert(input.end(), bytes.begin(), bytes.end());
    return input;
}

// Returned by value, so a caller can change the version or build the bytes without affecting the
// other seeds.
ResolutionConfigWriter SampleConfig() {
    ResolutionConfigWriter config;
    config.Record({"320x240", "i.lst", "d320\\", "p.prp", "f.lst", "s.lst", 0.75f, 0.75f});
    config.Record({"480x272", "i.lst", "d480\\", "p.prp", "f.lst", "s.lst", 1.0f, 1.5f});
    return config;
}

DialogTableWriter SampleTable(int entries) {
    DialogTableWriter table;
    // Each entry's values derive from its index: i = 2 gives 2, "d2.dlg" and 1002.
    for (int i = 0; i < entries; ++i) table.Entry({i, "d" + std::to_string(i) + ".dlg", 1000 + i});
    return table;
}

void Shell(seeds::SeedFolder& out) {
    const std::string entry = "shell_startup_files";
    // Mode 0 goes with the configuration seeds and mode 1 with the dialog tables, so the byte must
    // match the kind of file behind it.
    out.Add(entry, "config", ShellSeed(0, SampleConfig().Build()));
    ResolutionConfigWriter other;
    // Its single record is for 240x320, a size that SampleConfig does not have.
    other.Record({"240x320", "i", "d", "p", "f", "s", 1.0f, 1.0f});
    out.Add(entry, "config-no-record", ShellSeed(0, other.Build()));
    out.Add(entry, "config-version-2", ShellSeed(0, SampleConfig().SetVersion(2).Build()));
    const std::vector<uint8_t> config = SampleConfig().Build();
    // Both iterators must come from the same vector, which is why the bytes are first kept in
    // config. The half is rounded down, so an odd size of 101 would leave 50 bytes.
    out.Add(entry, "config-cut", ShellSeed(0, std::vector<uint8_t>(config.begin(), config.begin() + config.size() / 2)));
    out.Add(entry, "table", ShellSeed(1, SampleTable(157).Build()));
    // This table is built whole with 100 entries, indices 0 to 99, rather than cut at a byte as
    // the configuration is.
    out.Add(entry, "table-cut", ShellSeed(1, SampleTable(100).Build()));
    out.Add(entry, "table-version-2", ShellSeed(1, SampleTable(157).SetVersion(2).Build()));
}

// The map view settings' entry: byte 0 picks the document (0 application settings, 1 user
// data, 2 user settings).
void MapViewSettings(seeds::SeedFolder& out) {
    const std::string entry = "map_view_settings";
    // The document number is a raw byte value, not a digit character. The count-and-character
    // constructor keeps it even when it is 0, where a C string would end at once.
    const auto seed = [&](const std::string& name, char document, const std::string& body) {
        out.Add(entry, name, std::string(1, document) + SettingsDocumentXml(body));
    };
    // Steps says 4, but the SetRes entries have the IDs 0, 1 and 3, leaving a gap at 2.
    seed("application", 0,
         "<Map><Schematic><PrimaryParams><ArrowSize>9</ArrowSize><RouteColor>FF8000</RouteColor></PrimaryParams>"
         "</Schematic><Resolution><Steps>4</Steps><SetRes ID=\"0\">0.5</SetRes><SetRes ID=\"1\">1</SetRes>"
         "<SetRes ID=\"3\">4</SetRes><Min>0.5</Min><Max>400</Max></Resolution><MaxRes3D>2.5</MaxRes3D>"
         "<MapCenter><CenterType>1</CenterType></MapCenter></Map>\n"
         "<AutoZoom><Settings ID=\"1\"><Screen Res=\"320x240\"><SpeedSetting>30-1.5-1-2-3-2.0</SpeedSetting>"
         "</Screen></Settings></AutoZoom>\n"
         "<PositionArrow><Offset><Screen Res=\"480x272\"><Os2D><x>0.4</x><y>0.6</y></Os2D></Screen></Offset>"
         "</PositionArrow>\n<InCallSettings><ShowPOIs>1</ShowPOIs><AutoZoomCfg><SpeedSetting>50-2-1-2-3-4"
         "</SpeedSetting></AutoZoomCfg></InCallSettings>\n");
    seed("user-data", 1, "<LastVisibleArea>1.0|41.0|2.0|42.0</LastVisibleArea>\n");
    // The first and third numbers are equal, so the area has no extent along that axis.
    seed("user-data-flat", 1, "<LastVisibleArea>1.0|41.0|1.0|42.0</LastVisibleArea>\n");
    seed("user", 2,
         "<AutoZoom><ZoomFactor>0</ZoomFactor><AutoZoom3D>1</AutoZoom3D></AutoZoom>\n"
         "<Display><StreetNames2D>0</StreetNames2D><StandardView>1</StandardView></Display>\n"
         "<POI><ShowPOI>poi:1</ShowPOI></POI>\n");
}

// The resource-prefix file: a folder on the card, an empty first line, blanks kept, a line
// longer than the reader's buffer and one without its line end.
void ResourcePrefixes(seeds::SeedFolder& out) {
    out.Add("resource_prefix", "card", "\\Card\\GUI\r\nsecond\r\n");
    out.Add("resource_prefix", "empty-line", "\r\nsecond");
    out.Add("resource_prefix", "spaced", " spaced \n");
    // With its two backslashes the line has 302 characters before the CR LF.
    out.Add("resource_prefix", "long", "\\" + std::string(300, 'a') + "\\\r\n");
    // The byte E4 has no continuation bytes after it, so the text is not valid UTF-8. Unlike the
    // card seed, the path ends in a backslash.
    out.Add("resource_prefix", "no-line-end", "\\Storage Card\\Qelmo\xE4\\");
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    Shell(out);
    MapViewSettings(out);
    ResourcePrefixes(out);
    // Finish comes after all the Add calls, and its result is the exit code of the program.
    return out.Finish();
}
