// Seeds of the traffic list's entry: lines of an avoid kind, a road class, two colour texts
// and the sign names of a message, with names that leave the sign folder and colours that
// are no single hexadecimal number.
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"

namespace {

struct TrafficSeedLine {
    std::string kind, roadClass, foreground, background;
    std::vector<std::string> signs;
};

std::string TrafficSeedText(const std::vector<TrafficSeedLine>& lines) {
    std::string text;
    for (const TrafficSeedLine& line : lines) {
        text += line.kind + "|" + line.roadClass + "|" + line.foreground + "|" + line.background + "|";
        for (size_t i = 0; i < line.signs.size(); ++i) text += (i > 0 ? ";" : "") + line.signs[i];
        text += "\n";
    }
    return text;
}

void TmcListEntries(seeds::SeedFolder& out) {
    const std::string entry = "tmc_list_entries";
    out.Add(entry, "plain", TrafficSeedText({{"0", "0", "FFCC00", "0000FF", {"jam.png", "works.png"}},
                                             {"1", "2", "0x10", "20", {"a.png"}}}));
    out.Add(entry, "six-signs",
            TrafficSeedText({{"2", "1", "FFFFFF", "000000", {"1.png", "2.bmp", "3.png", "4.png", "5.png", "6.png"}}}));
    out.Add(entry, "escaping-names",
            TrafficSeedText({{"7", "3", "12G", "", {"..", ".", "", "a/b.png", "x\\y.png", "c:z.png", "..\\..\\w.png"}}}));
    out.Add(entry, "bad-colours", TrafficSeedText({{"0", "0", " 10", "-1", {}}, {"1", "1", "100000000", "0x", {}}}));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    TmcListEntries(out);
    return out.Finish();
}
