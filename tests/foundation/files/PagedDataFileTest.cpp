// The one-page cache over archive-layer files, and packed value lists inside pages.
#include "foundation/files/PagedDataFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

#include "foundation/files/DecodePackedValue.h"
#include "foundation/files/SfsFile.h"
#include "tests/foundation/files/CountingDataFile.h"
#include "tests/foundation/sfs/SfsTestFixture.h"
#include "tests/support/writers/PagedDataWriter.h"

namespace {

constexpr uint32_t kPage = PagedDataFile::kPageSize;

// Opens through the archive layer as the real one does, counting reads on the way.
class CountingPagedDataFile : public PagedDataFile {
public:
    // Counts the reads that reach the file layer, including those made while opening; a test
    // therefore notes the count after Open and compares with that.
    int reads = 0;
    bool noFileObject = false;

protected:
    // Open gets its file object from here, so the override can slip in the counting file or, with
    // noFileObject set, act as if none could be created.
    CountedPtr<IDataFile> CreateFile() override {
        if (noFileObject) return nullptr;
        // The nothrow form gives null when memory runs out, which leads to the same outcome as
        // noFileObject.
        return CountedPtr<IDataFile>(new (std::nothrow) Counted(*this));
    }

private:
    class Counted : public SfsFile {
    public:
        // Keeps a reference to the owner for counting, so the file object must not outlive it.
        explicit Counted(CountingPagedDataFile& owner) : owner_(owner) {}
        uint32_t Read(void* buffer, uint32_t count) override {
            ++owner_.reads;
            return SfsFile::Read(buffer, count);
        }

    private:
        CountingPagedDataFile& owner_;
    };
};

class PagedDataFileTest : public SfsFixture {
protected:
    // Reads this thread's error record and gives 0 if there is none. It does not clear the record.
    static int LastComponent() {
        const IErrorInfo* info = GetThreadErrorInfo();
        return info ? info->GetComponent() : 0;
    }
};

TEST_F(PagedDataFileTest, OffsetsOnOnePageCostOneRead) {
    PagedDataWriter writer;
    writer.Add({0x2A});
    // Places the next two bytes at offset 100 of the second page.
    writer.PadTo(kPage + 100);
    writer.Add({0x11, 0x22});
    ASSERT_TRUE(WriteAndMount(L"\\Card\\Addr\\addr.sfs", SfsArchiveWriter().AddFile("streets.dat", writer.Build()).Build(),
                              L"\\Card\\Addr"));
    CountingPagedDataFile file;
    ASSERT_TRUE(file.Open(L"\\Card\\Addr\\streets.dat"));
    EXPECT_EQ(file.GetFirstByte(), 0x2A);
    EXPECT_EQ(file.GetSize(), 2 * kPage);
    // Opening reads the first byte but leaves no page loaded.
    EXPECT_EQ(file.GetPageNumber(), -1);
    const int afterOpen = file.reads;

    uint32_t inPage = 0;
    // The offset is split into a page number and the rest: kPage + 100 is page 1, offset 100.
    ASSERT_TRUE(file.LoadPage(kPage + 100, inPage));
    EXPECT_EQ(inPage, 100u);
    EXPECT_EQ(file.GetPage()[inPage], 0x11);
    ASSERT_TRUE(file.LoadPage(kPage + 101, inPage));
    EXPECT_EQ(file.GetPage()[inPage], 0x22);
    // Both offsets lie on page 1, so the second call was served from memory.
    EXPECT_EQ(file.reads, afterOpen + 1);
    EXPECT_EQ(file.GetPageNumber(), 1);
    // There is room for one page only, so loading page 0 gives up page 1 and costs another read.
    ASSERT_TRUE(file.LoadPage(0, inPage));
    EXPECT_EQ(file.reads, afterOpen + 2);
    // The file has two pages, so this is the first offset past its end.
    EXPECT_FALSE(file.LoadPage(2 * kPage, inPage));
}

TEST_F(PagedDataFileTest, APartialLastPageIsNotRead) {
    // One full page and ten bytes of a second.
    Write(L"\\Card\\part.dat", std::vector<uint8_t>(kPage + 10, 1));
    PagedDataFile file;
    ASSERT_TRUE(file.Open(L"\\Card\\part.dat"));
    uint32_t inPage = 0;
    EXPECT_TRUE(file.LoadPage(5, inPage));
    // The byte at this offset exists, but its page can't be filled, so the load fails.
    EXPECT_FALSE(file.LoadPage(kPage + 5, inPage));
    // The failed load also gave up page 0, which had been loaded before. No page is current until
    // the next successful load.
    EXPECT_EQ(file.GetPageNumber(), -1);
    EXPECT_TRUE(file.LoadPage(5, inPage));
}

TEST_F(PagedDataFileTest, OpenFailuresAreRecorded) {
    PagedDataFile missing;
    EXPECT_FALSE(missing.Open(L"\\Card\\missing.dat"));
    EXPECT_EQ(LastComponent(), 12);
    EXPECT_EQ(LastError(), PagedDataFile::kErrorFileAccess);
    uint32_t inPage = 0;
    // After a failed open a load just returns false.
    EXPECT_FALSE(missing.LoadPage(0, inPage));

    Write(L"\\Card\\empty.dat", {});
    PagedDataFile empty;
    // The file is there, but Open needs its first byte and there is none.
    EXPECT_FALSE(empty.Open(L"\\Card\\empty.dat"));
    EXPECT_EQ(LastError(), PagedDataFile::kErrorFileAccess);
    EXPECT_EQ(empty.GetFirstByte(), -1);

    CountingPagedDataFile noObject;
    noObject.noFileObject = true;
    // Fails before the path matters, and with a different error code than a file that can't be
    // read.
    EXPECT_FALSE(noObject.Open(L"\\Card\\empty.dat"));
    EXPECT_EQ(LastComponent(), 12);
    EXPECT_EQ(LastError(), PagedDataFile::kErrorNoFileObject);
}

// One list to encode and the values it must decode to. The two widths are the bytes used for the
// first value and for each difference.
struct ListCase {
    uint8_t kind;
    uint32_t first;
    std::vector<uint32_t> differences;
    int firstWidth;
    int differenceWidth;
    std::vector<uint32_t> expected;
};

TEST(DecodePackedValueTest, CentredAndChainedLists) {
    // A chained list runs on from value to value: 100 + 5 = 105, then the 0 adds no element but
    // makes the 3 after it count downwards, 105 - 3 = 102. A centred list applies each difference
    // to the first value: 50 - 10, 50 - 4, 50, 50 + 6, 50 + 20. The number of elements is not part
    // of the list: the same bytes read with a count of 4 leave out the middle value.
    const ListCase cases[] = {
        {kPackedListChained, 100, {5, 0, 3}, 1, 1, {100, 105, 102}},
        {kPackedListCentred, 50, {10, 4, 6, 20}, 1, 1, {40, 46, 50, 56, 70}},
        {kPackedListCentred, 50, {10, 4, 6, 20}, 1, 1, {40, 46, 56, 70}},  // even count: no middle
        {kPackedListChained, 0x123456, {0x10000, 0, 0x20000}, 3, 4, {0x123456, 0x133456, 0x113456}},
        {kPackedListCentred, 70000, {1000, 300}, 4, 2, {69000, 70000, 70300}},
    };
    for (const ListCase& c : cases) {
        // Filled with 0xFF and with the list at offset 7, so that a decoder starting at the wrong
        // place or running on meets wrong values instead of zeros.
        std::vector<uint8_t> page(64, 0xFF);
        const std::vector<uint8_t> list = PackedList(c.kind, c.first, c.differences, c.firstWidth, c.differenceWidth);
        std::copy(list.begin(), list.end(), page.begin() + 7);
        const auto n = static_cast<uint32_t>(c.expected.size());
        for (uint32_t i = 0; i < n; ++i) {
            uint32_t value = 0;
            // The caller passes the position, the element count and the index, and each element is
            // decoded by a separate call.
            EXPECT_TRUE(DecodePackedValue(page.data(), page.size(), 7, n, i, value)) << i;
            EXPECT_EQ(value, c.expected[i]) << "kind " << int(c.kind) << " element " << i;
            // The same list with no byte to spare after it.
            value = 0;
            EXPECT_TRUE(DecodePackedValue(list.data(), list.size(), 0, n, i, value)) << i;
            EXPECT_EQ(value, c.expected[i]) << "exact, kind " << int(c.kind) << " element " << i;
        }
    }
}

TEST(DecodePackedValueTest, BadListsGiveFalseWithoutReadingPastThePage) {
    uint32_t value = 0;
    // Another kind: the first value only.
    const std::vector<uint8_t> other = PackedList(2, 9, {1, 2});
    // The result is false, yet the first value is still handed out, so a caller has to look at the
    // result and not only at the value.
    EXPECT_FALSE(DecodePackedValue(other.data(), other.size(), 0, 3, 1, value));
    EXPECT_EQ(value, 9u);
    // An index past the count.
    const std::vector<uint8_t> chained = PackedList(kPackedListChained, 100, {5, 0, 3});
    // The indexes of three elements are 0 to 2.
    EXPECT_FALSE(DecodePackedValue(chained.data(), chained.size(), 0, 3, 3, value));
    // Lists that run past the bytes (exactly sized buffers, so ASan sees any overrun).
    for (uint32_t count : {4u, 40u}) {
        EXPECT_FALSE(DecodePackedValue(chained.data(), chained.size(), 0, count, count - 1, value));
    }
    // Five elements need four differences, but only two were written, and the call below leaves
    // off the last byte as well.
    const std::vector<uint8_t> centred = PackedList(kPackedListCentred, 50, {10, 4}, 1, 4);
    EXPECT_FALSE(DecodePackedValue(centred.data(), centred.size() - 1, 0, 5, 4, value));
    // A first value cut off, a position at or past the end.
    EXPECT_FALSE(DecodePackedValue(centred.data(), 2, 0, 5, 0, value));
    // A position equal to the size leaves no byte to read. The next call starts far beyond the
    // end, and the last one has no bytes at all.
    EXPECT_FALSE(DecodePackedValue(centred.data(), centred.size(), centred.size(), 5, 0, value));
    EXPECT_FALSE(DecodePackedValue(centred.data(), centred.size(), 1u << 20, 5, 0, value));
    EXPECT_FALSE(DecodePackedValue(nullptr, 0, 0, 1, 0, value));
}

}  // namespace
