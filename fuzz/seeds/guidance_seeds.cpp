// Seeds of the guidance entry: the sample data set's tables joined in the entry's order, the
// same with the last lines left open, and a set cut inside its decision table.
#include <string>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/GuidanceDataWriter.h"

namespace {

// The entry's file order; files past the input's end are missing.
constexpr const char* kGuidanceFiles[] = {
    "General.properties", "SOA.csv", "SpokenDistances.csv", "RouteNumbers.csv", "SOA_TTS.csv",
    "SOD.csv", "StreetDirection_TTS.csv", "DecisionTables.csv",
};

std::string Joined(const GuidanceDataWriter& writer) {
    std::string input;
    bool first = true;
    for (const char* name : kGuidanceFiles) {
        if (!first) input += '\x1E';
        first = false;
        input += writer.Bytes(name);
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    const GuidanceDataWriter sample = GuidanceDataWriter::Sample();
    out.Add("guidance_tables", "sample", Joined(sample));
    GuidanceDataWriter open = GuidanceDataWriter::Sample();
    for (const char* name : kGuidanceFiles) open.LeaveLastLineOpen(name);
    out.Add("guidance_tables", "open-last-lines", Joined(open));
    const std::string whole = Joined(sample);
    out.Add("guidance_tables", "cut", whole.substr(0, whole.size() - whole.size() / 7));
    GuidanceDataWriter big = GuidanceDataWriter::Sample();
    big.AddGeneratedTable("SOA.csv", 40, 22);
    out.Add("guidance_tables", "wide-table", Joined(big));
    return out.Finish();
}
