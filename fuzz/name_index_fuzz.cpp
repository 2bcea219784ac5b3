// libFuzzer entry for the name search index and its prefix tree. The first byte chooses:
// even: the rest is split by its next 4 bytes (little-endian length) into an index file
// ".stb" and the bytes every data file ".stc_0" to ".stc_9" gets; the index is opened and
// its groups, columns and features read. Odd: the rest is a ".trie" file; every section
// is opened, walked with a few keys and decoded in full.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/addressdb/nameindex/NameGroupRecord.h"
#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "engine/addressdb/nameindex/PrefixTree.h"
#include "engine/addressdb/nameindex/PrefixTreeNodeRef.h"
#include "engine/addressdb/nameindex/PrefixTreeSection.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/Win32File.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_nameIndexSfs;
constexpr uint32_t kMaxGroups = 64;
constexpr uint32_t kMaxColumns = 64;
constexpr int kMaxNodes = 4096;

void ReadIndex(const uint8_t* data, size_t size) {
    if (!fuzzinput::WriteNameIndexInput(data, size)) return;
    auto index = NameSearchIndex::Create();
    if (!index || !index->OpenPlain(L"\\map\\Idx")) return;
    const NameIndexLayout& layout = index->Layout();
    for (uint32_t g = 0; g < layout.groupCount && g < kMaxGroups; ++g) {
        NameGroup group;
        if (index->ReadGroup(g)) (void)index->DecodeGroup(group);
    }
    for (uint32_t b = 0; b < index->Blocks().size() && b < 4; ++b) {
        for (uint32_t c = 0; c < layout.featureCount && c < kMaxColumns; ++c) {
            ColumnPosition at;
            for (uint32_t s = 0; s < 4 && index->ColumnAddress(b, s, c, at); ++s) (void)index->ReadPage(at.page, false);
        }
    }
    const NameFeatureMaps& f = index->Features();
    for (uint32_t c = 0; c < 256; c += 7) {
        const auto ch = static_cast<uint8_t>(c);
        (void)f.UnigramFeature(ch, static_cast<int>(c % 4));
        (void)f.BigramFeature(ch, 'A', static_cast<int>(c % 4));
        (void)f.TrigramFeature(0, ch, 'E');
        (void)f.RemapFeature(c * 131);
    }
}

int DecodeAll(PrefixTreeNodeRef& node, int budget, int depth) {
    for (PrefixTreeNodeRefPtr child = node.FirstChild(); child && budget > 0 && depth < 300;
         child = child->NextSibling()) {
        budget = DecodeAll(*child, budget - 1, depth + 1);
    }
    return budget;
}

void ReadTree(const uint8_t* data, size_t size) {
    fuzzinput::MakeDeviceFolder("map");
    fuzzinput::WriteDeviceFile("map/Idx.trie", data, size);
    CountedPtr<IDataFile> file(new Win32File());
    if (!file->Open(L"\\map\\Idx.trie", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) return;
    PrefixTree tree;
    if (!tree.Load(file)) return;
    NextLetterSet all;
    for (uint32_t v = 0; v < 256; ++v) all.Add(v);
    for (uint32_t s = 0; s < tree.SectionCount() && s < 4; ++s) {
        PrefixTreeSectionPtr section = tree.OpenSection(s);
        if (!section) continue;
        for (const char* key : {"", "A", "BER"}) {
            NextLetterSet next;
            (void)section->CollectNextCharacters(key, all, all, all, true, 0, false, next);
        }
        if (PrefixTreeNodeRefPtr root = section->GetRoot()) (void)DecodeAll(*root, kMaxNodes, 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (data[0] % 2 == 0) {
        ReadIndex(data + 1, size - 1);
    } else {
        ReadTree(data + 1, size - 1);
    }
    return 0;
}
