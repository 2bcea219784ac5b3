// The sample "Cities" / "CStreets" pair opens, and its prefix trees answer what a scan of its
// names answers.
#include <gtest/gtest.h>

#include <set>

#include "engine/addressdb/nameindex/NameGroupRecord.h"
#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "engine/addressdb/nameindex/PrefixTreeSection.h"
#include "tests/engine/addressdb/nameindex/NameIndexTestBase.h"
#include "tests/support/SampleNameIndexes.h"

namespace {

class SampleNameIndexesTest : public NameIndexTestBase {};

NextLetterSet LetterValues(std::initializer_list<uint8_t> values) {
    NextLetterSet s;
    for (uint8_t v : values) s.Add(v);
    return s;
}

TEST_F(SampleNameIndexesTest, TreesAgreeWithAScanOfTheNames) {
    // Both samples run through the same checks, the cities first and then the streets.
    for (const auto& sample : {testsupport::BuildSampleCities(), testsupport::BuildSampleStreets()}) {
        WriteFiles(sample.files, kFolder + sample.baseName);
        auto index = NameSearchIndex::Create();
        ASSERT_TRUE(index->Open(kFolder + sample.baseName)) << LastCode();
        EXPECT_EQ(index->GetBlockCount(), sample.options.blocks.size());
        ASSERT_TRUE(index->HasPrefixTree());
        const NextLetterSet regions = LetterValues({1, 2, 3, 4});
        const NextLetterSet kinds = LetterValues({10, 11});
        const NextLetterSet districts = LetterValues({2, 3});
        for (const std::string key : {"", "B", "BE", "BERL", "KOEN", "MUEZ", "ULMLN W"}) {
            for (bool startsOnly : {false, true}) {
                std::set<uint8_t> expected;
                for (const auto& r : sample.records) {
                    // The scan tests neither the first attribute nor, unless startsOnly is set,
                    // the second. The region and kind sets passed to the tree must therefore cover
                    // the values in the samples. Second attribute 10 stands for a name start here.
                    const bool admitted = (r.third == 0 || districts.Contains(r.third)) && (!startsOnly || r.second == 10);
                    // A name equal to the key has no next character, so it has to be longer. For
                    // BE, a name BERLIN contributes R.
                    if (admitted && r.name.size() > key.size() && r.name.compare(0, key.size(), key) == 0) {
                        expected.insert(static_cast<uint8_t>(r.name[key.size()]));
                    }
                }
                NextLetterSet next;
                // The true after the districts admits names without a third attribute, matching
                // r.third == 0 in the scan.
                ASSERT_TRUE(index->PrefixTreeOfIndex()->CollectNextCharacters(key, regions, kinds, districts, true, 0,
                                                                             startsOnly, next));
                std::set<uint8_t> got;
                for (uint32_t c = 0; c < 256; ++c) {
                    if (next.Contains(c)) got.insert(static_cast<uint8_t>(c));
                }
                EXPECT_EQ(got, expected) << key << " " << startsOnly;
            }
        }
        NameGroup group;
        // The group is read before it is decoded. Comparing the last record of the last group
        // shows that the groups cover the input to its end.
        ASSERT_TRUE(index->ReadGroup(index->Layout().groupCount - 1) && index->DecodeGroup(group));
        EXPECT_EQ(group.records.back().name, sample.records.back().name);
    }
}

}  // namespace
