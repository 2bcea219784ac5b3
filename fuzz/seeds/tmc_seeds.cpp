// Seeds of the traffic message entries: RDS group text and combined receiver recordings from
// the group writer, location and event tables from the table writer, and icon folders
// from the picture writers.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "foundation/gfx/BmpKeyColour.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/IniFileWriter.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/writers/GpsTmcRecordingWriter.h"
#include "tests/support/writers/RdsGroupWriter.h"
#include "tests/support/writers/TmcTableWriter.h"

namespace {

using testsupport::RdsGroupWriter;

constexpr uint16_t kPi = 0xD123;

std::string Groups() {
    RdsGroupWriter w;
    w.Group(RdsGroupWriter::ServiceInfoLocationTable(kPi, 1)).Group(RdsGroupWriter::ServiceInfoServiceId(kPi, 5));
    w.Group(RdsGroupWriter::SingleGroup(kPi, {2, 0, 1, 3, 101, 1}));
    w.Group(RdsGroupWriter::SingleGroup(kPi, {2, 0, 1, 3, 101, 1}));
    testsupport::RdsMultiMessage multi;
    multi.continuityIndex = 3;
    multi.event = 401;
    multi.location = 2;
    multi.extent = 2;
    multi.labels = {{0, 5}, {4, 7}, {9, 600}, {5, 12}};
    const std::vector<testsupport::RdsBlocks> groups = RdsGroupWriter::MultiGroup(kPi, multi);
    w.Groups(groups).Groups(groups);
    w.Text("12G4\nZZZZZZZZZZZZZZZZ\n");
    return w.Str();
}

// A combined receiver's stream: sentences, group lines and noise between them.
std::string Recording() {
    testsupport::GpsTmcRecordingWriter recording;
    recording.Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        .Group(RdsGroupWriter::ServiceInfoLocationTable(kPi, 1))
        .Group(RdsGroupWriter::SingleGroup(kPi, {2, 0, 1, 3, 101, 1}))
        .Group(RdsGroupWriter::SingleGroup(kPi, {2, 0, 1, 3, 101, 1}))
        .Noise("garbage\r\n$GPX")
        .Sentence("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K")
        .Sentence("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
    return recording.Str();
}

// A longer stream for the line splitter entry: fixes of each sentence kind the parser reads
// (with south and west, no fix, empty fields), a multi-group message among the groups, a
// sentence longer than a line may be, broken group lines and bare line ends.
std::string LongRecording() {
    testsupport::RdsMultiMessage multi;
    multi.continuityIndex = 2;
    multi.event = 108;
    multi.location = 3;
    multi.extent = 1;
    multi.labels = {{0, 3}, {9, 401}, {6, 5}, {14, 0}, {9, 101}, {4, 9}};
    const std::vector<testsupport::RdsBlocks> groups = RdsGroupWriter::MultiGroup(kPi, multi);
    testsupport::GpsTmcRecordingWriter recording;
    auto message = [&] {
        for (const testsupport::RdsBlocks& g : groups) recording.Group(g);
    };
    recording.Group(RdsGroupWriter::ServiceInfoLocationTable(kPi, 1))
        .Sentence("GPGGA,000001,5130.000,S,00010.500,W,2,12,1.5,-12.0,M,0.0,M,,")
        .Sentence("GPVTG,359.9,T,,M,120.0,N,222.2,K");
    message();
    recording.Sentence("GPRMC,235959,V,,,,,,,311299,,")
        .Sentence("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1")
        .Sentence("GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45")
        .Noise("\n\r\n0123456789ABCDEFG\n012345\n")
        .Sentence("GPGGA,1235," + std::string(120, '9') + ",N");
    message();
    recording.Group(RdsGroupWriter::SingleGroup(kPi, {2, 0, 1, 3, 101, 1}))
        .Sentence("GPRMC,010203.45,A,0000.000,N,17959.999,E,0.0,0.0,010100,,");
    return recording.Str();
}

void Tables(seeds::SeedFolder& out) {
    testsupport::TmcTableWriter t;
    t.Table(1, 1, 17, "D", "test").Road(1, 1, 1, 0, "A1", "West", "East");
    t.AddPoint({1, 1, 1, 1, "a", "area", 2, 0, 1000000, 2000000, {{1, 1}}, {}});
    t.AddPoint({1, 1, 2, 1, "b", "area", 3, 1, 1100000, 2100000, {}, {{1, 3}}});
    t.AddPoint({1, 1, 3, 1, "c", "area", 0, 2, 1200000, 2200000, {{5, 1}, {6, 2}}, {{7, 1}}});
    const std::string locations =
        t.EntryText("Tables.txt") + '\0' + t.EntryText("Roads.txt") + '\0' + t.EntryText("Points.txt");
    out.Add("tmc_location_table", "three-points", locations);
    testsupport::TmcTableWriter::Event jam;
    jam.code = 101;
    jam.text = "stationary traffic";
    jam.quantifierType = 0;
    jam.quantifiedText = "stationary traffic for $Q km";
    jam.icon = "jam";
    testsupport::TmcTableWriter::Event closed;
    closed.code = 401;
    closed.category = 'C';
    closed.cancel = true;
    closed.block = 1;
    closed.text = "closed";
    t.AddEvent(jam).AddEvent(closed).Phrase("P1", "heavy rain").Supplementary(5, "take care");
    const std::string events =
        t.EntryText("Events.txt") + '\0' + t.EntryText("Phrases.txt") + '\0' + t.EntryText("Supplementary.txt");
    out.Add("tmc_event_table", "two-events", events);

    fuzzinput::FileSetBuilder archives;
    archives.Add("EUC2SFN.SFS", t.LocationArchive()).Add("Events_Eng.SFS", t.EventArchive());
    out.Add("tmc_table_archive", "english", archives.Bytes());
    fuzzinput::FileSetBuilder german;
    german.Add("EUC2SFN.SFS", t.LocationArchive()).Add("Events_Ger.SFS", t.EventArchive());
    testsupport::TmcTableWriter broken = t;
    broken.Omit("Points.txt").Line("Events.txt", "7;;;;");
    german.Add("Events_Fre.SFS", broken.EventArchive());
    out.Add("tmc_table_archive", "german-french", german.Bytes());
}

// Receiver input: the receiver choice byte and the pattern byte, then the text. The group
// text's messages are on the receivers entry's table (country 13, table 1, points 1 to 3).
void Receivers(seeds::SeedFolder& out) {
    const std::string text = Groups() + RdsGroupWriter::Line(RdsGroupWriter::SingleGroup(kPi, {1, 0, 1, 1, 108, 3}));
    out.Add("tmc_receivers", "file", std::string("\x00\x00", 2) + text);
    out.Add("tmc_receivers", "file-crlf-damaged", std::string("\x00\x40", 2) + "D24980\r\nZZZZ\r\n" + text.substr(0, 40));
    out.Add("tmc_receivers", "queue-pieces", std::string("\x01\x02", 2) + text);
    out.Add("tmc_receivers", "queue-empty-failed", std::string("\x01\x37", 2) + text);
    out.Add("tmc_receivers", "recording", std::string("\x02\x00", 2) + Recording());
}

// Icon folders: pictures of each kind the kit reads, a damaged one, and names as event
// tables give them, hostile ones among them.
void Icons(seeds::SeedFolder& out) {
    testsupport::BmpImage bmp;
    bmp.width = 4;
    bmp.height = 3;
    for (uint32_t i = 0; i < 12; ++i) bmp.pixels.push_back(i % 2 ? 0xCFFFF1u : 0x123456u * i);
    // One transparent pixel, so the reader's keyed branch makes a mask.
    bmp.pixels[5] = kBmpKeyColour;
    const std::vector<uint8_t> jam = testsupport::WriteBmp(bmp);
    testsupport::BmpImage indexed = bmp;
    indexed.bits = 4;
    indexed.palette = {0x000000, 0xFF0000, 0x00FF00};
    indexed.pixels.assign(12, 2);
    imagetest::PngPicture png;
    png.width = 3;
    png.height = 2;
    png.colourType = 6;
    png.bitDepth = 8;
    for (int i = 0; i < 3 * 2 * 4; ++i) png.rows.push_back(static_cast<uint8_t>(i * 41));
    const std::string names = "jam.bmp\nclosed.bmp\nJAM.BMP\nmissing.bmp\n..\\Registry.txt\nsub\\a.bmp\nc:x.bmp\n" +
                              std::string(65, 'n') + ".bmp\n\n";
    fuzzinput::FileSetBuilder folder;
    folder.Add("jam.bmp", jam).Add("closed.bmp", testsupport::WriteBmp(indexed)).Add("ahead.png", imagetest::EncodePng(png));
    folder.Add("names.txt", names);
    out.Add("tmc_event_icons", "three-icons", folder.Bytes());
    fuzzinput::FileSetBuilder damaged;
    damaged.Add("jam.bmp", std::vector<uint8_t>(jam.begin(), jam.begin() + static_cast<std::ptrdiff_t>(jam.size() / 2)));
    std::vector<uint8_t> huge = jam;
    huge[testsupport::kBmpOffsetHeight + 2] = 0x7F;
    damaged.Add("huge.bmp", huge).Add("empty.bmp", std::vector<uint8_t>{}).Add("names.txt", "jam.bmp\nhuge.bmp\n");
    out.Add("tmc_event_icons", "damaged", damaged.Bytes());
}

// The message a free-format seed is worded in: flags, duration, event, location.
struct FreeFormatHead {
    uint8_t flags;
    uint8_t duration;
    uint16_t event;
    uint16_t location;
};

std::vector<uint8_t> FreeFormatMessage(const FreeFormatHead& head) {
    return {head.flags, head.duration, static_cast<uint8_t>(head.event), static_cast<uint8_t>(head.event >> 8),
            static_cast<uint8_t>(head.location), static_cast<uint8_t>(head.location >> 8)};
}

std::vector<uint8_t> Cat(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The traffic manager's INI values: the last station among other sections, values out of
// range or not numbers, the keys twice and in other case, lines without "=".
void TmcIniFiles(seeds::SeedFolder& out) {
    using testsupport::IniFileWriter;
    IniFileWriter station;
    station.Section("General").Key("Language", 2).Section("TMC").Key("LastKnownFreq", 1017).Key("LastKnownPiCode", 0xD318);
    station.Section("DB").Key("Path", "\\Card\\Maps");
    out.Add("tmc_ini_values", "station", station.Build());
    IniFileWriter bad;
    bad.Section(" tmc ").Key("lastknownfreq", "1081").Key("LastKnownPiCode", "-1").Raw("LastKnownFreq").Key("LastKnownPiCode", "0x10");
    bad.Raw("[TMC").Key("LastKnownFreq", " 900 ").Section("TMC").Key("LastKnownFreq", "99999999999");
    out.Add("tmc_ini_values", "bad-values", bad.LineEnd("\n").Build());
    IniFileWriter open;
    open.Section("TMC").Key("LastKnownPiCode", 65535).Key("LastKnownFreq", 875).NoFinalLineEnd();
    out.Add("tmc_ini_values", "no-final-line-end", open.Build());
    out.Add("tmc_ini_values", "no-section", IniFileWriter().Key("LastKnownFreq", 1000).Build());
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    const std::string groups = Groups();
    for (char piece : {0, 7, 15}) out.Add("rds_decoder", "piece" + std::to_string(piece), std::string(1, piece) + groups);

    const std::string recording = Recording();
    for (char piece : {0, 5, 63}) out.Add("gps_tmc_lines", "piece" + std::to_string(piece), std::string(1, piece) + recording);
    const std::string longer = LongRecording();
    for (char piece : {1, 16, 127}) {
        out.Add("gps_tmc_lines", "long" + std::to_string(piece), std::string(1, piece) + longer);
    }
    out.Add("gps_tmc_lines", "long-cut", std::string(1, '\x07') + longer.substr(0, longer.size() * 2 / 3));

    // Free-format bits: the message (flags: extent, direction, diversion, single group; the
    // duration; event and location), the count, then the packed label chunks (28 bits
    // each, 4 bytes here). The entry's tables hold events 101, 108, 401 and 500, road points
    // 1 to 4 and the area 9, supplementary 5 and 7. The labels: durations, control codes,
    // extents, quantifiers of both sizes, additional events after separators, supplementary
    // texts, unknown codes, and a list longer than a message holds; the messages: every
    // event, along the road both ways with extents up to its ends and past them, the area,
    // single-group and diverted ones, and an unknown event and location.
    using Labels = std::vector<std::pair<unsigned, uint32_t>>;
    const Labels freeFormats[] = {
        {{0, 5}, {4, 7}},
        {{9, 600}, {5, 12}, {1, 3}, {2, 2}},
        {{9, 108}, {4, 3}, {6, 5}, {14, 0}, {9, 401}, {6, 7}},
        {{1, 1}, {1, 2}, {1, 5}, {1, 6}, {1, 7}, {0, 7}},
        {{1, 0}, {1, 4}, {6, 99}, {9, 500}, {5, 255}},
        {{14, 0}, {9, 101}, {5, 0}, {14, 0}, {9, 108}, {6, 5}, {14, 0}, {9, 2047}},
        {{9, 108}, {9, 401}, {9, 500}, {9, 101}, {9, 108}, {9, 401}, {9, 500}, {9, 101}, {6, 5}},
        {{4, 0}, {5, 0}, {0, 3}, {0, 5}, {9, 101}, {4, 0}},
        {{1, 6}, {1, 6}, {1, 7}, {1, 7}, {1, 2}, {1, 2}},
        {{6, 5}, {6, 7}, {6, 5}, {6, 7}, {6, 5}, {14, 0}, {6, 7}},
        {{0, 2}, {15, 0}, {9, 101}}};
    const FreeFormatHead freeFormatMessages[] = {
        {0x01, 0, 101, 2}, {0x0B, 0, 108, 3}, {0x12, 0, 401, 1}, {0x25, 5, 500, 4}, {0x00, 0, 101, 9},
        {0x07, 0, 500, 2}, {0x0C, 0, 108, 1}, {0x08, 0, 999, 2}, {0x00, 0, 101, 77}, {0x33, 7, 401, 9},
        {0x00, 0, 500, 2}, {0x08, 0, 500, 4}};
    for (const Labels& labels : freeFormats) {
        const std::vector<uint32_t> chunks = RdsGroupWriter::PackFreeFormat(labels);
        std::vector<uint8_t> bits = {static_cast<uint8_t>(std::min<size_t>(chunks.size() * 28, 255))};
        uint64_t acc = 0;
        int have = 0;
        for (uint32_t c : chunks) {
            acc = acc << 28 | c;
            have += 28;
            while (have >= 8) {
                bits.push_back(static_cast<uint8_t>(acc >> (have - 8)));
                have -= 8;
            }
        }
        if (have > 0) bits.push_back(static_cast<uint8_t>(acc << (8 - have)));
        const size_t index = static_cast<size_t>(&labels - freeFormats);
        out.Add("tmc_free_format", "labels" + std::to_string(index),
                Cat(FreeFormatMessage(freeFormatMessages[index % std::size(freeFormatMessages)]), bits));
        if (index == 0) {
            for (size_t m = 1; m < std::size(freeFormatMessages); ++m) {
                out.Add("tmc_free_format", "message" + std::to_string(m), Cat(FreeFormatMessage(freeFormatMessages[m]), bits));
            }
        }
    }
    // An event label whose code the count cuts, and a message without bits.
    const std::vector<uint32_t> cutChunks = RdsGroupWriter::PackFreeFormat({{9, 101}, {9, 108}});
    const std::vector<uint8_t> cut = {static_cast<uint8_t>(cutChunks[0] >> 20), static_cast<uint8_t>(cutChunks[0] >> 12),
                                      static_cast<uint8_t>(cutChunks[0] >> 4), static_cast<uint8_t>(cutChunks[0] << 4)};
    out.Add("tmc_free_format", "cut-value", Cat(FreeFormatMessage(freeFormatMessages[0]), Cat({10}, cut)));
    out.Add("tmc_free_format", "no-bits", Cat(FreeFormatMessage(freeFormatMessages[3]), {0}));
    Tables(out);
    Receivers(out);
    Icons(out);
    TmcIniFiles(out);
    return out.Finish();
}
