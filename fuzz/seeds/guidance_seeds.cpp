// Seeds of the guidance entries. Guidance tables: file sets of the sample data set, with
// the last lines left open, with a wide generated table, and with the decision table cut
// short. Junction picture file: a background, a BMP and an overlay with its anchor, whole,
// with the overlay cut short, with a size that lies, and with a table running past the end.
// Advice transfer: buffers of one and of three advices, and one cut inside its second advice.
// Advice code table: a plain table, codes beyond a byte and negative, a line over the limit.
#include <string>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/AdviceTransferWriter.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/writers/GuidanceDataWriter.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/JunctionPictureWriter.h"

namespace {

std::vector<uint8_t> FileSet(const GuidanceDataWriter& writer) {
    fuzzinput::FileSetBuilder set;
    for (const auto& [name, bytes] : writer.Files()) {
        if (name != "Version.txt") set.Add(name, bytes);  // the entry writes its own
    }
    return set.Bytes();
}

// A PNG of the size with a gradient; with alpha, the right half clear.
std::vector<uint8_t> JunctionPng(int width, int height, bool alpha) {
    imagetest::PngPicture p;
    p.width = width;
    p.height = height;
    p.colourType = alpha ? 6 : 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.rows.insert(p.rows.end(), {uint8_t(x * 9), uint8_t(y * 13), 90});
            if (alpha) p.rows.push_back(x < width / 2 ? 255 : 0);
        }
    }
    return imagetest::EncodePng(p);
}

void JunctionPictures(seeds::SeedFolder& out) {
    using testsupport::JunctionPictureWriter;
    testsupport::BmpImage bmp;
    bmp.width = 3;
    bmp.height = 2;
    bmp.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x808000, 0x008080, 0x800080};
    const std::vector<uint8_t> overlay = JunctionPng(12, 10, true);
    auto write = [&](const std::string& name, auto change) {
        JunctionPictureWriter w;
        const size_t background = w.AddPicture(JunctionPng(20, 14, false));
        const size_t picture = w.AddPicture(testsupport::WriteBmp(bmp));
        const size_t anchored = w.AddPicture(overlay, testsupport::JunctionPictureAnchor{30, 20});
        w.AddIndex(background).AddIndex(picture);
        change(w, anchored);
        // The overlay's offset last in the table, where the entry also looks for overlays;
        // the entry itself moves the records 4 bytes on.
        w.AddIndexOffset(w.OffsetOf(anchored) + 4);
        std::vector<uint8_t> bytes;
        if (w.Build(bytes)) out.Add("junction_picture_file", name, bytes);
    };
    write("whole", [](JunctionPictureWriter&, size_t) {});
    write("size-lies", [&](JunctionPictureWriter& w, size_t) { w.AddPictureDeclaring(5000, overlay); });
    write("past-the-end", [](JunctionPictureWriter& w, size_t) { w.AddIndexOffset(0x7FFFFFF0); });
    write("nine", [](JunctionPictureWriter& w, size_t anchored) {
        for (int i = 0; i < 6; ++i) w.AddIndex(anchored);
    });
    JunctionPictureWriter cut;
    cut.AddIndex(cut.AddPictureDeclaring(static_cast<uint32_t>(overlay.size()),
                                         std::vector<uint8_t>(overlay.begin(), overlay.begin() + overlay.size() / 2)));
    std::vector<uint8_t> bytes;
    if (cut.Build(bytes)) out.Add("junction_picture_file", "overlay-cut", bytes);
}

// The automatic-volume table: the setting's text as written, listed from the highest speed
// down, one step, and items the table skips.
void AutoVolumeTables(seeds::SeedFolder& out) {
    out.Add("auto_volume_table", "steps", "130-40,100-30,80-20,50-10,0-0");
    out.Add("auto_volume_table", "one-step", "60-25");
    out.Add("auto_volume_table", "skipped-items", ",,130-40,,x-1,100-,-30,80 -20, 50-10 km/h,99999999999-1,-5--5,");
    out.Add("auto_volume_table", "wide", " 40000-70000,+10-+20,32768-1,-32769--1");
}

// The phrase templates: the template, the phrase table, the values and the street direction
// patterns (zero-separated "key=value" lines), then the options byte. The markup of every
// kind, malformed markup, reference loops, sign placeholders and sound names with folders.
std::string PhraseInput(const std::string& text, const std::string& phrases, const std::string& values,
                        const std::string& directions, char options) {
    return text + '\0' + phrases + '\0' + values + '\0' + directions + '\0' + std::string(1, options);
}

void GuidancePhrases(seeds::SeedFolder& out) {
    const std::string phrases = "500m=[500m]\nRef=[Ref]\nOuter=<Ref> and <Missing>\nTurn=[Turn]<follow_distance>[EOF]\n"
                                "vvkm=[many km]\nv2mls=[x2 miles]";
    out.Add("guidance_phrases", "markup",
            PhraseInput("$500*1.0936$ {in 500} {in 700} {1500} (12) () (word) <value> <Outer> a<Missing>b", phrases,
                        "value=<Outer>", "*=[Direction]\nNord*=[North]\n*weg=[Way]", 0));
    out.Add("guidance_phrases", "malformed",
            PhraseInput("x $500*2 y } then {in 500 (word) and (open <a> <ping> <grow>", phrases,
                        "a=<a>\nping=<pong>\npong=<ping>\ngrow=<grow><grow>", "", 8));
    out.Add("guidance_phrases", "signs",
            PhraseInput("[To]#<Sign>#", phrases, "#<Sign>#=Ulm 5 (A 7)\n#<Street>#=I-95 E\n#<Sign>#=Ulm 5 #A 7#", "",
                        static_cast<char>(1 | 2 | 4 | 0x40)));
    out.Add("guidance_phrases", "sound-names",
            PhraseInput("[Beep][ Attention][..\\x][a/b][][EOF]", "Turn=[Beep][EOF]", "", "", 3 << 3));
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
    JunctionPictures(out);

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

    out.Add("advice_encode_table", "plain", std::string_view("TurnLeft=1\r\nTurnRight=2\nkey =12\nk=x\nk=3 # c\nTurnLeft=9\n"));
    out.Add("advice_encode_table", "wide-codes", std::string_view("a.b.c=300\nabc=-1\na.b=255\n\n=7\nlast=4"));
    out.Add("advice_encode_table", "long-line", std::string(600, 'k') + "=5\nnext=6\n");
    AutoVolumeTables(out);
    GuidancePhrases(out);
    return out.Finish();
}
