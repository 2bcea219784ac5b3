/*
 * Checks the record behind the detail view of one traffic message. The formatter gets the message
 * key and a flag when it is built, then looks the message up in the fake manager on each GetData
 * call. Tests keep a reference to the fake's entry and change it between calls, so one formatter
 * can be taken through several states.
 */
#include "app/formatters/traffic/CTMCMessageDetailFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/formatters/status/CoreComponents.h"
#include "tests/app/formatters/traffic/TrafficFixture.h"

namespace traffictest {
namespace {

class TMCMessageDetailTest : public TrafficTest {
protected:
    static std::vector<std::string> DetailTexts(const TMCMessageDetail& detail) {
        std::vector<std::string> texts;
        for (const CGUIString& text : detail.detailTexts) texts.emplace_back(text.GetUtf8());
        return texts;
    }
};

TEST_F(TMCMessageDetailTest, TheDetailTextsFollowTheTextKind) {
    TmcMessageEntry& entry = tmc->Add(5);
    // Kinds 0 and 1 fill the five slots with the message's texts 3 to 7. Kind 2 puts text 8 into
    // the last slot and leaves the others empty. The expected strings consist of the message key
    // and the text number.
    const struct {
        int textKind;
        std::vector<std::string> texts;
    } cases[] = {
        {2, {"", "", "", "", "5:8"}},
        {0, {"5:3", "5:4", "5:5", "5:6", "5:7"}},
        {1, {"5:3", "5:4", "5:5", "5:6", "5:7"}},
    };
    CTMCMessageDetailFormatter formatter(5, false);
    for (const auto& c : cases) {
        entry.textMode = c.textKind;
        TMCMessageDetail detail;
        // Old content in the first slot shows that kind 2 really empties it and does not just skip
        // it.
        detail.detailTexts[0] = CGUIString("old");
        ASSERT_TRUE(formatter.GetData(detail));
        EXPECT_EQ(DetailTexts(detail), c.texts) << c.textKind;
        EXPECT_EQ(std::string(detail.firstText.GetUtf8()), "5:1");
        EXPECT_EQ(std::string(detail.secondText.GetUtf8()), "5:2");
    }
}

TEST_F(TMCMessageDetailTest, TheRowPartFollowsTheListRulesWithoutDistanceForKindTwo) {
    LoadSettings("<SignPostInfo><Country ID=\"9\"><Basic><FG>112233</FG><BG>445566</BG></Basic></Country>"
                 "</SignPostInfo>");
    WriteSign("a.png");
    TmcMessageEntry& entry = tmc->Add(8);
    entry.country = 9;
    // Value 2 selects the Basic colours of country 9.
    entry.value = 2;
    entry.flag = 0x41;
    entry.textMap[L"a.png"] = 0;
    tmc->distances[8] = 1500;
    // The toggle stays on for all three calls below, so the state changes with the kind alone:
    // first 3, then 1 for kind 2 and 2 for kind 1.
    controller->ToggleTMCMessageDecision(8);
    CTMCMessageDetailFormatter formatter(8, true);
    TMCMessageDetail detail;
    ASSERT_TRUE(formatter.GetData(detail));
    EXPECT_EQ(detail.key, 8u);
    EXPECT_EQ(std::string(detail.valueText.GetUtf8()), "1.5");
    EXPECT_EQ(std::string(detail.unitText.GetUtf8()), "km");
    EXPECT_EQ(detail.avoidState, 3);
    EXPECT_EQ(detail.foregroundColour, 0x112233u);
    EXPECT_EQ(detail.backgroundColour, 0x445566u);
    EXPECT_EQ(detail.images, (SignPictureSlots{static_cast<uint32_t>(images.ids.at(SignPath(L"a.png"))), 0, 0, 0}));
    EXPECT_EQ(detail.entryFlag, 0x41);
    EXPECT_EQ(detail.flag, 1);

    // The distance of 1500 is still set, but kind 2 shows none. The same record is used again, so
    // the texts of the first call have to be cleared.
    entry.kind = 2;
    ASSERT_TRUE(formatter.GetData(detail));
    EXPECT_TRUE(detail.valueText.IsEmpty());
    EXPECT_TRUE(detail.unitText.IsEmpty());
    EXPECT_EQ(detail.avoidState, 1);
    entry.kind = 1;
    // -1 means that no distance is known, which leaves number and unit empty.
    tmc->distances[8] = -1;
    ASSERT_TRUE(formatter.GetData(detail));
    EXPECT_TRUE(detail.valueText.IsEmpty());
    EXPECT_EQ(detail.avoidState, 2);
}

TEST_F(TMCMessageDetailTest, AMessageThatIsGoneGivesFalseWithTheFlagWritten) {
    tmc->Add(3);
    // The mode belongs to the manager, not to the message, and only mode 2 sets modeTwo.
    tmc->messageMode = 2;
    TMCMessageDetail detail;
    ASSERT_TRUE(CTMCMessageDetailFormatter(3, false).GetData(detail));
    EXPECT_EQ(detail.modeTwo, 1);
    tmc->messageMode = 1;
    ASSERT_TRUE(CTMCMessageDetailFormatter(3, false).GetData(detail));
    EXPECT_EQ(detail.modeTwo, 0);

    tmc->Remove(3);
    TMCMessageDetail gone;
    EXPECT_FALSE(CTMCMessageDetailFormatter(3, true).GetData(gone));
    // The flag is written before the message is looked up, so it arrives even though the call
    // fails.
    EXPECT_EQ(gone.flag, 1);
    EXPECT_TRUE(gone.firstText.IsEmpty());

    // Without a manager the call fails just as it does for a missing message.
    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
    EXPECT_FALSE(CTMCMessageDetailFormatter(3, true).GetData(gone));
}

}  // namespace
}  // namespace traffictest
