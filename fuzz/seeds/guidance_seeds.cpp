// Seeds of the guidance entry: file sets of the sample data set, with the last lines left
// open, with a wide generated table, and with the decision table cut short.
#include <string>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/GuidanceDataWriter.h"

namespace {

std::vector<uint8_t> FileSet(const GuidanceDataWriter& writer) {
    fuzzinput::FileSetBuilder set;
    for (const auto& [name, bytes] : writer.Files()) {
        if (name != "Version.txt") set.Add(name, bytes);  // the entry writes its own
    }
    return set.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    GuidanceDataWriter sample = GuidanceDataWriter::Sample();
    out.Add("guidance_tables", "sample", FileSet(sample));
    GuidanceDataWriter open = GuidanceDataWriter::Sample();
    for (const auto& [name, bytes] : sample.Files()) open.LeaveLastLineOpen(name);
    out.Add("guidance_tables", "open-last-lines", FileSet(open));
    GuidanceDataWriter wide = GuidanceDataWriter::Sample();
    wide.AddGeneratedTable("SOA.csv", 40, 22);
    out.Add("guidance_tables", "wide-table", FileSet(wide));
    GuidanceDataWriter cut = GuidanceDataWriter::Sample();
    const std::string decisions = cut.Bytes("DecisionTables.csv");
    cut.SetFile("DecisionTables.csv", decisions.substr(0, decisions.size() * 2 / 3));
    out.Add("guidance_tables", "cut-decisions", FileSet(cut));
    return out.Finish();
}
