// Target storages: insertion, loading and saving of storage files (plain and in an
// archive), side texts and snapshot iterators.
#include "engine/routing/targets/TargetStorage.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <vector>

#include "engine/routing/targets/ITargetIterator.h"
#include "engine/routing/targets/ITargetNameProvider.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/File.h"
#include "tests/engine/routing/targets/TargetFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace targettest;

// A device path; root_ supplies the device root under which the tests write and read it.
const std::wstring kStorageFile = L"\\Card\\Favorites.storage";

// Turns a null text into an empty string, so that names can be compared as values.
std::wstring StorageText(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// For "A" this is "[A||][1][8]|A|" and a line feed: name with empty comment and extra text, kind
// 1, then a chain of one type 8 result.
std::string StorageLine(const std::string& name) { return "[" + name + "||][1][8]|" + name + "|\n"; }

class TargetStorageTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs and destroyed after the destructor body, so
    // both resets happen while root_, sfs_ and link_ exist.
    TargetStorageTest() { SfsModuleInit::ResetForTesting(); }
    ~TargetStorageTest() override { SfsModuleInit::ResetForTesting(); }

    // Builds the target that StorageLine describes. The name is set last because setting a search
    // result can clear the texts.
    ITargetPtr Named(const std::wstring& name) {
        ITargetPtr target = Target::Create(link_.link);
        (void)target->SetKind(1, nullptr);
        target->SetSearchResult(MakeResult(8, name).result);
        target->SetName(name.c_str());
        return target;
    }
    static std::vector<std::wstring> Names(ITargetStorage& storage) {
        std::vector<std::wstring> names;
        for (int i = 0; i < storage.GetCount(); ++i) names.push_back(StorageText(storage.GetAt(i)->GetName()));
        return names;
    }
    // Returns the raw bytes, so byte order marks and line ends stay visible to the comparison.
    std::string FileText(const std::wstring& path = kStorageFile) const {
        const std::vector<uint8_t> bytes = root_.ReadFile(path);
        return std::string(bytes.begin(), bytes.end());
    }

    TempDeviceRoot root_;
    SfsModuleInit sfs_;
    LinkHolder link_;
};

// The second argument is the position: -1 appends, -2 puts the entry in front. The third decides
// about an equal entry: 0 refuses the new one, 1 removes the old one first, 2 keeps both.
TEST_F(TargetStorageTest, InsertPositionsAndDuplicateModes) {
    TargetStorage storage(kStorageFile.c_str(), nullptr, link_.link);
    const ITargetPtr a = Named(L"A");
    const ITargetPtr b = Named(L"B");
    const ITargetPtr c = Named(L"C");
    EXPECT_FALSE(storage.Insert(ITargetPtr(), -1, 2));
    ASSERT_TRUE(storage.Insert(a, -1, 0));
    ASSERT_TRUE(storage.Insert(b, -1, 0));
    EXPECT_FALSE(storage.Insert(c, 2, 0));  // position = count is refused
    EXPECT_FALSE(storage.Insert(c, 5, 0));
    ASSERT_TRUE(storage.Insert(c, -2, 0));
    EXPECT_EQ(Names(storage), (std::vector<std::wstring>{L"C", L"A", L"B"}));

    EXPECT_FALSE(storage.Insert(Named(L"A"), -1, 0));
    // The old A goes and the new one is appended: C, A, B becomes C, B, A.
    ASSERT_TRUE(storage.Insert(Named(L"A"), -1, 1));
    EXPECT_EQ(Names(storage), (std::vector<std::wstring>{L"C", L"B", L"A"}));
    // Removing A from C, B, A leaves C, B; position 1 in that list is between the two. Counted
    // before the removal, the result would be the same only by chance of where A stood.
    ASSERT_TRUE(storage.Insert(Named(L"A"), 1, 1));  // index counted after the removal
    EXPECT_EQ(Names(storage), (std::vector<std::wstring>{L"C", L"A", L"B"}));
    ASSERT_TRUE(storage.Insert(Named(L"B"), 0, 2));
    EXPECT_EQ(Names(storage), (std::vector<std::wstring>{L"B", L"C", L"A", L"B"}));

    // Insert looks for equal entries, while Remove looks for the very same object.
    EXPECT_FALSE(storage.Remove(Named(L"C")));  // equal, but another object
    EXPECT_TRUE(storage.Remove(c));
    // Three entries are left, B, A, B, so 3 is the first index out of range.
    EXPECT_FALSE(storage.RemoveAt(3));
    EXPECT_TRUE(storage.RemoveAt(0));
    EXPECT_EQ(Names(storage), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_FALSE(storage.GetAt(2));
}

TEST_F(TargetStorageTest, LoadSkipsGarbageAndSaveWritesOnlyGoodLines) {
    const std::string longName(3000, 'x');
    // Five lines are good: A, B, the 3000 character name, C and the one with \xFC. That byte is
    // not valid UTF-8, so its line has to be decoded through the code page. The others lack a
    // usable group or chain and are dropped without failing the load.
    root_.WriteFile(kStorageFile, "\xEF\xBB\xBF" + StorageLine("A") + "garbage\n" + StorageLine("B") + "[x][y]\n[[[]]]\r\n" +
                               StorageLine(longName) + "[C||][1][8]|C|\r\n" + "[M\xFCller||][1][8]|M|\n" + "[][\n");
    TargetStorage storage(kStorageFile.c_str(), nullptr, link_.link);
    // Starts non-empty to show that a load without a side text file empties the string.
    std::wstring side = L"stale";
    ASSERT_TRUE(storage.Load(&side));
    EXPECT_EQ(side, L"");
    EXPECT_TRUE(storage.IsSaved());
    EXPECT_EQ(Names(storage), (std::vector<std::wstring>{L"A", L"B", std::wstring(longName.begin(), longName.end()),
                                                          L"C", L"M\u00fcller"}));

    EXPECT_TRUE(storage.Save(false));  // unchanged: nothing written
    // The byte order mark is still there, which proves that the file was not rewritten.
    EXPECT_EQ(FileText().substr(0, 3), "\xEF\xBB\xBF");
    ASSERT_TRUE(storage.Save(true));
    const std::string written = FileText();
    // A forced save normalises the file: no byte order mark, plain line feeds, the bad lines gone
    // and the code-page letter now as UTF-8.
    EXPECT_EQ(written, StorageLine("A") + StorageLine("B") + StorageLine(longName) + StorageLine("C") + "[M\xC3\xBCller||][1][8]|M|\n");

    TargetStorage again(kStorageFile.c_str(), nullptr, link_.link);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(Names(again), Names(storage));

    // Clearing counts as a change, so the unforced save writes this time and leaves an empty file,
    // which then loads successfully as an empty storage.
    storage.Clear();
    EXPECT_FALSE(storage.IsSaved());
    ASSERT_TRUE(storage.Save(false));
    EXPECT_EQ(FileText(), "");
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetCount(), 0);
}

// A file that is UTF-8 throughout is read in one piece, one with a code-page line line by
// line: both must split and decode the lines alike.
TEST_F(TargetStorageTest, LinesReadAlikeWithAndWithoutACodePageLine) {
    // The literal is split after \x9F because a following "e" is a hex digit and would be read as
    // part of the escape.
    const std::string lines = "\xEF\xBB\xBF\r\n" + StorageLine("A") + "\r\n[Stra\xC3\x9F" "e||][1][8]|S|\r\n\n" +
                              "[\xE2\x82\xAC||][1][8]|E|";  // no line end after the last line
    const std::vector<std::wstring> expected{L"A", L"Stra\u00dfe", L"\u20ac"};
    // The tail starts with a line feed because the text before it ends without one. Its lone \xDF
    // is not valid UTF-8, which makes the file a mixed one; the lines before it must still decode
    // as UTF-8.
    for (const std::string& tail : {std::string(), std::string("\n[\xDF||][1][8]|X|\r\n")}) {
        root_.WriteFile(kStorageFile, lines + tail);
        TargetStorage storage(kStorageFile.c_str(), nullptr, link_.link);
        ASSERT_TRUE(storage.Load());
        std::vector<std::wstring> names = expected;
        if (!tail.empty()) names.push_back(L"\u00df");
        EXPECT_EQ(Names(storage), names) << tail.size();
    }
}

TEST_F(TargetStorageTest, FailedLoadLeavesEntriesAndSaveNeedsAPath) {
    TargetStorage storage(L"\\Card\\missing.storage", nullptr, link_.link);
    ASSERT_TRUE(storage.Insert(Named(L"A"), -1, 0));
    // The file doesn't exist. The entry inserted before has to survive, so a load may not empty
    // the list before it has something to replace it with.
    EXPECT_FALSE(storage.Load());
    EXPECT_EQ(storage.GetCount(), 1);

    // Without a path an insertion still works, but saving fails and the storage keeps counting as
    // unsaved.
    TargetStorage nowhere(nullptr, nullptr, link_.link);
    ASSERT_TRUE(nowhere.Insert(Named(L"A"), -1, 0));
    EXPECT_FALSE(nowhere.Save(false));
    EXPECT_FALSE(nowhere.IsSaved());
}

// Fails after half of the new file has gone out.
class FailingStorage final : public TargetStorage {
public:
    using TargetStorage::TargetStorage;

protected:
    // Really writes the first half through the base method and then reports failure, so the save
    // has a partly written file to deal with.
    bool WriteBytes(platform::File& file, const std::string& bytes) override {
        return TargetStorage::WriteBytes(file, bytes.substr(0, bytes.size() / 2)) && false;
    }
};

// After the failure the old text is unchanged and no file with the suffix ".new" is left behind.
TEST_F(TargetStorageTest, AFailedSaveKeepsTheOldFileAndStaysUnsaved) {
    root_.WriteFile(kStorageFile, StorageLine("Old"));
    FailingStorage storage(kStorageFile.c_str(), nullptr, link_.link);
    ASSERT_TRUE(storage.Insert(Named(L"A"), -1, 0));
    ASSERT_TRUE(storage.Insert(Named(L"B"), -1, 0));
    EXPECT_FALSE(storage.Save(false));
    EXPECT_FALSE(storage.IsSaved());
    EXPECT_EQ(FileText(), StorageLine("Old"));
    EXPECT_FALSE(platform::FileExists(kStorageFile + L".new"));
}

TEST_F(TargetStorageTest, ArchiveStorageLoadsCodePageLinesAndRefusesSaves) {
    const std::wstring archive = L"\\Card\\Routes\\Routes.sfs";
    root_.WriteFile(archive, SfsArchiveWriter()
                                 .AddFile("Tour.rte", StorageLine("A") + "junk\r\n" + "[M\xFCller||][1][8]|M|\r\n")
                                 .AddFile("Tour.ext", std::string("Sch\xF6n"))
                                 .Build());
    // The first path names the file as it appears once the archive is mounted; on the device
    // itself there is no such file. The side text "Tour.ext" is found in the same archive.
    TargetStorage storage(L"\\Card\\Routes\\Tour.rte", archive.c_str(), link_.link);
    std::wstring side;
    ASSERT_TRUE(storage.Load(&side));
    EXPECT_EQ(Names(storage), (std::vector<std::wstring>{L"A", L"M\u00fcller"}));
    EXPECT_EQ(side, L"Sch\u00f6n");
    // An archive storage refuses both forms, even the unforced save right after a load, where a
    // plain storage reports success without writing.
    EXPECT_FALSE(storage.Save(true));
    EXPECT_FALSE(storage.Save(false));
    // Unmounted again after the load.
    EXPECT_FALSE(platform::FileExists(L"\\Card\\Routes\\Tour.rte"));

    // A missing archive makes the load fail.
    TargetStorage broken(L"\\Card\\Routes\\Tour.rte", L"\\Card\\none.sfs", link_.link);
    EXPECT_FALSE(broken.Load());
}

TEST_F(TargetStorageTest, SideTextBesideTheRouteFile) {
    // The folder name contains a dot on purpose, so that replacing the extension is tried with
    // more than one dot in the path.
    const std::wstring route = L"\\Card\\My.Routes\\Tour.rte";
    root_.WriteFile(route, StorageLine("A"));
    struct Case {
        std::string bytes;
        std::wstring text;
    };
    // The same side text file in four encodings: code page without a mark, UTF-8, and UTF-16 in
    // both byte orders, each told by its mark. The UTF-16 rows give their length of 6 explicitly
    // because the embedded zero bytes would otherwise end the string.
    const Case cases[] = {
        {"plain \xE9t\xE9", L"plain \u00e9t\u00e9"},
        {"\xEF\xBB\xBF" "caf\xC3\xA9", L"caf\u00e9"},
        {std::string("\xFF\xFE" "h\0i\0", 6), L"hi"},
        {std::string("\xFE\xFF\0h\0i", 6), L"hi"},
    };
    for (const Case& c : cases) {
        root_.WriteFile(L"\\Card\\My.Routes\\Tour.ext", c.bytes);
        TargetStorage storage(route.c_str(), nullptr, link_.link);
        std::wstring side;
        ASSERT_TRUE(storage.Load(&side));
        EXPECT_EQ(side, c.text);
    }
    // The cut is made at the last dot of the whole path. With no dot in the file name that is the
    // one in the folder name; with no dot at all the extension is appended.
    EXPECT_EQ(TargetStorage::SideTextPath(L"\\Card\\My.Routes\\Tour"), L"\\Card\\My.ext");
    EXPECT_EQ(TargetStorage::SideTextPath(L"Tour"), L"Tour.ext");
}

class ReversedNames final : public ITargetNameProvider {
public:
    // Fills the caller's string and returns the same pointer; a null name becomes an empty one.
    std::wstring* GetName(std::wstring* out, const ITargetPtr& entry) override {
        const wchar_t* name = entry->GetName();
        *out = name != nullptr ? std::wstring(name) : std::wstring();
        *out = std::wstring(out->rbegin(), out->rend());
        return out;
    }
};

TEST_F(TargetStorageTest, IteratorsWalkASortedFilteredSnapshot) {
    TargetStorage storage(kStorageFile.c_str(), nullptr, link_.link);
    // Mode 2 skips the duplicate test; the order here is the storage order that GetIndex reports
    // later.
    for (const wchar_t* name : {L"Bonn", L"", L"Berlin", L"Aachen", L"Bremen"}) {
        ASSERT_TRUE(storage.Insert(Named(name), -1, 2));
    }
    const ITargetIteratorPtr all = storage.CreateIterator(nullptr, false, 0, nullptr);
    const ITargetIteratorPtr sorted = storage.CreateIterator(nullptr, true, 0, nullptr);
    const std::wstring filter = L"B";
    const ITargetIteratorPtr filtered = storage.CreateIterator(&filter, true, 1, nullptr);
    // Emptied before any iterator is walked: each one has to hold its own entries.
    storage.Clear();

    std::vector<int> indices;
    for (; all->IsValid(); all->Next()) indices.push_back(all->GetIndex());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4}));
    // Past the end the index is -1 and GetCurrent still returns something that can be
    // dereferenced, namely an empty target pointer. Rewind makes the iterator usable again.
    EXPECT_EQ(all->GetIndex(), -1);
    EXPECT_FALSE(*all->GetCurrent());
    all->Rewind();
    EXPECT_EQ(all->GetIndex(), 0);

    std::vector<std::wstring> names;
    for (; sorted->IsValid(); sorted->Next()) names.push_back(StorageText((*sorted->GetCurrent())->GetName()));
    // The entry without a name is kept and sorts first.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"", L"Aachen", L"Berlin", L"Bonn", L"Bremen"}));

    // The match information holds the letter that may follow the filter text, and only it.
    names.clear();
    for (; filtered->IsValid(); filtered->Next()) {
        const std::wstring name = StorageText((*filtered->GetCurrent())->GetName());
        names.push_back(name);
        const uint32_t* info = filtered->GetMatchInfo();
        // The filter is one letter long, so name[1] is the letter after it. For "Berlin" that is
        // E, code 69: word 69 / 32 = 2, bit 69 % 32 = 5. The other seven words must be zero.
        const auto next = static_cast<uint32_t>(towupper(name[1]));
        for (uint32_t w = 0; w < 8; ++w) EXPECT_EQ(info[w], w == next / 32 ? 1u << (next % 32) : 0u) << w;
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Berlin", L"Bonn", L"Bremen"}));

    ReversedNames reversed;
    TargetStorage other(kStorageFile.c_str(), nullptr, link_.link);
    ASSERT_TRUE(other.Insert(Named(L"ab"), -1, 2));
    ASSERT_TRUE(other.Insert(Named(L"ba"), -1, 2));
    // Sorting uses the provider's names: "ab" is seen as "ba" and "ba" as "ab", so the entry "ba"
    // comes first. Its index is 1, the place in the storage and not in the sorted order.
    const ITargetIteratorPtr byProvider = other.CreateIterator(nullptr, true, 0, &reversed);
    EXPECT_EQ(StorageText((*byProvider->GetCurrent())->GetName()), L"ba");
    EXPECT_EQ(byProvider->GetIndex(), 1);
}

}  // namespace
