// Streets typed with their umlauts and sharp s spelt out, or spelt as the one letter where the
// map spells them out, at the street search's stages, over a street index whose records carry
// the spellings as the map compiler gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/addressdb/index/AddressIndexImpl.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "platform/text/TextConvert.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/AddressSearchFiles.h"
#include "tests/support/writers/NameSpellings.h"

namespace {

class TranscribedNoAreas final : public ICrossingAreaSource {
public:
    int32_t GetElementAreaId(int32_t) override { return -1; }
    std::vector<int32_t> GetAreasOfType(int32_t, int) override { return {}; }
};

constexpr uint32_t kBlock = 0x0102;

class TranscribedStreetNamesTest : public StreetFilesTestBase {
protected:
    void SetUp() override {
        StreetFilesTestBase::SetUp();
        // Folded as the index stores them (Windows-1252 capitals).
        const char* names[] = {"STRASSBURGER RING", "STRA\xDF" "E", "B\xC4RENWEG", "M\xDCLLERWEG", "SCHUETZENSTRASSE",
                               "BAHNHOFSTRASSE"};
        std::vector<testsupport::NameIndexRecord> records;
        for (const char* name : names) {
            testsupport::NameIndexRecord r =
                testsupport::AddressRecord(name, kBlock >> 8, kBlock & 0xFF, 0, static_cast<uint32_t>(records.size()));
            r.spellings = testsupport::MatchSpellings(r.name);
            records.push_back(r);
        }
        testsupport::NameIndexOptions options = testsupport::AddressIndexOptions();
        options.blocks = {{kBlock, 0, static_cast<uint32_t>(records.size()), 0, 0}};
        testsupport::NameIndexFiles files = testsupport::BuildNameIndex(records, options);
        files.prefixTree = testsupport::WordStartPrefixTree(records);
        for (const auto& [ending, bytes] : files.ByEnding()) Write(L"CStreets" + ending, bytes);
        index_ = std::make_unique<AddressIndexImpl>(L"\\Card\\Maps\\Demo", areas_);
    }
    void Request(uint32_t mask) {
        SearchRequestInfo r;
        r.countryCode = 1;
        r.regionCode = kBlock;
        r.kindMode = 2;
        r.maskB = mask;
        r.matcherFlag = 1;
        index_->SetSearchRequest(r);
    }
    // The names found, in Windows-1252 (none for a search without a cursor).
    std::vector<std::string> Find(const std::wstring& typed, NextLetterSet* next = nullptr) {
        std::vector<std::string> out;
        const AddressResultListPtr list = index_->FindStreets(typed, next);
        for (bool more = list && list->HasCurrent(); more; more = list->Next()) {
            out.push_back(platform::WideToCp1252(list->Current()->Name()));
        }
        return out;
    }

    TranscribedNoAreas areas_;
    std::unique_ptr<AddressIndexImpl> index_;
};

using StreetNames = std::vector<std::string>;

TEST_F(TranscribedStreetNamesTest, EitherSpellingFindsTheStreetExactMatchesFirst) {
    const struct {
        const wchar_t* typed;
        StreetNames found;
    } cases[] = {
        {L"STRA\u00DFE", {"STRA\xDF" "E"}},
        {L"STRASSE", {"STRA\xDF" "E"}},
        {L"strasse", {"STRA\xDF" "E"}},
        // The stored spelling comes before the transcribed one.
        {L"STRASS", {"STRASSBURGER RING", "STRA\xDF" "E"}},
        {L"BAERENWEG", {"B\xC4RENWEG"}},
        {L"MUELLER", {"M\xDCLLERWEG"}},
        {L"SCH\u00DCTZENSTRA\u00DFE", {"SCHUETZENSTRASSE"}},
        {L"BAHNHOFSTRA\u00DFE", {"BAHNHOFSTRASSE"}},
        // A plain vowel for an umlaut is the loose stage's, not the street search's.
        {L"BARENWEG", {}},
        {L"MULLERWEG", {}},
    };
    Request(kStreetNameMask);
    for (const auto& c : cases) EXPECT_EQ(Find(c.typed), c.found) << platform::WideToUtf8(c.typed);
    // The exact stage alone keeps to the stored spelling.
    Request(1);
    EXPECT_EQ(Find(L"STRASSE"), StreetNames{});
    EXPECT_EQ(Find(L"STRA\u00DFE"), StreetNames{"STRA\xDF" "E"});
}

// The keyboard offers the letters of either spelling: after "B" the "Ä" and its base letter,
// after "BA" the E of the spelt-out "Ä" (and the H of the stored "BAH"), after "BAE" the
// letter behind the "Ä".
TEST_F(TranscribedStreetNamesTest, TheNextLettersFollowTheTranscription) {
    Request(kStreetNameMask);
    const struct {
        const wchar_t* typed;
        std::vector<uint32_t> next;
    } cases[] = {
        {L"B", {0xC4, 'A'}},
        {L"BA", {'E', 'H'}},
        {L"BAE", {'R'}},
        {L"STRAS", {'S'}},
    };
    for (const auto& c : cases) {
        NextLetterSet next;
        static_cast<void>(Find(c.typed, &next));
        for (uint32_t letter : c.next) EXPECT_TRUE(next.Contains(letter)) << platform::WideToUtf8(c.typed) << " " << letter;
    }
}

}  // namespace
