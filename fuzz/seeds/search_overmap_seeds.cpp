// Seeds of the POI overmap entry: the sample overmap's documents and text files, the overmap
// with information pages, one with damaged text files and documents, and one without its
// data document.
#include <string>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/SampleOvermap.h"
#include "tests/support/writers/LocalisedTextFileWriter.h"

namespace {

using testsupport::LocalisedTextFileWriter;

// The archive's files as a file set, followed by the three choice bytes.
std::vector<uint8_t> Input(const testsupport::OvermapArchive& archive, std::vector<uint8_t> choice) {
    fuzzinput::FileSetBuilder set;
    for (const auto& [name, bytes] : archive.Files()) set.Add(name, bytes);
    std::vector<uint8_t> input = set.Bytes();
    input.insert(input.end(), choice.begin(), choice.end());
    return input;
}

void PoiOvermaps(seeds::SeedFolder& out) {
    out.Add("poi_overmap", "sample", Input(testsupport::SampleOvermap(), {7, 1, 4}));
    out.Add("poi_overmap", "sample-language-2", Input(testsupport::SampleOvermap(), {7, 2, 3}));
    out.Add("poi_overmap", "pages", Input(testsupport::SamplePagesOvermap(), {7, 2, 3}));
    out.Add("poi_overmap", "pages-poi-8", Input(testsupport::SamplePagesOvermap(), {8, 1, 1}));
    const auto two = [] { return LocalisedTextFileWriter().Add("first").Add("zwei\xC3\xA4"); };
    testsupport::OvermapArchive damaged = testsupport::SampleOvermap();
    damaged.File("Lang_1.dat", two().StateCount(-3).Build())
        .File("Lang_2.dat", two().StateRow(2, 1000, 4).Build())
        .File("Lang_3.dat", two().CutTo(13).Build())
        .File("Lang_4.dat", two().StateRow(1, 20, INT32_MAX).Build())
        .File("PoiInfo.xml", testsupport::OvermapDocumentXml({}, "<Head><Text>1</Text><Bitmap>..\\x.bmp</Bitmap>"));
    out.Add("poi_overmap", "damaged", Input(damaged, {7, 3, 6}));
    out.Add("poi_overmap", "no-data", Input(testsupport::SampleOvermap().Remove("PoiData.xml"), {7, 1, 2}));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    PoiOvermaps(out);
    return out.Finish();
}
