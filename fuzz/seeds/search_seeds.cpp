// Seeds of the search services' entries: chain texts of stored destinations of every kind of
// the lower address levels and of POIs, and the automatic zoom's step texts.
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "fuzz/FuzzFileSet.h"
#include "tests/support/writers/IniFileWriter.h"

namespace {

// The POI category files: a main file with categories sharing a code, subcategories, a
// bitmap, sort keys and names in two languages, an overmap file with its own category and
// base subcategories; then damaged counts, lists and numbers.
std::vector<uint8_t> PoiCategorySet(const testsupport::IniFileWriter& main, const testsupport::IniFileWriter& extra,
                                    uint8_t language) {
    fuzzinput::FileSetBuilder set;
    set.Add("poi.cat", main.Build());
    set.Add("extra.cat", extra.Build());
    std::vector<uint8_t> input = set.Bytes();
    // The language goes after the whole file set, so two seeds can share the same files and differ
    // in their last byte alone.
    input.push_back(language);
    return input;
}

void PoiCategoryFiles(seeds::SeedFolder& out) {
    using testsupport::IniFileWriter;
    IniFileWriter main;
    // Numbers after the bar refer to SubCat keys: Cat_3 is "101,102|5,7", and SubCat_5 holds 101
    // while SubCat_7 holds 102. Code 300 is the one that Cat_1 and Cat_2 share.
    main.Section("General").Key("NumCat", 3).Key("UseSortKey", 1).Key("Cat_1", "12,300").Key("Cat_2", "200,300|1");
    main.Key("Cat_3", "101,102|5,7").Key("SubCat_1", "200").Key("SubCat_5", "101").Key("SubCat_7", "102");
    main.Section("Bitmap").Key("Cat_3", "cafe.bmp").Section("SortKeys").Key("Cat_1", 2);
    main.Section("0").Key("Cat_3", "Caf\xC3\xA9s").Key("SubCat_5", "Eins").Section("1").Key("Cat_3", "Coffee");
    IniFileWriter extra;
    extra.Section("General").Key("NumCat", 1).Key("Cat_1", "17|2").Key("SubCat_2", "18").Key("BaseSubCatBegin", 4);
    // The base entry refers to subcategories 3 and 9, for which neither file has a SubCat key.
    extra.Key("BaseSubCat_4", "19|3,9").Section("0").Key("Cat_1", "Overmap one").Key("BaseSubCat_4", "Base four");
    out.Add("poi_category_file", "main-and-overmap", PoiCategorySet(main, extra, 0));
    out.Add("poi_category_file", "language-1", PoiCategorySet(main, extra, 1));
    IniFileWriter damaged;
    // The count is the largest 32-bit signed value although only three Cat keys follow, so the
    // count and the keys disagree. The last number of Cat_2 does not fit in 32 bits.
    damaged.Section("General").Key("NumCat", 2147483647).Key("UseSortKey", 1).Key("Cat_1", "0,5|").Key("Cat_2", "-3|-1,,99999999999");
    damaged.Key("Cat_3", "|||").Key("SubCat_-1", "5").Key("SubCat_99999", "7").Section("SortKeys").Key("Cat_2", -1);
    damaged.Section("0").Key("Cat_1", "\xFF\xFE").Raw("Cat_2");
    IniFileWriter wide;
    // The base index is already the largest 32-bit signed value, so stepping past it would
    // overflow an int; the count is negative.
    wide.Section("General").Key("NumCat", -1).Key("BaseSubCatBegin", 2147483647).Key("BaseSubCat_2147483647", "1|1");
    wide.Key("Cat_1", "1-4095|2").Key("SubCat_2", "4096,65535");
    // Language 2 has no section of names in either file.
    out.Add("poi_category_file", "damaged", PoiCategorySet(damaged, wide, 2));
    out.Add("poi_category_file", "main-only", PoiCategorySet(main, IniFileWriter(), 0));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    out.Add("search_result_keys", "street",
            "[9]|Hauptstr.|89073|9.50000|48.25000[6]|Ulm|89073|9.99000|48.40000[2]|BW||8[0]|D||17");
    out.Add("search_result_keys", "element", "[8]|Lindenweg||10.00100|48.00100[5]|Ulm|89073|10.00000|48.40000");
    // 65538 needs more than 16 bits; cut down to 16 it would read as 2.
    out.Add("search_result_keys", "poi",
            "[15]|Kiosk|89073|9.50000|48.25000|2053,7|1[14]|Bakery||65538,0[13]|Food||1,0[0]|D||17");
    // The first two records differ only in the case of the letter, "12A" and "12a", and the last
    // one has both coordinates at zero.
    out.Add("search_result_keys", "address",
            "[17]|12A||9.50000|48.25000[16]|12a|[11]|Lindenweg|89075|9.00000|48.00000[9]|Hauptstr.||0|0");
    out.Add("search_result_keys", "damaged",
            "[15]|P||9.5|48.2|,|x[14]|s||9999999999999,[13]|c||-1[12]|n|[10]|||[7]|[4]||[3]|[1]|");
    // 1e39 is above the largest float, about 3.4e38, yet finite as a double, so the width a reader
    // parses into matters.
    out.Add("search_result_keys", "city-off-the-earth", "[5]|Ulm|89073|1e39|nan[2]|BW||8[0]|D||17");
    out.Add("search_result_keys", "origins", "[15]|P||1|2|6149,99999|3[15]|Q||1|2|||[15]|R||1|2|-5,-5|-1");
    out.Add("zoom_steps", "table", "0-0.5-1-2-3-0.25\n30-1.5-1-45-300-2\n130-8-0-60-500-16");
    // The dash separates the numbers and is also the minus sign, so "-5--0.5" can only be read by
    // telling the two apart. The first line has five numbers and the second seven, against six in
    // the table seed, and 1e999 exceeds even a double.
    out.Add("zoom_steps", "mixed", "30-0.5-1-2-3\n30-0.5-1-2-3-0.25-7\n 40- -0.5-x\n-5--0.5--1--2--3--0.25\n30-1e999-1-2-3-1");
    PoiCategoryFiles(out);
    return out.Finish();
}
