// Seeds of the traffic message entries: RDS group text and combined receiver recordings from
// the group writer, and location and event tables from the table writer.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/GpsTmcRecordingWriter.h"
#include "tests/support/RdsGroupWriter.h"
#include "tests/support/TmcTableWriter.h"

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

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    const std::string groups = Groups();
    for (char piece : {0, 7, 15}) out.Add("rds_decoder", "piece" + std::to_string(piece), std::string(1, piece) + groups);

    testsupport::GpsTmcRecordingWriter recording;
    recording.Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        .Group(RdsGroupWriter::SingleGroup(kPi, {1, 0, 0, 1, 101, 1}))
        .Noise("garbage\r\n$GPX")
        .Sentence("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K");
    for (char piece : {0, 5, 63}) out.Add("gps_tmc_lines", "piece" + std::to_string(piece), std::string(1, piece) + recording.Str());

    // Free-format bits: the count, then the packed label chunks (28 bits each, 4 bytes here).
    for (const std::vector<std::pair<unsigned, uint32_t>>& labels :
         {std::vector<std::pair<unsigned, uint32_t>>{{0, 5}, {4, 7}}, {{9, 600}, {5, 12}, {1, 3}, {2, 2}}}) {
        const std::vector<uint32_t> chunks = RdsGroupWriter::PackFreeFormat(labels);
        std::vector<uint8_t> bits = {static_cast<uint8_t>(chunks.size() * 28)};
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
        out.Add("tmc_free_format", "labels" + std::to_string(labels.size()), bits);
    }
    Tables(out);
    return out.Finish();
}
