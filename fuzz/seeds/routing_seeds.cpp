// Seeds of the routing entries: target storage files as the storage writes them (with
// pinned places among them), route catalogues of route files and archives, and the chain
// texts of stored search results.
#include <string>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

// A stored place whose search result has the type; number: its extra text (a pinned
// place's number).
std::string Line(const std::string& name, const std::string& number = "", int type = 8) {
    // Line("A", "2") gives "[A||2][1][8]|A|" and a line feed; without a number the brackets hold
    // "[A||]", so the field stays in place but empty.
    return "[" + name + "||" + number + "][1][" + std::to_string(type) + "]|" + name + "|\n";
}

void TargetStorages(seeds::SeedFolder& out) {
    // The text opens with a UTF-8 byte order mark and ends its last record with CR LF. The literal
    // is split before "e" because a hex escape would take that letter in as another digit.
    out.Add("target_storage", "three", "\xEF\xBB\xBF" + Line("A") + Line("B") + "[Stra\xC3\x9F" "e||][1][8]|S|\r\n");
    out.Add("target_storage", "damaged", Line("A") + "garbage\n[x][y]\n[[[]]]\r\n[M\xFCller||][1][8]|M|\n[][\n");
    out.Add("target_storage", "pinned", Line("A", "2") + Line("B") + Line("C", "0") + Line("D", "5") + Line("E"));
    // A and B both claim 1, "x7" is no plain number, 99 and 100 differ in digit count, and -3 is
    // negative.
    out.Add("target_storage", "pinned-twice", Line("A", "1") + Line("B", "1") + Line("C", "x7") + Line("D", "99") +
                                                  Line("E", "100") + Line("F", "-3"));
}

void RouteCatalogues(seeds::SeedFolder& out) {
    const std::string archive = [] {
        const std::vector<uint8_t> bytes = SfsArchiveWriter()
                                               .AddFile("y.rte", Line("A"))
                                               .AddFile("X.RTE", Line("A") + Line("B"))
                                               .AddFile("notes.txt", std::string("no route"))
                                               .AddFile("rte", std::string("no extension"))
                                               .Build();
        // Copying by iterators keeps zero bytes, and the string form lets the damaged set below
        // cut the archive with substr.
        return std::string(bytes.begin(), bytes.end());
    }();
    fuzzinput::FileSetBuilder folder;
    folder.Add("a.rte", Line("A"))
        .Add("B.rte", Line("A") + Line("B"))
        .Add("c.txt", Line("C"))
        .Add("Tour.RTE", Line("C") + Line("B", "", 3))
        .Add("Europe.map", archive);
    out.Add("route_catalogue", "folder-and-archive", folder.Bytes());
    fuzzinput::FileSetBuilder damaged;
    // Here the names are edge cases too: ".rte" has nothing before the dot and "sub/d.rte"
    // contains a separator. Cut.map gets at most the first 200 bytes of the archive.
    damaged.Add("a.rte", "garbage\n[x][y]\n")
        .Add(".rte", Line("A"))
        .Add("sub/d.rte", Line("B"))
        .Add("Cut.map", archive.substr(0, 200))
        .Add("Other.map", "not an archive");
    out.Add("route_catalogue", "damaged", damaged.Bytes());
}

void ResultChains(seeds::SeedFolder& out) {
    out.Add("result_chain", "street", "[9]|Hauptstr.||9.50000|48.25000[6]|Ulm|89073[2]|BW|[0]|D|");
    out.Add("result_chain", "poi", "[15]|Caf\xC3\xA9 am Markt|phone=1|8.12345|-47.00001[13]|Essen|[5]|K\xC3\xB6ln|[0]|D|");
    // The types run 6, 2, 5, 18, 0, so they do not fall steadily as 9, 6, 2, 0 do in the street
    // chain.
    out.Add("result_chain", "cut", "[6]|Ulm|[2]|A|[5]|B|[18]|C|[0]|D|");
    // The twenty-digit type is larger than a 64-bit integer can hold; the others are empty,
    // negative, not decimal or opened by a doubled bracket.
    out.Add("result_chain", "damaged", "[[5]|x|[]|y|[-1]|z|[99999999999999999999]|w|[ab]|v||||");
    out.Add("result_chain", "positions", "[10]|a||1e50|2[8]|b||0|5.0[6]|c||-0.5|nan[0]|d|");
    out.Add("result_chain", "long", "[6]|" + std::string(3000, 'a') + "|[0]|" + std::string(300, '|') + "[");
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    TargetStorages(out);
    RouteCatalogues(out);
    ResultChains(out);
    return out.Finish();
}
