// The advisor's life: construction over the shared data set, parameters, the transfer
// form, and the spoken texts of a whole drive.
#include <gtest/gtest.h>

#include <thread>

#include "engine/guidance/advice/AdviceTransfer.h"
#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/guidance/advisor/ZiduvavFactory.h"
#include "engine/guidance/dataset/ReportZiduvavError.h"
#include "engine/routing/server/ServerFactories.h"
#include "foundation/errors/ErrorInfo.h"
#include "tests/engine/guidance/AdvisorFixture.h"

namespace {

using namespace advisortest;
using testsupport::RouteFixture;

class AdviceGeneratorTest : public AdvisorTest {
protected:
    // Checks the error record of the calling thread, so it has to run on the thread that made the
    // generator. The ASSERT leaves only this helper; the calling test goes on after a missing
    // record.
    static void ExpectError(int code) {
        const IErrorInfo* e = GetThreadErrorInfo();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetComponent(), 1);
        EXPECT_EQ(e->GetCode(), code);
        EXPECT_EQ(e->GetSeverity(), 2);
    }
    // Paths as the data set opens them: the archive's folder upper-cased.
    int Opens(const wchar_t* name, const std::wstring& folder = L"\\CONFIGFILES\\") const {
        // Counts how often the named file was opened, which is how the tests tell a new load from
        // a shared one.
        return log_->Of(folder + name).opens;
    }
};

TEST_F(AdviceGeneratorTest, UnavailableRouteGivesNullListsAndTheErrorRecord) {
    WriteRules();
    WriteData();
    // Rules and data are in place, so the missing route is the one reason left for the null lists.
    RouteResult none(RouteResult::kNoRoute);
    AdviceGenerator g(map_.Map(), none, L"\\ConfigFiles\\Ziduvav.sfs", ZiduvavParams{}, Data());
    EXPECT_EQ(g.GetVersion(), L"6.2.16");
    ExpectError(kZiduvavErrRouteUnavailable);
    // The generator gives out the very record that the thread holds, not one of its own.
    EXPECT_EQ(g.GetErrorInfo(), GetThreadErrorInfo());
    EXPECT_EQ(g.GetRouteAdvices(), nullptr);
    const RouteFixture route = FixtureRoute();
    // Position and iterator come from a good route. The answer is still null, because it depends
    // on the route the generator was built with.
    EXPECT_EQ(g.CreateAdvices(On(route, 0), route.Iterator(0), 0), nullptr);
    uint8_t buffer[kMaxEncodedAdviceSize];
    EXPECT_EQ(g.EncodeNextAdvice(buffer), 0);
}

TEST_F(AdviceGeneratorTest, MissingOrMismatchedDataGiveNullLists) {
    const RouteFixture route = FixtureRoute();
    {
        // The inner block ends this generator before the data set is dropped below.
        auto g = Make(route);  // nothing written
        EXPECT_FALSE(g->HasData());
        EXPECT_NE(GetThreadErrorInfo(), nullptr);
        EXPECT_EQ(g->GetRouteAdvices(), nullptr);
        EXPECT_EQ(g->CreateAdvices(On(route, 0), route.Iterator(0), 1), nullptr);
        EXPECT_EQ(g->GetVersion(), L"6.2.16");
    }
    // Without the reset the next generator could meet the state left by the failed load instead of
    // reading the files written now.
    dataSet_.reset();
    WriteRules();
    // One step below the 6.2.16 that the generator reports. The data is complete otherwise, so
    // only the version check can refuse it.
    writer_.SetFile("Version.txt", "6.2.15\r\n");
    WriteData();
    auto g = Make(route);
    EXPECT_FALSE(g->HasData());
    ExpectError(kZiduvavErrVersion);
    EXPECT_EQ(g->GetRouteAdvices(), nullptr);
}

TEST_F(AdviceGeneratorTest, GeneratorsShareOneLoadOfTheDataSet) {
    WriteRules();
    // The test counts the opens of SOA.csv, so the archive needs one. The key is not used by any
    // advice checked here.
    if (!writer_.Files().count("SOA.csv")) writer_.AddFields("SOA.csv", {"Unused", "x"});
    WriteArchive(writer_, L"\\ConfigFiles\\Ziduvav.sfs");
    WriteArchive(writer_, L"\\ConfigFiles_FOOT\\Ziduvav.sfs");
    WriteArchive(writer_, L"\\ConfigFiles_FSE\\Ziduvav.sfs");
    const RouteFixture route = FixtureRoute();
    auto first = Make(route);
    auto second = Make(route);
    ASSERT_TRUE(first->HasData() && second->HasData());
    // Two generators exist by now, yet each file was opened once: the second one found the data
    // set loaded.
    for (const wchar_t* name : {L"Version.txt", L"General.properties", L"DecisionTables.csv", L"SOA.csv", L"SOD.csv"}) {
        EXPECT_EQ(Opens(name), 1) << name;
    }
    ZiduvavParams foot;
    foot.footArchive = 1;
    // Another archive variant makes the shared data set load again, this time from the foot
    // folder.
    auto onFoot = Make(route, foot, L"\\ConfigFiles_FOOT\\Ziduvav.sfs");
    EXPECT_EQ(Opens(L"General.properties", L"\\CONFIGFILES_FOOT\\"), 1);
    // The alternative archive counts only while the foot archive is off.
    foot.altArchive = 1;
    auto footAndAlt = Make(route, foot, L"\\ConfigFiles_FOOT\\Ziduvav.sfs");
    // The count stays at 1 because the foot archive wins over the alternative one, so the variant
    // has not changed and nothing is loaded.
    EXPECT_EQ(Opens(L"General.properties", L"\\CONFIGFILES_FOOT\\"), 1);
    ZiduvavParams alt;
    alt.altArchive = 1;
    auto altOnly = Make(route, alt, L"\\ConfigFiles_FSE\\Ziduvav.sfs");
    EXPECT_EQ(Opens(L"General.properties", L"\\CONFIGFILES_FSE\\"), 1);
    auto plainAgain = Make(route);
    // The data set holds one variant at a time. Going back to the plain archive therefore reads
    // its files a second time.
    EXPECT_EQ(Opens(L"General.properties"), 2);
}

TEST_F(AdviceGeneratorTest, NewLanguageReloadsThePhraseTablesOnceAtTheNextQuery) {
    WriteRules();
    writer_.AddFields("SOA.csv", {"Unused", "x", "y"});
    WriteArchive(writer_, L"\\ConfigFiles\\Ziduvav.sfs");
    const RouteFixture route = FixtureRoute();
    auto g = Make(route);
    ASSERT_EQ(Opens(L"SOA.csv"), 1);
    ZiduvavParams other;
    other.language = 1;
    g->SetParams(other);
    // SetParams() only notes the new language; no file is touched until advices are asked for.
    EXPECT_EQ(Opens(L"SOA.csv"), 1);
    EXPECT_NE(g->CreateAdvices(On(route, 0), route.Iterator(0), 0), nullptr);
    // The first query after the change pays for the reload. The two queries further down must
    // leave the count at 2, the last one even after the same parameters were set again.
    EXPECT_EQ(Opens(L"SOA.csv"), 2);
    EXPECT_NE(g->CreateAdvices(On(route, 0, 100), route.Iterator(0), 0), nullptr);
    g->SetParams(other);  // nothing new
    EXPECT_NE(g->CreateAdvices(On(route, 0, 200), route.Iterator(0), 0), nullptr);
    EXPECT_EQ(Opens(L"SOA.csv"), 2);
    // A second generator with the new language finds the tables loaded.
    auto second = Make(route, other);
    // Its language is the one already loaded, so creating it costs no further open.
    EXPECT_EQ(Opens(L"SOA.csv"), 2);
}

TEST_F(AdviceGeneratorTest, FootGeneratorOnAnotherThreadLeavesTheTextsOfTheFirst) {
    WriteRules();
    WriteData();
    // A copy of the car's data in which one text differs. If the foot data leaked into the first
    // generator, its left turn would read [walk].
    GuidanceDataWriter foot = writer_;
    foot.Remove("SOA.csv");
    foot.AddFields("SOA.csv", {"TurnLeft.Static", "[walk]"});
    WriteLoose(foot, L"\\ConfigFiles_FOOT\\");
    const RouteFixture route = FixtureRoute();
    auto car = Make(route, Mode(3));
    // Kept beyond the second load, so that the last check also reads the text of an advice handed
    // out before it.
    const std::vector<IAdvicePtr> before = All(car->GetRouteAdvices());
    ASSERT_FALSE(before.empty());
    std::thread other([&] {
        ZiduvavParams onFoot = Mode(3);
        onFoot.footArchive = 1;
        auto walker = Make(route, onFoot, L"\\ConfigFiles_FOOT\\Ziduvav.sfs");
        EXPECT_TRUE(walker->HasData());
    });
    // Joined before the first generator is asked again, so its advices are read after the foot
    // generator has come and gone, not during its load.
    other.join();
    const std::vector<IAdvicePtr> after = All(car->GetRouteAdvices());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_STREQ(after[0]->GetSpokenText(), L"[turn_left]");
    EXPECT_STREQ(after[0]->GetSpokenText(), before[0]->GetSpokenText());
}

// Modes 3 and 5 give 0 whatever the rule says. In modes 0 and 1 the rule counts, but not below 2:
// 7 stays 7, 1 becomes 2, and an empty value gives 2 as well.
TEST_F(AdviceGeneratorTest, CrossingLimit) {
    const struct {
        int32_t mode;
        const wchar_t* crossings;  // null: no key
        int32_t limit;
    } cases[] = {
        {5, L"7", 0}, {3, L"7", 0}, {1, nullptr, 2}, {1, L"1", 2}, {0, L"7", 7}, {1, L"", 2},
    };
    const RouteFixture route = FixtureRoute();
    for (const auto& c : cases) {
        // Each case needs its own load. The data set is dropped and the writer starts empty, or
        // rules of the case before would remain.
        dataSet_.reset();
        writer_ = GuidanceDataWriter();
        // The new writer has lost the version line, and without the matching version the data
        // would be refused.
        writer_.AddLine("Version.txt", "6.2.16");
        WriteRules({{L"Crossings", c.crossings ? c.crossings : L""}});
        WriteData();
        auto g = Make(route, Mode(c.mode));
        EXPECT_EQ(g->Crossings(), c.limit) << c.mode << " " << (c.crossings ? c.crossings : L"-");
    }
}

TEST_F(AdviceGeneratorTest, EncodedAdvicesAreHandedOutOnceAndDecodeToTheirKeys) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    auto g = Make(route, Mode(5));
    const std::vector<std::wstring> keys = Keys(*g);
    ASSERT_EQ(keys.size(), 6u);
    std::string table;
    // Gives each phrase key a number from 1 up, one "key=number" line each. The cast to char holds
    // for plain ASCII keys only.
    for (size_t i = 0; i < keys.size(); ++i) {
        for (wchar_t c : keys[i]) table.push_back(static_cast<char>(c));
        table += "=" + std::to_string(i + 1) + "\r\n";
    }
    // The table can be written only now, as its keys come from a generator that is already
    // running.
    root_.WriteFile(L"\\ConfigFiles\\Ziduvav.sfs\\ConfigFiles\\encode.properties",
                    std::vector<uint8_t>(table.begin(), table.end()));
    std::vector<uint8_t> bytes;
    uint8_t buffer[kMaxEncodedAdviceSize];
    // Each call gives the bytes of one advice and returns their count; 0 ends the loop. The call
    // after the loop shows that the generator does not start over.
    for (int n; (n = g->EncodeNextAdvice(buffer)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
    EXPECT_EQ(g->EncodeNextAdvice(buffer), 0);
    EXPECT_FALSE(bytes.empty());

    auto h = Make(FixtureRoute(), Mode(5));
    // The second generator has advices of its own in its store. Decoded ones are appended, so the
    // first of them is at index stored.
    const int stored = h->Store().Count();
    ASSERT_TRUE(h->DecodeAdvices(bytes.data(), static_cast<int>(bytes.size())));
    ASSERT_EQ(h->Store().Count(), stored + static_cast<int>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(StoredAt(*h, stored + static_cast<int>(i)).phraseKey, keys[i]);
    // Three bytes cut the data short, and the next call has none at all. Both must be refused by
    // the return value.
    EXPECT_FALSE(h->DecodeAdvices(bytes.data(), 3));
    EXPECT_FALSE(h->DecodeAdvices(nullptr, -1));
}

// Drives the route item by item at 15 m a second; every advice is heard at its three
// stages, with nothing but sound names of the voice.
TEST_F(AdviceGeneratorTest, DrivingTheRouteSpeaksEveryStageInSoundNames) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    auto g = Make(route);
    std::vector<std::wstring> spoken;
    const int count = route.Iterator()->Count();
    for (int i = 0; i < count; ++i) {
        // Each item is sampled at 0, 15, 30 and so on below its length, so a stage has to be
        // reachable at one of these points.
        for (int m = 0; m < route.Iterator(i)->Current()->length; m += 15) {
            const std::vector<IAdvicePtr> advices = All(g->CreateAdvices(On(route, i, m), route.Iterator(i), 0));
            ASSERT_FALSE(advices.empty()) << i << " " << m;
            const std::wstring text = advices[0]->GetSpokenText();
            // An empty text means that nothing is due at this point. Only the spoken ones are
            // collected.
            if (!text.empty()) spoken.push_back(text);
        }
    }
    const std::vector<std::wstring> sounds = {L"[turn_left]", L"[roundabout] [exit]", L"[leave_highway] [keep_right]",
                                              L"[keep_straight]", L"[turn_right]", L"[destination]"};
    std::vector<std::wstring> expected;
    for (const std::wstring& s : sounds) {
        // Six manoeuvres at three stages make 18 texts. Comparing whole vectors also catches a
        // stage that is spoken twice or out of order.
        for (const wchar_t* stage : {L"[prepare] ", L"[soon] ", L"[now] "}) expected.push_back(stage + s);
    }
    EXPECT_EQ(spoken, expected);
    for (const std::wstring& text : spoken) {
        // None of these characters may be left in a finished text.
        EXPECT_EQ(text.find_first_of(L"<${#"), std::wstring::npos) << text;
        // Splits the text into its bracketed names. In "[soon] [turn_left]" the first bracket
        // closes at 5, the name is the four characters from 1, and after the blank the next round
        // starts at 7.
        for (size_t at = 0; at < text.size();) {
            ASSERT_EQ(text[at], L'[') << text;
            const size_t end = text.find(L']', at);
            // Has to stop here: npos + 1 is 0, and the loop would begin again at the start of the
            // text.
            ASSERT_NE(end, std::wstring::npos) << text;
            EXPECT_TRUE(VoiceNames().count(text.substr(at + 1, end - at - 1))) << text;
            at = end + 1;
            while (at < text.size() && text[at] == L' ') ++at;
        }
    }
}

TEST_F(AdviceGeneratorTest, RouteDescriptionHasStaticTextsAndPictograms) {
    WriteRules();
    WriteData();
    auto g = Make(FixtureRoute(), Mode(3));
    const std::vector<IAdvicePtr> advices = All(g->GetRouteAdvices());
    // Guards the loop below, which indexes statics by the position of the advice.
    ASSERT_EQ(advices.size(), 6u);
    const std::vector<std::wstring> statics = {L"[turn_left]",     L"[roundabout] [exit]", L"[leave_highway] [keep_right]",
                                               L"[keep_straight]", L"[turn_right]",        L"[destination]"};
    for (size_t i = 0; i < advices.size(); ++i) {
        EXPECT_EQ(advices[i]->GetSpokenText(), statics[i]);
        // The destination, as the last advice, is the one without pictograms.
        EXPECT_EQ(advices[i]->GetPictograms()->empty(), i + 1 == advices.size()) << i;
    }
    EXPECT_EQ(advices[1]->GetPictograms()->at(0)->kind, 10);
    EXPECT_EQ(advices[3]->GetPictograms()->at(0)->kind, 3);
}

TEST_F(AdviceGeneratorTest, FactoryIsRegisteredAndBuildsAdvisors) {
    RegisterAdviceGenerators();
    EXPECT_EQ(GetAdviceGeneratorFactory(), &ZiduvavFactory::Instance());
    // The factory is registered for the whole process, so it is taken out again for the tests that
    // follow.
    SetAdviceGeneratorFactory(nullptr);
    AdviceParams params;
    params.mode = 3;
    // Entry 1 of the general arguments ends up as tts.
    params.generatorArgs[1] = 1;
    const ZiduvavParams z = AdviceGenerator::ParamsOf(params);
    EXPECT_EQ(z.mode, 3);
    EXPECT_EQ(z.tts, 1);
    std::shared_ptr<IAdviceGenerator> g =
        ZiduvavFactory::Instance().CreateAdviceGenerator(nullptr, RouteResult(RouteResult::kNoRoute), L"", params);
    // The factory hands out a generator even without map, route and archive. It knows its version
    // and answers queries with null, so callers have to check the lists and not just the pointer.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetVersion(), L"6.2.16");
    EXPECT_EQ(g->GetRouteAdvices(), nullptr);
    EXPECT_EQ(g->GetAdvices(nullptr, nullptr, 1), nullptr);
}

// A route description loads into a data set of its own: another archive variant for it,
// even one that does not load, leaves the running guidance's data set and advices as they were.
TEST_F(AdviceGeneratorTest, FactoryKeepsRouteDescriptionsOffTheGuidanceDataSet) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    // Counts the advices 20 m into an item. The count is compared before and after the second
    // load.
    const auto advicesAt = [&](IAdviceGenerator& g, int item) {
        const PositionInfo position = On(route, item, 20);
        return All(g.GetAdvices(&position, route.Iterator(item).Get(), 0)).size();
    };
    ZiduvavFactory& factory = ZiduvavFactory::Instance();
    const std::shared_ptr<IAdviceGenerator> guidance =
        factory.CreateAdviceGenerator(nullptr, route.Result(), L"\\ConfigFiles\\Ziduvav.sfs", AdviceParams{});
    ASSERT_NE(guidance, nullptr);
    ASSERT_EQ(advicesAt(*guidance, 0), 2u);
    ZiduvavDataSet& shared = ZiduvavDataSet::Instance();
    // A copy, taken before the description is created, so that the later comparison is with the
    // old state.
    const std::wstring sharedArchive = shared.ArchivePath();
    ASSERT_TRUE(shared.IsLoaded());

    AdviceParams params;
    // The mode sends the load to the description's own data set, and the foot variant would force
    // a reload if the guidance's set were used.
    params.mode = AdviceGenerator::kRouteDescriptionMode;
    params.foot = 1;
    const std::shared_ptr<IAdviceGenerator> description =
        factory.CreateAdviceGenerator(nullptr, route.Result(), L"\\Missing\\ConfigFiles_FOOT\\Ziduvav.SFS", params);
    ASSERT_NE(description, nullptr);
    // The archive does not exist, so there is a generator but no list.
    EXPECT_EQ(description->GetRouteAdvices(), nullptr);
    // The path is recorded, upper-cased, even though the load failed. This shows that the attempt
    // went to the description's data set.
    EXPECT_EQ(ZiduvavDataSet::DescriptionInstance().ArchivePath(), L"\\MISSING\\CONFIGFILES_FOOT\\ZIDUVAV.SFS");
    EXPECT_EQ(shared.ArchivePath(), sharedArchive);
    EXPECT_TRUE(shared.IsLoaded());
    // Asked at the next item, so the guidance has to work out new advices from its data after the
    // failed load.
    EXPECT_EQ(advicesAt(*guidance, 1), 2u);
}

}  // namespace
