// Seeds of the guidance entries: file sets of the sample data set, with the last lines left
// open, with a wide generated table, and with the decision table cut short; advice transfer
// buffers of one and of three advices, and one cut inside its second advice.
#include <string>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/AdviceTransferWriter.h"
#include "tests/support/GuidanceDataWriter.h"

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

    testsupport::AdviceTransferWriter one;
    (void)one.Add({1, L"Hauptstrasse", L"Bahnhofstrasse A7", 2, L"A7", L"an", L"SlightRight", L"Hw", true, false, 10, 11});
    out.Add("advice_transfer", "one", one.Bytes());
    testsupport::AdviceTransferWriter three = one;
    (void)three.Add({255, L"St. Louis/N. Main", L"I-95 E", 21, L"I-95", L"", L"NW", L"Ac", false, true, 11, 12});
    (void)three.Add({7, L"", L"(12) Dr. King", 36, L"US-66", L"x", L"Left", L"", true, true, 12, -1});
    out.Add("advice_transfer", "three", three.Bytes());
    std::vector<uint8_t> cutShort = three.Bytes();
    cutShort.resize(one.Bytes().size() + 9);
    out.Add("advice_transfer", "cut-second", cutShort);
    return out.Finish();
}
