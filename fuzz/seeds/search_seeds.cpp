// Seeds of the search services' entries: chain texts of stored destinations of every kind of
// the lower address levels and of POIs, and the automatic zoom's step texts.
#include <string>

#include "fuzz/seeds/SeedFolder.h"

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    out.Add("search_result_keys", "street",
            "[9]|Hauptstr.|89073|9.50000|48.25000[6]|Ulm|89073|9.99000|48.40000[2]|BW||8[0]|D||17");
    out.Add("search_result_keys", "element", "[8]|Lindenweg||10.00100|48.00100[5]|Ulm|89073|10.00000|48.40000");
    out.Add("search_result_keys", "poi",
            "[15]|Kiosk|89073|9.50000|48.25000|2053,7|1[14]|Bakery||65538,0[13]|Food||1,0[0]|D||17");
    out.Add("search_result_keys", "address",
            "[17]|12A||9.50000|48.25000[16]|12a|[11]|Lindenweg|89075|9.00000|48.00000[9]|Hauptstr.||0|0");
    out.Add("search_result_keys", "damaged",
            "[15]|P||9.5|48.2|,|x[14]|s||9999999999999,[13]|c||-1[12]|n|[10]|||[7]|[4]||[3]|[1]|");
    out.Add("search_result_keys", "city-off-the-earth", "[5]|Ulm|89073|1e39|nan[2]|BW||8[0]|D||17");
    out.Add("search_result_keys", "origins", "[15]|P||1|2|6149,99999|3[15]|Q||1|2|||[15]|R||1|2|-5,-5|-1");
    out.Add("zoom_steps", "table", "0-0.5-1-2-3-0.25\n30-1.5-1-45-300-2\n130-8-0-60-500-16");
    out.Add("zoom_steps", "mixed", "30-0.5-1-2-3\n30-0.5-1-2-3-0.25-7\n 40- -0.5-x\n-5--0.5--1--2--3--0.25\n30-1e999-1-2-3-1");
    return out.Finish();
}
