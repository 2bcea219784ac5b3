// Readers keep the tables they were handed while another thread remounts and reloads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/guidance/decisions/DecisionTable.h"
#include "tests/engine/guidance/GuidanceTestFixture.h"

namespace {

class ZiduvavSnapshotTest : public GuidanceFixture {};

// The foot archive gives TurnLeft another text than the ordinary one, so a held table that was
// changed in place would no longer equal the copy taken at the start.
TEST_F(ZiduvavSnapshotTest, HeldSnapshotsSurviveReloadsOnAnotherThread) {
    WriteArchive(GuidanceDataWriter::Sample(), L"\\ConfigFiles\\Ziduvav.sfs");
    GuidanceDataWriter foot = GuidanceDataWriter::Sample();
    foot.SetFile("SOA.csv", "").AddFields("SOA.csv", {"TurnLeft", "[Fuss links]", "[Walk left]"});
    WriteArchive(foot, L"\\ConfigFiles_FOOT\\Ziduvav.sfs");

    std::wstring path = L"\\ConfigFiles\\Ziduvav.sfs";
    ASSERT_TRUE(Data().LoadFor(path, ZiduvavSelectors{}));
    const std::shared_ptr<const GuidanceTextMap> held = Data().PhraseTexts();
    const std::shared_ptr<const DecisionTableList> heldTables = Data().DecisionTables();
    // A copy by value made before the loader starts gives the comparisons something that the other
    // thread cannot reach.
    const GuidanceTextMap copy = *held;
    ASSERT_EQ(copy.at(L"TurnLeft"), L"[Links]");

    std::atomic<bool> done{false};
    std::atomic<int> rounds{0};
    std::thread loader([&] {
        for (int i = 0; i < 1000; ++i) {
            // Every change of the archive variant unmounts and empties the tables.
            ZiduvavDataSet& data = Data();
            // Even rounds load the foot archive. The last round, i = 999, is odd and loads the
            // ordinary one, which the closing expectations on the text and path rely on.
            const bool onFoot = i % 2 == 0;
            std::wstring variant = onFoot ? L"\\ConfigFiles_FOOT\\Ziduvav.sfs" : L"\\ConfigFiles\\Ziduvav.sfs";
            (void)data.LoadFor(variant, ZiduvavSelectors{onFoot, false, 1, 0, false});
            data.LoadPhraseTables(0, false);
            rounds = i + 1;
        }
        done = true;
    });
    bool same = true;
    while (!done) {
        // Once a comparison has failed, the short circuit keeps the result false for the remaining
        // rounds.
        same = same && *held == copy && EvaluateDecisionTable(*heldTables, L"T_Street",
                                                              {{L"Relative_Direction_Of_TS", L"Left"}}) == L"TurnLeft";
        // Holding the shared pointer keeps this table alive through the next call, even if the
        // loader replaces it in between.
        const std::shared_ptr<const GuidanceTextMap> current = Data().PhraseTexts();
        (void)current->size();
    }
    loader.join();
    EXPECT_TRUE(same);
    EXPECT_EQ(rounds, 1000);
    EXPECT_EQ(*held, copy);
    EXPECT_EQ(Data().PhraseTexts()->at(L"TurnLeft"), L"[Links]");
    EXPECT_EQ(Data().ArchivePath(), L"\\CONFIGFILES\\ZIDUVAV.SFS");
}

}  // namespace
