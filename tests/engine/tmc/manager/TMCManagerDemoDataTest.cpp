// The shipped demo data: the replay file made from data/tmc/broadcast.txt, decoded against
// the location table compiled from the demo map and the event tables of data/tmc, reaches the
// manager's message list (what `make run` shows).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/tmc/manager/TMCManagerImpl.h"
#include "engine/tmc/manager/TmcMessageEntry.h"
#include "engine/tmc/rds/RdsFileReceiver.h"
#include "platform/time/Clock.h"
#include "tests/engine/tmc/manager/TMCManagerFixture.h"
#include "tests/engine/tmc/rds/RdsTestListeners.h"
#include "tests/support/SourceTree.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/writers/TmcBroadcastWriter.h"
#include "tests/tools/MapcMapFixture.h"

namespace {

using tmcmanagertest::TMCManagerTest;

std::string ReadShipped(const std::string& relative) {
    std::ifstream in(testsupport::SourceFile(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A source folder of data/tmc packed as the demo tree's sfs step packs it (its files in
// sorted order).
std::vector<uint8_t> PackShipped(const std::string& folder) {
    const std::filesystem::path path =
        std::filesystem::path(testsupport::SourceFile("data/tmc/broadcast.txt")).parent_path() / folder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    SfsArchiveWriter archive;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        archive.AddFile(file.filename().string(),
                        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return archive.Build();
}

// The full texts of the listed entries: the location, then road, direction and events.
std::vector<std::wstring> Texts(TMCManagerImpl& m, int mask) {
    std::vector<std::wstring> out;
    for (TmcEntryIteratorPtr list = m.GetMessageList(mask); list && list->IsValid(); list->Next()) {
        out.push_back(static_cast<const TmcMessageEntry&>(*list->Current()).GetFullText());
    }
    return out;
}

bool Mentions(const std::vector<std::wstring>& texts, const std::wstring& word) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::wstring& t) { return t.find(word) != t.npos; });
}

}  // namespace

TEST_F(TMCManagerTest, ReplaysTheShippedDemoBroadcastIntoMessages) {
    const struct {
        int language;
        const wchar_t* jam;
        const wchar_t* fog;
    } cases[] = {{1, L"stationary traffic", L"fog"}, {2, L"Stau", L"Nebel"}};
    platform::VirtualClock clock;
    ASSERT_FALSE(testsupport::SourceFile("data/tmc/broadcast.txt").empty());
    const std::unique_ptr<maptoolstest::Compiled> demo = maptoolstest::CompileDemo(1);
    ASSERT_TRUE(demo->map.ok);
    root.WriteFile(L"\\Program\\TMC\\EUC2SFN.SFS", demo->map.tmcLocations);
    root.WriteFile(L"\\Program\\TMC\\Events_Eng.SFS", PackShipped("Events_Eng"));
    root.WriteFile(L"\\Program\\TMC\\Events_Ger.SFS", PackShipped("Events_Ger"));
    testsupport::TmcBroadcastWriter broadcast;
    broadcast.SetLocations(testsupport::TmcBroadcastWriter::LocationsFromManifest(demo->map.manifest));
    std::string error;
    ASSERT_TRUE(broadcast.Parse(ReadShipped("data/tmc/broadcast.txt"), error)) << broadcast.ErrorLine() << ": " << error;
    ASSERT_EQ(broadcast.MessageCount(), 6u);  // five messages and the accident's cancellation
    root.WriteFile(L"\\Qelmo\\tmc\\broadcast.rds", broadcast.Str());

    // The onboard server's part: the replay component's records go to the message service.
    TmcMessageService& service = *link->server.service;
    auto& replay = static_cast<RdsFileReceiver&>(*link->server.replay);
    replay.MessageListeners().Add(rdstest::MakeDelegate<const RdsTmcRecord*>(
        &service, [&service](const RdsTmcRecord* record) { service.PutComponentData(record); }));
    TMCManagerImpl& m = Make();
    rdstest::Worker worker(replay);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(service.Open(L"", L"\\Program\\TMC", {}, {}, c.language));
        replay.SetReceiverSetting(service.GetReceiverSetting());
        ASSERT_TRUE(m.StartReplay(L"\\Qelmo\\tmc\\broadcast.rds"));
        ASSERT_TRUE(rdstest::Drive(clock, [&] { return m.GetStatus().count == 5; })) << m.GetStatus().count;
        EXPECT_EQ(m.GetStatus().state, 3);

        // Jam 101, weather 1006, the rest (roadworks, accident, closure) other.
        for (const auto& [mask, count] : std::vector<std::pair<int, size_t>>{{2, 1}, {8, 1}, {4, 3}, {15, 5}}) {
            EXPECT_EQ(Texts(m, mask).size(), count) << mask;
        }
        EXPECT_TRUE(Mentions(Texts(m, 2), c.jam));
        EXPECT_TRUE(Mentions(Texts(m, 2), L"A 96"));
        EXPECT_TRUE(Mentions(Texts(m, 8), c.fog));
        EXPECT_TRUE(Mentions(Texts(m, 8), L"Hausen"));
        // The closure of Hausen's main street lies in the demo land.
        std::unique_ptr<TmcMessageIterator> closed = m.FindMessages(GeoRect{10.0f, 48.1f, 10.17f, 48.2f}, {1477});
        ASSERT_TRUE(closed && closed->IsValid());
        closed->Next();
        EXPECT_FALSE(closed->IsValid());
        // The jam and the closure block the road, so automatic recalculation avoids them; the
        // fog only warns.
        for (const auto& [event, blocking] : std::vector<std::pair<uint16_t, bool>>{{101, true}, {1477, true}, {1006, false}}) {
            std::unique_ptr<TmcMessageIterator> found = m.FindMessages(GeoRect{-180.0f, -90.0f, 180.0f, 90.0f}, {event});
            ASSERT_TRUE(found && found->IsValid() && found->Current()) << event;
            EXPECT_EQ(found->Current()->IsBlocking(), blocking) << event;
        }
        // The accident is cleared three minutes after it came.
        ASSERT_TRUE(rdstest::Drive(clock, [&] { return m.GetStatus().count == 4; })) << m.GetStatus().count;
        EXPECT_EQ(Texts(m, 4).size(), 2u);

        m.Close();
        service.Close();
        EXPECT_EQ(replay.Tell(), -1);
        ASSERT_TRUE(rdstest::WaitUntil([&] { return m.GetStatus().count == 0; }));
    }
    worker.StopAndJoin();
}
