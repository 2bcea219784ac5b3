// The advice transfer form: encoding against the writer's bytes, decoding, the code table
// file and cut or garbled buffers.
#include "engine/guidance/advice/AdviceTransfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/guidance/advice/AdviceStore.h"
#include "tests/engine/guidance/GuidanceTestFixture.h"
#include "tests/support/writers/AdviceTransferWriter.h"
#include "tests/support/RouteFixture.h"

namespace {

using testsupport::AdviceTransferWriter;
using testsupport::TransferAdvice;

const std::wstring kTablePath = L"\\ConfigFiles\\encode.properties";

class AdviceTransferTest : public GuidanceFixture {
protected:
    // Writes the table below the fixture's root and loads it through the store's own path
    // handling. The store is returned by value and carries its loaded table along.
    AdviceStore LoadedStore(const std::string& table) {
        root_.WriteFile(kTablePath, table);
        AdviceStore store;
        EXPECT_TRUE(store.LoadEncodeTable(kTablePath));
        return store;
    }

    // Builds the expected bytes with the test writer, independently of the store's encoder.
    // Several advices follow each other in one buffer with nothing in between; a refused advice is
    // reported with the writer's own error text.
    static std::vector<uint8_t> Written(const std::vector<TransferAdvice>& advices) {
        AdviceTransferWriter writer;
        for (const TransferAdvice& a : advices) EXPECT_TRUE(writer.Add(a)) << writer.Error();
        return writer.Bytes();
    }
};

TEST_F(AdviceTransferTest, EncodeMatchesTheWriter) {
    AdviceStore store = LoadedStore("TurnLeft.Left=12\r\n");
    const testsupport::RouteFixture route = testsupport::RouteFixture::OfLinks({7, 8, 9});
    AdviceRecord r;
    r.phraseKey = L"TurnLeft.Left";
    r.manoeuvre.fromStreet = L"Hauptstra\u00dfe";
    // The accented letter and the euro sign have a place in the code page and survive. The
    // Cyrillic letter is replaced by a question mark, as the expected advice shows.
    r.manoeuvre.toStreet = L"Caf\u00e9 \u20ac \u0416";  // the Cyrillic letter is not in the code page
    r.manoeuvre.manoeuvreCode = 2;
    // Item 1 is link 8 with 9 behind it, so 8 and 9 are the ids written for the first advice.
    r.manoeuvre.cursor = route.Iterator(1);
    r.manoeuvre.elementId = 99;  // the transfer takes the cursor's items, not these
    r.text.roadNumber = L"B27";
    r.text.analyserText1 = L"an";
    r.text.nextDirection = L"Left";
    r.text.SetStreetType(L"");
    r.text.flags = kAdviceDestinationFlag | kAdviceMinorRoadFlag;
    store.Append(r);
    // The table has no entry for this key, so its code is written as 255.
    r.phraseKey = L"Unknown";
    // The last item has no successor: the ids become 9 and -1. Without a cursor, as in the third
    // record, both are -1.
    r.manoeuvre.cursor = route.Iterator(2);
    r.text.flags = kAdviceMinorRoadFlag;
    store.Append(r);
    r.manoeuvre.cursor = RouteIteratorPtr();
    store.Append(r);

    TransferAdvice first{12, L"Hauptstra\u00dfe", L"Caf\u00e9 \u20ac ?", 2, L"B27", L"an", L"Left", L"Ac",
                         true, true, 8, 9};
    TransferAdvice second = first;
    second.code = 255;
    second.destination = false;
    second.element = 9;
    second.nextElement = -1;
    TransferAdvice third = second;
    third.element = -1;
    const TransferAdvice expected[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::vector<uint8_t> buffer(kMaxEncodedAdviceSize);
        const size_t n = store.Encode(i, buffer.data(), buffer.size());
        // Shrinking the buffer to the returned size makes the comparison check the length as well
        // as the content.
        buffer.resize(n);
        EXPECT_EQ(buffer, Written({expected[i]}));
    }
    uint8_t byte = 0;
    EXPECT_EQ(store.Encode(3, &byte, 1), 0u);
    EXPECT_EQ(store.Encode(-1, &byte, 1), 0u);
    // A null buffer yields 1, not the number of bytes needed, so this call cannot be used to ask
    // for the size.
    EXPECT_EQ(store.Encode(0, nullptr, 0), 1u);
}

TEST_F(AdviceTransferTest, TooSmallBufferGetsNothing) {
    AdviceStore store;
    AdviceRecord r;
    // Each text is longer than its field and is cut on assignment, so all fields are at their
    // limit and the record encodes to the largest possible size.
    r.manoeuvre.fromStreet = std::wstring(80, L'f');
    r.manoeuvre.toStreet = std::wstring(80, L't');
    r.text.roadNumber = std::wstring(20, L'r');
    r.text.analyserText1 = std::wstring(80, L'a');
    r.text.nextDirection = std::wstring(80, L'n');
    r.text.streetType = L"Hwy";
    store.Append(r);
    // The eight spare bytes carry a pattern that would show a write past the size given to Encode.
    std::vector<uint8_t> buffer(kMaxEncodedAdviceSize + 8, 0xEE);
    // Every field full: the published bound is exact.
    EXPECT_EQ(store.Encode(0, buffer.data(), kMaxEncodedAdviceSize), kMaxEncodedAdviceSize);
    std::fill(buffer.begin(), buffer.end(), 0xEE);
    // One byte short is refused as a whole: the result is 0 and no part of the advice may have
    // reached the buffer, which the untouched pattern proves.
    EXPECT_EQ(store.Encode(0, buffer.data(), kMaxEncodedAdviceSize - 1), 0u);
    EXPECT_EQ(buffer, std::vector<uint8_t>(kMaxEncodedAdviceSize + 8, 0xEE));
}

TEST_F(AdviceTransferTest, DecodeFillsRecordsFromTheTable) {
    // The three keys cover the ways the decision text is derived. It is the second part between
    // dots, b for both "a.b.c" and "a.b", or the whole key when it has no dot, as with "abc".
    AdviceStore store = LoadedStore("a.b.c=1\r\nabc=2\r\na.b=3\r\n");
    // A null pointer with length 0 is a valid empty transfer: it succeeds and adds nothing.
    EXPECT_TRUE(store.Decode(nullptr, 0));
    EXPECT_EQ(store.Count(), 0);

    const TransferAdvice full{1, L"Von", L"Nach", 4, L"A7", L"x", L"Right", L"Hw", true, false, 5, 6};
    TransferAdvice second = full;
    second.code = 2;
    second.fromStreet = std::wstring(100, L'v');  // longer than the field
    second.destination = false;
    second.minorRoad = true;
    TransferAdvice third = full;
    third.code = 3;
    TransferAdvice unknown = full;
    // No key belongs to code 200. The advice is still appended with its other fields, but key and
    // decision stay empty, and a record without a key is not valid.
    unknown.code = 200;
    const std::vector<uint8_t> bytes = Written({full, second, third, unknown});
    ASSERT_TRUE(store.Decode(bytes.data(), bytes.size()));
    ASSERT_EQ(store.Count(), 4);

    AdviceRecord r;
    ASSERT_TRUE(store.GetAt(0, r));
    EXPECT_EQ(r.phraseKey, L"a.b.c");
    EXPECT_EQ(r.text.decision.str(), L"b");
    EXPECT_EQ(r.manoeuvre.fromStreet.str(), L"Von");
    EXPECT_EQ(r.manoeuvre.toStreet.str(), L"Nach");
    EXPECT_EQ(r.manoeuvre.manoeuvreCode, 4);
    EXPECT_EQ(r.text.roadNumber.str(), L"A7");
    EXPECT_EQ(r.text.analyserText1.str(), L"x");
    EXPECT_EQ(r.text.nextDirection.str(), L"Right");
    EXPECT_EQ(r.text.streetType.str(), L"Hw");
    EXPECT_EQ(r.text.flags, kAdviceDestinationFlag);
    EXPECT_EQ(r.manoeuvre.elementId, 5);
    EXPECT_EQ(r.manoeuvre.nextElementId, 6);
    // The running index is compared with that of the first record, so the checks do not depend on
    // where the count starts.
    const uint32_t firstIndex = r.text.itemIndex;

    ASSERT_TRUE(store.GetAt(1, r));
    EXPECT_EQ(r.text.decision.str(), L"abc");
    // The writer may send a longer text than the record can hold; decoding accepts it and keeps
    // the first 63 of the 100 characters.
    EXPECT_EQ(r.manoeuvre.fromStreet.str(), std::wstring(63, L'v'));
    EXPECT_EQ(r.text.flags, kAdviceMinorRoadFlag);
    EXPECT_EQ(r.text.itemIndex, firstIndex + 1);
    ASSERT_TRUE(store.GetAt(2, r));
    EXPECT_EQ(r.text.decision.str(), L"b");
    ASSERT_TRUE(store.GetAt(3, r));
    EXPECT_EQ(r.phraseKey, L"");
    EXPECT_EQ(r.text.decision.str(), L"");

    // A second buffer goes on counting.
    const std::vector<uint8_t> more = Written({full});
    ASSERT_TRUE(store.Decode(more.data(), more.size()));
    // Decode appends to what the store already holds, so the new advice is record 4, and its index
    // is four above the first.
    ASSERT_TRUE(store.GetAt(4, r));
    EXPECT_EQ(r.text.itemIndex, firstIndex + 4);
}

TEST_F(AdviceTransferTest, KeyWithoutCodeRoundTripsEmpty) {
    AdviceStore store = LoadedStore("Known=7\r\n");
    AdviceRecord r;
    // Had the key survived, the decision would read "Module". Only the code travels, so a key
    // missing from the table cannot be restored on the other side.
    r.phraseKey = L"Other.Module.x";
    store.Append(r);
    std::vector<uint8_t> buffer(kMaxEncodedAdviceSize);
    const size_t n = store.Encode(0, buffer.data(), buffer.size());
    ASSERT_GT(n, 0u);
    EXPECT_EQ(buffer[0], 255);
    AdviceStore other = LoadedStore("Known=7\r\n");
    ASSERT_TRUE(other.Decode(buffer.data(), n));
    ASSERT_TRUE(other.GetAt(0, r));
    EXPECT_EQ(r.phraseKey, L"");
    EXPECT_EQ(r.text.decision.str(), L"");
}

TEST_F(AdviceTransferTest, CodeTableLines) {
    // The parts add up to 500 + 2 + 9 = 511 characters before "z=3". A reader that broke the line
    // after 511 characters would find a separate entry for z, and the lookup of z below shows that
    // there is none.
    const std::string longLine = std::string(500, 'a') + "=7" + std::string(9, 'b') + "z=3" + std::string(86, 'c');
    ASSERT_EQ(longLine.size(), 600u);
    // Besides plain entries, the table has a blank before the equals sign, a value that is no
    // number, comments, a line without an equals sign, an empty line, a repeated key, values
    // outside a byte and a last line without a line end.
    AdviceStore store = LoadedStore(
        "key =12\r\nk=x\r\nc=3 # c\r\n#d=4\r\nnoequals\r\n\r\ndup=1\r\ndup=2\r\nwide=300\r\nneg=-1\r\n" + longLine +
        "\r\nlast=5");
    // The blank before the equals sign belongs to the key, so "key" without it is unknown.
    EXPECT_EQ(store.LookupCode(L"key "), 12);
    EXPECT_EQ(store.LookupCode(L"key"), 255);
    // A value that is no number counts as 0, and the entry is kept.
    EXPECT_EQ(store.LookupCode(L"k"), 0);
    // A hash mark anywhere in the line drops the whole entry, not just the text behind it.
    EXPECT_EQ(store.LookupCode(L"c"), 255);
    EXPECT_EQ(store.LookupCode(L"#d"), 255);
    // The first entry for a key wins; later ones are ignored.
    EXPECT_EQ(store.LookupCode(L"dup"), 1);
    // Codes are one byte wide, so 300 becomes 300 - 256 = 44, and the search for the key further
    // down finds it under 44.
    EXPECT_EQ(store.LookupCode(L"wide"), 300 & 0xFF);
    EXPECT_EQ(store.LookupCode(L"neg"), 255);  // -1 keeps its low byte
    // The number ends at the first character that is no digit, so 7 is read although letters
    // follow it.
    EXPECT_EQ(store.LookupCode(std::wstring(500, L'a')), 7);
    EXPECT_EQ(store.LookupCode(L"z"), 255);
    EXPECT_EQ(store.LookupCode(L"last"), 5);
    // Key order decides between keys of one code.
    EXPECT_EQ(store.LookupKey(0), L"k");
    EXPECT_EQ(store.LookupKey(44), L"wide");
    EXPECT_EQ(store.LookupKey(99), L"");
}

TEST_F(AdviceTransferTest, MissingCodeTable) {
    AdviceStore store;
    // A table that cannot be read makes the call return false and leaves an error with the path as
    // its text. Lookups still work and answer 255 for any key.
    EXPECT_FALSE(store.LoadEncodeTable(L"\\Nowhere\\encode.properties"));
    EXPECT_EQ(LastCode(), 9);
    EXPECT_EQ(LastText(), L"\\Nowhere\\encode.properties");
    EXPECT_EQ(store.LookupCode(L"anything"), 255);
    // A later call tries again.
    root_.WriteFile(L"\\Nowhere\\encode.properties", std::string("anything=4\r\n"));
    // The failed attempt is not remembered as a load, so the same store picks up the file once it
    // exists. After a success the table stays as it is for the life of the store.
    EXPECT_TRUE(store.LoadEncodeTable(L"\\Nowhere\\encode.properties"));
    EXPECT_EQ(store.LookupCode(L"anything"), 4);
    // Loaded once: a changed file is not read again.
    root_.WriteFile(L"\\Nowhere\\encode.properties", std::string("anything=6\r\n"));
    EXPECT_TRUE(store.LoadEncodeTable(L"\\Nowhere\\encode.properties"));
    EXPECT_EQ(store.LookupCode(L"anything"), 4);
}

TEST_F(AdviceTransferTest, CodeTableFromTheArchive) {
    GuidanceDataWriter w = GuidanceDataWriter::Sample();
    // The table is given only as an entry of the archive. Finding code 17 through the usual data
    // directory path therefore shows that the loader also reads mounted archives.
    w.SetFile("encode.properties", "Turn=17\r\n");
    WriteArchive(w, L"\\ConfigFiles\\Ziduvav.sfs");
    std::wstring path = L"\\ConfigFiles\\Ziduvav.sfs";
    Data().Mount(path);
    AdviceStore store;
    ASSERT_TRUE(store.LoadEncodeTable(Data().DataDirectory() + kEncodeTableFile));
    EXPECT_EQ(store.LookupCode(L"Turn"), 17);
}

TEST_F(AdviceTransferTest, CutAndGarbledBuffersFailInside) {
    const TransferAdvice advice{1, L"Von", L"Nach", 4, L"A7", L"x", L"Right", L"Hw", true, false, 5, 6};
    const std::vector<uint8_t> one = Written({advice});
    const std::vector<uint8_t> two = Written({advice, advice});
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        // Number of advices that stay in the store although Decode returns false. Advices
        // completed before the fault are kept; the faulty one adds nothing.
        int appended;
    };
    std::vector<Case> cases;
    // Cuts start at 1 because an empty buffer is valid, and stop one byte short of the full
    // advice, so every incomplete length is tried.
    for (size_t cut = 1; cut < one.size(); ++cut) {
        cases.push_back({"cut at " + std::to_string(cut), {one.begin(), one.begin() + cut}, 0});
    }
    std::vector<uint8_t> negative = one;
    // Bytes 1 and 2, behind the code byte, hold the length of the first text, low byte first. Both
    // set to 0xFF read as -1.
    negative[1] = 0xFF;
    negative[2] = 0xFF;
    cases.push_back({"negative length", negative, 0});
    std::vector<uint8_t> oversize = one;
    // The same two bytes now give 0x7FFF, a positive length of 32767 that reaches far beyond the
    // buffer.
    oversize[1] = 0xFF;
    oversize[2] = 0x7F;
    cases.push_back({"length past the end", oversize, 0});
    std::vector<uint8_t> lastText = one;
    // The length claims 64 bytes where only 12 follow: the 2 of the street type and 10 for the
    // flags and ids.
    lastText[one.size() - 14] = 0x40;  // street type length: before its 2 bytes, the flags and ids
    cases.push_back({"last text too long", lastText, 0});
    cases.push_back({"second advice cut", {two.begin(), two.end() - 3}, 1});
    std::vector<uint8_t> extra = one;
    // The extra byte is taken as the start of a second advice that breaks off at once, so the
    // result is false while the first advice stays.
    extra.push_back(0);
    cases.push_back({"a byte after the advice", extra, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No table is loaded, so code 1 has no key here. That does not hinder decoding, and the
        // result depends only on the shape of the bytes.
        AdviceStore store;
        // Exactly the given bytes on the heap, so that a read past them is caught.
        const std::unique_ptr<uint8_t[]> heap = std::make_unique<uint8_t[]>(c.bytes.size());
        std::copy(c.bytes.begin(), c.bytes.end(), heap.get());
        EXPECT_FALSE(store.Decode(heap.get(), c.bytes.size()));
        EXPECT_EQ(store.Count(), c.appended);
    }
}

}  // namespace
