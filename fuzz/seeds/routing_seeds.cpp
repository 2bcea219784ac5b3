// Seeds of the routing entries: target storage files as the storage writes them.
#include <string>

#include "fuzz/seeds/SeedFolder.h"

namespace {

std::string Line(const std::string& name) { return "[" + name + "||][1][8]|" + name + "|\n"; }

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    out.Add("target_storage", "three", "\xEF\xBB\xBF" + Line("A") + Line("B") + "[Stra\xC3\x9F" "e||][1][8]|S|\r\n");
    out.Add("target_storage", "damaged", Line("A") + "garbage\n[x][y]\n[[[]]]\r\n[M\xFCller||][1][8]|M|\n[][\n");
    return out.Finish();
}
