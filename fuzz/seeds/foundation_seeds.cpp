// Seeds of the foundation entries: archives of every version, coding and layout from the
// archive writer (whole and damaged), coded blocks, packed lists, and the settings, profile
// and XML texts.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/sfs/SfsDecoders.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/DeflateBitWriter.h"
#include "tests/support/writers/LzssEncoder.h"
#include "tests/support/writers/PackedIdListWriter.h"
#include "tests/support/writers/PagedDataWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

// Writes three seeds for each kind (whole, damaged and cut) and one aligned archive at the end: 6
// * 3 + 1 = 19.
void Archives(seeds::SeedFolder& out) {
    struct Kind {
        const char* name;
        uint32_t version;
        SfsBlockCoding coding;
    };
    // Raw coding appears at both versions and each other coding at one, so this is a selection and
    // not every combination. A new row is enough to get all three seeds of a new kind.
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
        // The second Build is run only for the layout, and its bytes are dropped. The offsets fit
        // the copy made above only as long as both builds of an unchanged writer give the same
        // bytes, so do not alter the writer between them.
        SfsArchiveLayout layout;
        (void)w.Build(&layout);
        const uint32_t at = layout.EntryFileOffset(2) + 8;
        // XOR flips a single bit, so the byte is sure to change whatever it held: 0x10 becomes
        // 0x50, and 0x50 becomes 0x10. The check keeps the write inside the buffer if the offset
        // lies past its end.
        if (at < damaged.size()) damaged[at] ^= 0x40;
        out.Add("sfs_directory", std::string(k.name) + "-damaged", damaged);
        // Multiplies before dividing, so 1000 bytes leave 666. Dividing first would give 0 for 2 /
        // 3.
        out.Add("sfs_directory", std::string(k.name) + "-cut",
                std::vector<uint8_t>(archive.begin(), archive.begin() + archive.size() * 2 / 3));
    }
    SfsArchiveWriter aligned(400);
    aligned.AddFile("A.dat", SfsSampleNoise(100, 7)).AddFile("B.dat", SfsSampleText(33000, 8)).AlignEntriesToBlocks();
    out.Add("sfs_directory", "aligned", aligned.Build());
}

// The first byte of each seed separates the two decoders: 1 goes before LZSS data and 0 before a
// block that carries a method number. Seeds of the second sort go through framed, which adds both
// the byte and the block's wrapping.
void Blocks(seeds::SeedFolder& out) {
    const std::vector<uint8_t> text = SfsSampleText(3000, 11);
    std::vector<uint8_t> lzss = {1};
    const std::vector<uint8_t> coded = LzssEncode(text);
    lzss.insert(lzss.end(), coded.begin(), coded.end());
    out.Add("sfs_decoders", "lzss", lzss);
    // Takes any method number and payload without comparing them, which lets the same helper wrap
    // broken streams and the unknown method 12. Method 0 is used with plain bytes and 8 with raw
    // deflate data.
    auto framed = [](uint16_t method, const std::vector<uint8_t>& payload) {
        std::vector<uint8_t> bytes = {0};
        const std::vector<uint8_t> block = SfsMethodBlock(method, payload);
        bytes.insert(bytes.end(), block.begin(), block.end());
        return bytes;
    };
    out.Add("sfs_decoders", "stored", framed(0, text));
    out.Add("sfs_decoders", "deflate", framed(8, ZlibRawDeflate(text, 9)));
    // The last argument is zlib's strategy: 4 is Z_FIXED, which keeps zlib from using dynamic
    // Huffman codes. Further down, 3 is Z_RLE, which limits matches to distance 1, and 2 is
    // Z_HUFFMAN_ONLY, which makes no matches.
    out.Add("sfs_decoders", "deflate-fixed", framed(8, ZlibRawDeflate(text.data(), text.size(), 9, 4)));
    // Level 0 makes zlib emit stored blocks inside the deflate stream, which is not the same as
    // method 0 above, where no deflate stream exists.
    out.Add("sfs_decoders", "deflate-stored", framed(8, ZlibRawDeflate(text, 0)));

    // Streams of each shape the inflater has paths for: literal-heavy noise (long codes,
    // second-level tables), runs (distance 1), Huffman-only and run-length strategies, a
    // fast level, exactly the largest block and one byte more; blocks by hand mixing stored,
    // fixed and dynamic blocks, and broken ones (distance before the start, over-subscribed
    // and incomplete codes, a stored length whose complement is wrong).
    const std::vector<uint8_t> noise = SfsSampleNoise(6000, 21);
    std::vector<uint8_t> runs;
    // The value changes every 700 bytes: indexes 0 to 699 give 0, 700 to 1399 give 13, and the
    // last 100 bytes give 91.
    for (size_t i = 0; i < 5000; ++i) runs.push_back(static_cast<uint8_t>((i / 700) * 13));
    // Joins 9000 bytes of text, 3000 of noise and 5000 of runs, 17000 in all, so that one stream
    // has to cope with very different data.
    std::vector<uint8_t> mixed = SfsSampleText(9000, 5);
    mixed.insert(mixed.end(), noise.begin(), noise.begin() + 3000);
    mixed.insert(mixed.end(), runs.begin(), runs.end());
    // This and the next buffer sit on either side of the decoder's limit. Both are derived from
    // the constant, so they follow it if it changes, and they are used for stored and deflated
    // blocks alike.
    const std::vector<uint8_t> largest = SfsSampleText(kSfsMaxDecodedBytes, 4);
    const std::vector<uint8_t> tooLarge = SfsSampleText(kSfsMaxDecodedBytes + 1, 4);
    out.Add("sfs_decoders", "deflate-noise", framed(8, ZlibRawDeflate(noise, 9)));
    out.Add("sfs_decoders", "deflate-runs", framed(8, ZlibRawDeflate(runs.data(), runs.size(), 9, 3)));
    out.Add("sfs_decoders", "deflate-huffman-only", framed(8, ZlibRawDeflate(text.data(), text.size(), 9, 2)));
    out.Add("sfs_decoders", "deflate-fast-mixed", framed(8, ZlibRawDeflate(mixed, 1)));
    out.Add("sfs_decoders", "deflate-largest", framed(8, ZlibRawDeflate(largest, 6)));
    out.Add("sfs_decoders", "deflate-too-large", framed(8, ZlibRawDeflate(tooLarge, 6)));
    out.Add("sfs_decoders", "stored-largest", framed(0, largest));
    out.Add("sfs_decoders", "stored-too-large", framed(0, tooLarge));
    out.Add("sfs_decoders", "unknown-method", framed(12, text));
    std::vector<uint8_t> cutStream = ZlibRawDeflate(mixed, 9);
    // Cuts the stream before framed wraps it, so the wrapping is whole and only the deflate data
    // ends early.
    cutStream.resize(cutStream.size() / 2);
    out.Add("sfs_decoders", "deflate-cut", framed(8, cutStream));

    const HuffmanCode lit = HuffmanCode::FixedLiteralLength();
    const HuffmanCode dist = HuffmanCode::FixedDistance();
    DeflateBitWriter blocks;
    blocks.StoredBlock(false, {'a', 'b', 'c', 'd'}).BlockHeader(false, DeflateBitWriter::kFixed);
    // Match takes the length and then the distance. The stored block and 'x' leave 5 bytes,
    // "abcdx", so distance 5 reaches exactly the first byte, across the block boundary. A length
    // of 258, the longest in deflate, overlaps its own output. The next two matches bring the
    // total from 263 to 266 and then 276 bytes.
    blocks.Literal(lit, 'x').Match(lit, dist, 258, 5).Match(lit, dist, 3, 1).Match(lit, dist, 10, 9).EndOfBlock(lit);
    std::vector<uint8_t> litLengths(286, 9);
    for (size_t i = 0; i < 144; ++i) litLengths[i] = 8;
    litLengths[256] = 7;
    const std::vector<uint8_t> distLengths(30, 5);
    // Deflate sends only code lengths, and the reader derives the codes from them. These codes
    // must therefore come from the same lists that DynamicHeader writes; changing one without the
    // other would make the symbols unreadable.
    const HuffmanCode dynLit(litLengths);
    const HuffmanCode dynDist(distLengths);
    blocks.DynamicHeader(true, litLengths, distLengths)
        .Literal(dynLit, 'q')
        .Match(dynLit, dynDist, 40, 12)
        .EndOfBlock(dynLit);
    out.Add("sfs_decoders", "three-block-kinds", framed(8, blocks.Finish()));
    DeflateBitWriter before;
    // Only 'x' has been written when the match asks for distance 9, which points 8 bytes before
    // the start of the output.
    before.BlockHeader(true, DeflateBitWriter::kFixed).Literal(lit, 'x').Match(lit, dist, 5, 9).EndOfBlock(lit);
    out.Add("sfs_decoders", "distance-before-start", framed(8, before.Finish()));
    DeflateBitWriter over;
    // There are just two codes of one bit, and this header claims 286 of them. The stream stops
    // after the header because the tables are what is being tried.
    over.DynamicHeader(true, std::vector<uint8_t>(286, 1), distLengths);
    out.Add("sfs_decoders", "over-subscribed", framed(8, over.Finish()));
    std::vector<uint8_t> sparseDist(30, 0);
    // Distance symbol 3 gets one of the two one-bit codes and the other stays unassigned. The body
    // is a literal and an end mark, so no distance is read from it.
    sparseDist[3] = 1;
    DeflateBitWriter incomplete;
    incomplete.DynamicHeader(true, litLengths, sparseDist).Literal(dynLit, 'z').EndOfBlock(dynLit);
    out.Add("sfs_decoders", "incomplete-distances", framed(8, incomplete.Finish()));
    DeflateBitWriter nlen;
    // A stored block's second length field must be the one's complement of the first. For 3 bytes
    // that is 0xFFFC, so 0x1234 does not match.
    nlen.StoredBlockWithNlen(true, {1, 2, 3}, 0x1234);
    out.Add("sfs_decoders", "stored-bad-complement", framed(8, nlen.Finish()));

    std::vector<uint8_t> lzssLong = {1};
    // Reuses the buffer that is one byte over the limit, so the LZSS decoder meets the same
    // boundary as the deflate one.
    const std::vector<uint8_t> codedLong = LzssEncode(tooLarge);
    lzssLong.insert(lzssLong.end(), codedLong.begin(), codedLong.end());
    out.Add("sfs_decoders", "lzss-too-large", lzssLong);
    std::vector<uint8_t> lzssMixed = {1};
    const std::vector<uint8_t> codedMixed = LzssEncode(mixed);
    lzssMixed.insert(lzssMixed.end(), codedMixed.begin(), codedMixed.end());
    out.Add("sfs_decoders", "lzss-mixed", lzssMixed);
}

void PackedLists(seeds::SeedFolder& out) {
    // position, count (14 bits), then the page with the list at the position.
    auto page = [](uint8_t position, uint16_t count, const std::vector<uint8_t>& list) {
        // The count goes low byte first. Position 3 and count 5 give 03 05 00, then three filler
        // bytes EE, then the list. The position is counted from after these three bytes, hence the
        // 3 + position in the resize.
        std::vector<uint8_t> bytes = {position, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)};
        bytes.resize(3 + position, 0xEE);
        bytes.insert(bytes.end(), list.begin(), list.end());
        return bytes;
    };
    // The count is one more than the number of differences, as the base value is an entry too:
    // four differences and count 5 here, five and count 6 in the next seed.
    out.Add("packed_list", "centred", page(3, 5, PackedList(4, 1000, {7, 3, 2, 9}, 2, 1)));
    out.Add("packed_list", "chained", page(0, 6, PackedList(8, 70000, {1, 0, 5, 300, 2}, 3, 2)));
    // Announces 40 entries but supplies only two differences, so a reader that trusts the count
    // runs out of data.
    out.Add("packed_list", "cut", page(1, 40, PackedList(8, 1, {1, 2}, 4, 4)));

    // Street file id lists with their parallel lists: running and centred (odd and even
    // counts, keys below and above the base), parallel lists of both kinds, wide fields,
    // and a parallel list cut short. The count bytes are the parallel list's count.
    auto withParallel = [&](uint8_t position, const testsupport::PackedIdList& ids,
                            const std::vector<uint8_t>& parallel) {
        return page(position, static_cast<uint16_t>(ids.count), testsupport::WithParallel(ids, parallel));
    };
    out.Add(
        "packed_list", "running-ids",
        withParallel(2, testsupport::RunningIdList({3, 9, 27, 81}), testsupport::ChainedParallelList({5, 7, 6, 100})));
    testsupport::PackedIdList centred;
    centred.count = 5;
    centred.base = 500;
    centred.deltas = {20, 1, 1, 30};
    out.Add("packed_list", "centred-odd", withParallel(0, centred, PackedList(4, 1000, {7, 3, 2, 9}, 2, 1)));
    // Reuses the object from the odd seed, so base 500 and the mode carry over. These changes must
    // stay below the Add above, which needs the earlier count and widths.
    centred.count = 4;
    centred.deltas = {20, 1, 1, 30};
    centred.baseWidth = 3;
    centred.deltaWidth = 2;
    centred.countWidth = 2;
    out.Add("packed_list", "centred-even",
            withParallel(9, centred, testsupport::ChainedParallelList({70000, 3, 70001, 0})));
    // The IDs run from 1 to just below the 32-bit limit, which calls for wide fields.
    testsupport::PackedIdList wide = testsupport::RunningIdList({1, 0x10000, 0x1000000, 0xFFFFFFF0});
    std::vector<uint8_t> cut = testsupport::WithParallel(wide, PackedList(8, 0xABCDEF, {1, 2, 3}, 4, 4));
    // Shortens the combined lists before page adds its header, so the header still announces 4
    // entries while the last 3 bytes are gone.
    cut.resize(cut.size() - 3);
    out.Add("packed_list", "parallel-cut", page(4, 4, cut));
    // The smallest list: no differences and a count width of 0, so 77 is the only ID. Its parallel
    // list has no differences either.
    testsupport::PackedIdList one;
    one.mode = testsupport::PackedIdList::kRunning;
    one.countWidth = 0;
    one.count = 1;
    one.base = 77;
    out.Add("packed_list", "one-id", withParallel(1, one, PackedList(8, 5, {}, 1, 1)));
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
    // The first byte picks one of five files. Building it with std::string(1, file) keeps the zero
    // byte of file 0, which a C string would lose. to_string promotes the char to int, so the
    // names read "file0" to "file4" and hold no control characters.
    for (char file = 0; file < 5; ++file) out.Add("settings_store", "file" + std::to_string(file), std::string(1, file) + settings);
    out.Add("settings_store", "wrong-product", std::string(1, '\2') + "<Settings><Product>XX</Product></Settings>");

    out.Add("xml_parser", "settings", settings);
    // Puts the less common constructs in one document: single and double quotes, a comment, a
    // DOCTYPE, a CDATA section with a bare "<", and character references in decimal (&#65; is A)
    // and hexadecimal (&#x42; is B).
    out.Add("xml_parser", "kinds", "<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?>\n<!DOCTYPE a>\n"
                                   "<!-- note --><a b='1' c=\"two\"><![CDATA[x<y]]>text &lt;&#65;&#x42;<e/></a>\n");
    // The length must be given because the text contains zero bytes; without it the string would
    // end after 3 bytes. The 10 bytes are the byte order mark and "<a/>" in little-endian UTF-16.
    out.Add("xml_parser", "utf16", std::string("\xFF\xFE<\0a\0/\0>\0", 10));
    out.Add("xml_parser", "unclosed", "<a><b attr='1'>text</a>");

    // The path is on the first line and the value on the second. The attribute seed also brings an
    // XML document after them.
    out.Add("xml_path", "route-name", "Route/Name\nNew & name\n");
    out.Add("xml_path", "indexed", "Route[1]/Speed\n75\n");
    out.Add("xml_path", "attribute", "Route@ID\n3\n<Settings><Route ID='9'/></Settings>");
    out.Add("xml_path", "list", "Flags/*\n1\n");

    // Section "s" returns as "S" and key "k" as "K", which tries how names that differ only in
    // case are treated. There are also spaces around an equals sign and a key with an empty value.
    out.Add("profile", "sections", "; comment\r\n[s]\r\nk=value\r\nother = 12\r\n\r\n[S]\r\nK=7\r\n[other]\r\nx=\r\n");
    out.Add("profile", "long-line", "[s]\nk=" + std::string(600, 'v') + "\n[other]\nno equals sign\n");

    for (uint32_t version : {300u, 400u}) {
        SfsArchiveWriter w(version);
        // The byte 0xE9 stands directly before a line break, so it is not valid UTF-8. The
        // 700-character line in the second file tries long lines inside an archive.
        w.AddFile("guide.ini", "[Voice]\r\nVolume=80\r\nName=Anna\r\nSpeed=1.25\r\n[Raw]\r\nName=\xe9\r\n")
            .AddDirectory("Sub")
            .AddFile("Sub\\deep.ini", "[Voice]\nVolume=x\n[Raw]\n" + std::string(700, 'r') + "\n")
            .SetCoding(version == 300 ? SfsBlockCoding::Lzss : SfsBlockCoding::DeflateDynamic);
        out.Add("profile_archive", "v" + std::to_string(version), w.Build());
    }

    out.Add("map_texts", "poi", std::string("\x23") + "[ExtPoi]id=42|name=Cafe|[section]x=1|section=2");
    // The first byte is a separate literal because a hexadecimal escape takes in all hex digits
    // that follow: "\x32" joined to "1:1" would be read as \x321. The next seed needs the split
    // for the same reason.
    out.Add("map_texts", "lanes", std::string("\x32") + "1:1,2;2:2");
    out.Add("map_texts", "profile", std::string("\x01") + "100|90|80|70|60|50|40|30~1.0|0.5|2");
    return out.Finish();
}
