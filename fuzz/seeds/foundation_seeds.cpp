// Seeds of the foundation entries: archives of every version, coding and layout from the
// archive writer (whole and damaged), coded blocks, packed lists, and the settings, profile
// and XML texts.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/LzssEncoder.h"
#include "tests/support/writers/PagedDataWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

void Archives(seeds::SeedFolder& out) {
    struct Kind {
        const char* name;
        uint32_t version;
        SfsBlockCoding coding;
    };
    const Kind kinds[] = {{"v300-raw", 300, SfsBlockCoding::Raw},       {"v400-raw", 400, SfsBlockCoding::Raw},
                          {"v400-lzss", 400, SfsBlockCoding::Lzss},     {"v400-stored", 400, SfsBlockCoding::Stored},
                          {"v400-fixed", 400, SfsBlockCoding::DeflateFixed},
                          {"v300-dynamic", 300, SfsBlockCoding::DeflateDynamic}};
    for (const Kind& k : kinds) {
        SfsArchiveWriter w(k.version);
        w.AddFile("Info.txt", "[Map]\r\nName=Demo\r\n")
            .AddDirectory("Sub")
            .AddFile("Sub\\Data.bin", SfsSampleText(40000, 3))
            .AddFile("Sub\\Noise.bin", SfsSampleNoise(700, 5), true)
            .SetCoding(k.coding);
        std::vector<uint8_t> archive = w.Build();
        out.Add("sfs_directory", k.name, archive);
        // A damaged copy: a directory entry's length doubled.
        std::vector<uint8_t> damaged = archive;
        SfsArchiveLayout layout;
        (void)w.Build(&layout);
        const uint32_t at = layout.EntryFileOffset(2) + 8;
        if (at < damaged.size()) damaged[at] ^= 0x40;
        out.Add("sfs_directory", std::string(k.name) + "-damaged", damaged);
        out.Add("sfs_directory", std::string(k.name) + "-cut",
                std::vector<uint8_t>(archive.begin(), archive.begin() + archive.size() * 2 / 3));
    }
    SfsArchiveWriter aligned(400);
    aligned.AddFile("A.dat", SfsSampleNoise(100, 7)).AddFile("B.dat", SfsSampleText(33000, 8)).AlignEntriesToBlocks();
    out.Add("sfs_directory", "aligned", aligned.Build());
}

void Blocks(seeds::SeedFolder& out) {
    const std::vector<uint8_t> text = SfsSampleText(3000, 11);
    std::vector<uint8_t> lzss = {1};
    const std::vector<uint8_t> coded = LzssEncode(text);
    lzss.insert(lzss.end(), coded.begin(), coded.end());
    out.Add("sfs_decoders", "lzss", lzss);
    auto framed = [](uint16_t method, const std::vector<uint8_t>& payload) {
        std::vector<uint8_t> bytes = {0};
        const std::vector<uint8_t> block = SfsMethodBlock(method, payload);
        bytes.insert(bytes.end(), block.begin(), block.end());
        return bytes;
    };
    out.Add("sfs_decoders", "stored", framed(0, text));
    out.Add("sfs_decoders", "deflate", framed(8, ZlibRawDeflate(text, 9)));
    out.Add("sfs_decoders", "deflate-fixed", framed(8, ZlibRawDeflate(text.data(), text.size(), 9, 4)));
    out.Add("sfs_decoders", "deflate-stored", framed(8, ZlibRawDeflate(text, 0)));
}

void PackedLists(seeds::SeedFolder& out) {
    // position, count (14 bits), then the page with the list at the position.
    auto page = [](uint8_t position, uint16_t count, const std::vector<uint8_t>& list) {
        std::vector<uint8_t> bytes = {position, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)};
        bytes.resize(3 + position, 0xEE);
        bytes.insert(bytes.end(), list.begin(), list.end());
        return bytes;
    };
    out.Add("packed_list", "centred", page(3, 5, PackedList(4, 1000, {7, 3, 2, 9}, 2, 1)));
    out.Add("packed_list", "chained", page(0, 6, PackedList(8, 70000, {1, 0, 5, 300, 2}, 3, 2)));
    out.Add("packed_list", "cut", page(1, 40, PackedList(8, 1, {1, 2}, 4, 4)));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    Archives(out);
    Blocks(out);
    PackedLists(out);

    const char* const settings =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n    <Product>WF</Product>\n"
        "    <Version>6.0</Version>\n    <Volume>5</Volume>\n    <Name>A &amp; B</Name>\n"
        "    <List><Item ID=\"1\">x</Item><Item ID=\"2\">y</Item></List>\n</Settings>\n";
    for (char file = 0; file < 5; ++file) out.Add("settings_store", "file" + std::to_string(file), std::string(1, file) + settings);
    out.Add("settings_store", "wrong-product", std::string(1, '\2') + "<Settings><Product>XX</Product></Settings>");

    out.Add("xml_parser", "settings", settings);
    out.Add("xml_parser", "kinds", "<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?>\n<!DOCTYPE a>\n"
                                   "<!-- note --><a b='1' c=\"two\"><![CDATA[x<y]]>text &lt;&#65;&#x42;<e/></a>\n");
    out.Add("xml_parser", "utf16", std::string("\xFF\xFE<\0a\0/\0>\0", 10));
    out.Add("xml_parser", "unclosed", "<a><b attr='1'>text</a>");

    out.Add("xml_path", "route-name", "Route/Name\nNew & name\n");
    out.Add("xml_path", "indexed", "Route[1]/Speed\n75\n");
    out.Add("xml_path", "attribute", "Route@ID\n3\n<Settings><Route ID='9'/></Settings>");
    out.Add("xml_path", "list", "Flags/*\n1\n");

    out.Add("profile", "sections", "; comment\r\n[s]\r\nk=value\r\nother = 12\r\n\r\n[S]\r\nK=7\r\n[other]\r\nx=\r\n");
    out.Add("profile", "long-line", "[s]\nk=" + std::string(600, 'v') + "\n[other]\nno equals sign\n");

    for (uint32_t version : {300u, 400u}) {
        SfsArchiveWriter w(version);
        w.AddFile("guide.ini", "[Voice]\r\nVolume=80\r\nName=Anna\r\nSpeed=1.25\r\n[Raw]\r\nName=\xe9\r\n")
            .AddDirectory("Sub")
            .AddFile("Sub\\deep.ini", "[Voice]\nVolume=x\n[Raw]\n" + std::string(700, 'r') + "\n")
            .SetCoding(version == 300 ? SfsBlockCoding::Lzss : SfsBlockCoding::DeflateDynamic);
        out.Add("profile_archive", "v" + std::to_string(version), w.Build());
    }

    out.Add("map_texts", "poi", std::string("\x23") + "[ExtPoi]id=42|name=Cafe|[section]x=1|section=2");
    out.Add("map_texts", "lanes", std::string("\x32") + "1:1,2;2:2");
    out.Add("map_texts", "profile", std::string("\x01") + "100|90|80|70|60|50|40|30~1.0|0.5|2");
    return out.Finish();
}
