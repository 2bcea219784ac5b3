// The advisor with the built archive over a route of the compiled demo map, calculated by
// the router service: off the motorway at junction 12, through Lindenau, the roundabout
// (third exit) and on to Hausen. The guidance map sits over the same compiled map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/rules/MapDatabaseGuidanceMap.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "navcore/audio/PhraseNames.h"
#include "platform/text/TextConvert.h"
#include "tests/engine/guidance/speech/SpeechFakes.h"
#include "tests/support/BuildPaths.h"
#include "tools/demodata/SourceText.h"
#include "tests/tools/MapcRoutingFixture.h"
#include "tools/guidance/GuidanceBuilder.h"

namespace {

constexpr const wchar_t* kGuidanceArchive = L"\\ConfigFiles\\Ziduvav.SFS";
constexpr int kGerman = 0;
constexpr int kEnglish = 1;

std::string Narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
}

// The point `metres` along a polyline (its end when it is shorter).
GeoPoint Along(const std::vector<GeoPoint>& line, double metres) {
    for (size_t i = 1; i < line.size(); ++i) {
        const double step = GeoDistanceNear(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y);
        if (metres <= step && step > 0.0) {
            const float share = static_cast<float>(metres / step);
            return GeoPoint{line[i - 1].x + (line[i].x - line[i - 1].x) * share,
                            line[i - 1].y + (line[i].y - line[i - 1].y) * share};
        }
        metres -= step;
    }
    return line.empty() ? GeoPoint{} : line.back();
}

class GuidanceDemoRouteTest : public maptoolstest::RoutingFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(maptoolstest::Demo().map.ok);
        // The router's items take their shapes and junction links from this map too.
        WriteFolder(maptoolstest::Demo().map);
        ASSERT_TRUE(map_->Open(LevelPath(maptoolstest::Demo().desc).c_str(), 0));
        OpenRouter(maptoolstest::Demo().map, kArchive, map_);
        guidancetool::GuidanceBuilder builder(testsupport::GuidanceDataFolder());
        ASSERT_TRUE(builder.Build()) << builder.Problems().List().front();
        root_.WriteFile(kGuidanceArchive, builder.Files().BuildArchive());
    }
    void TearDown() override {
        map_->Close();
        RoutingFixture::TearDown();
    }

    // From a kilometre before junction 12 on the eastbound carriageway to Hausen.
    RouteResult DemoRoute() {
        GeoPoint start;
        bool found = false;
        for (const auto& r : maptoolstest::ManifestRows(maptoolstest::ReadAll(maptoolstest::DemoManifestPath()))) {
            if (!found && r.size() >= 9 && r[0] == "motorway-exit" && r[2] == "12") {
                start = GeoPoint{std::stof(r[8]) - 0.0135f, std::stof(r[7])};
                found = true;
            }
        }
        EXPECT_TRUE(found);
        return CalculateResult(start, maptoolstest::Addresses().at("Hausen|Sonnenweg|3"));
    }

    std::unique_ptr<AdviceGenerator> Make(const RouteResult& route, int language, int32_t mode = 0) {
        ZiduvavParams params;
        params.language = language;
        params.mode = mode;
        return std::make_unique<AdviceGenerator>(std::make_shared<MapDatabaseGuidanceMap>(map_), route,
                                                 kGuidanceArchive, params, data_);
    }

    // The spoken texts of the current advice while driving the route in 25 m steps, each
    // once in a row; every text of the lists (the following advice's too) is checked for
    // markup left over and for a bare phrase key.
    std::vector<std::wstring> Drive(const RouteResult& route, int language) {
        auto g = Make(route, language);
        EXPECT_TRUE(g->HasData());
        std::vector<std::wstring> spoken;
        for (RouteIteratorPtr at = route.CreateIterator(); at && at->IsValid(); at->Next()) {
            const RouteElement e = *at->Current();
            for (int metres = 0; metres < e.length; metres += 25) {
                PositionInfo p;
                p.segmentId = e.linkId;
                p.matchFlag = 1;
                p.matchedPoint = Along(e.polyline, metres);
                const std::shared_ptr<IAdviceList> list = g->CreateAdvices(p, at->Clone(), 0);
                for (bool current = true, more = list && list->IsValid(); more; more = list->Next(), current = false) {
                    IAdvicePtr a;
                    list->Current(a);
                    const std::wstring text = a->GetSpokenText();
                    EXPECT_EQ(text.find_first_of(L"<#"), std::wstring::npos) << Narrow(text);
                    EXPECT_TRUE(text.empty() || text.find(L'[') != std::wstring::npos) << Narrow(text);
                    if (current && !text.empty() && (spoken.empty() || spoken.back() != text)) spoken.push_back(text);
                }
            }
        }
        return spoken;
    }

    MapDatabasePtr map_{new MapDatabase(cache_)};
    ZiduvavDataSet data_;
};

struct RouteCase {
    int language;
    std::vector<std::wstring> listed;  // the route description
    std::vector<std::wstring> final;   // the last announcement of each manoeuvre
    std::vector<std::wstring> spoken;  // every announcement in turn
};

const RouteCase& Expected(int language) {
    static const RouteCase cases[] = {
        {kGerman,
         {L"[Autobahn_verlassen]", L"[links_abbiegen]", L"[rechts_abbiegen]", L"[Kreisverkehr] [Ausfahrt_3_nehmen]",
          L"[rechts_abbiegen]", L"[Ziel_links]"},
         {L"[jetzt] [Autobahn_verlassen]", L"[jetzt] [links_abbiegen]", L"[jetzt] [rechts_abbiegen]",
          L"[jetzt] [Kreisverkehr] [Ausfahrt_3_nehmen]", L"[jetzt] [rechts_abbiegen]", L"[jetzt] [Ziel_links]"},
         {L"[der_Strasse_folgen]", L"[gleich] [Autobahn_verlassen]", L"[jetzt] [Autobahn_verlassen]",
          L"[bitte_gleich] [links_abbiegen]", L"[der_Strasse_folgen]", L"[gleich] [links_abbiegen]",
          L"[jetzt] [links_abbiegen]", L"[der_Strasse_folgen]", L"[bitte_gleich] [rechts_abbiegen]",
          L"[gleich] [rechts_abbiegen]", L"[jetzt] [rechts_abbiegen]", L"[der_Strasse_folgen]",
          L"[gleich] [Kreisverkehr] [Ausfahrt_3_nehmen]", L"[jetzt] [Kreisverkehr] [Ausfahrt_3_nehmen]",
          L"[der_Strasse_folgen]", L"[bitte_gleich] [rechts_abbiegen]", L"[gleich] [rechts_abbiegen]",
          L"[jetzt] [rechts_abbiegen]", L"[gleich] [Ziel_links]", L"[jetzt] [Ziel_links]"}},
        {kEnglish,
         {L"[leave_motorway]", L"[turn_left]", L"[turn_right]", L"[roundabout] [take_exit_3]", L"[turn_right]",
          L"[destination_on_left]"},
         {L"[now] [leave_motorway]", L"[now] [turn_left]", L"[now] [turn_right]",
          L"[now] [roundabout] [take_exit_3]", L"[now] [turn_right]", L"[now] [destination_on_left]"},
         {L"[follow_the_road]", L"[soon] [leave_motorway]", L"[now] [leave_motorway]", L"[prepare_to] [turn_left]",
          L"[follow_the_road]", L"[soon] [turn_left]", L"[now] [turn_left]", L"[follow_the_road]",
          L"[prepare_to] [turn_right]", L"[soon] [turn_right]", L"[now] [turn_right]", L"[follow_the_road]",
          L"[soon] [roundabout] [take_exit_3]", L"[now] [roundabout] [take_exit_3]", L"[follow_the_road]",
          L"[prepare_to] [turn_right]", L"[soon] [turn_right]", L"[now] [turn_right]", L"[soon] [destination_on_left]",
          L"[now] [destination_on_left]"}},
    };
    return cases[language];
}

// The route description: manoeuvres, their decision modules and the texts of both tables.
// The demo map has no signposts (the map compiler writes none), so the motorway exit has no
// sign part; its grid crossings join equal streets, so its turns are geometric settings
// and no T_Street decision comes up on it.
TEST_F(GuidanceDemoRouteTest, RouteDescriptionInBothLanguages) {
    const RouteResult route = DemoRoute();
    ASSERT_EQ(route.status, RouteResult::kRouteAvailable);
    const std::vector<std::wstring> decisions = {L"LeavingHighway",      L"Geometric_Setting_3", L"Geometric_Setting_3",
                                                 L"Roundabouts",         L"Geometric_Setting_3", L"Destination"};
    for (const int language : {kGerman, kEnglish}) {
        SCOPED_TRACE(language);
        auto g = Make(route, language, AdviceGenerator::kRouteDescriptionMode);
        ASSERT_TRUE(g->HasData());
        std::vector<std::wstring> texts, modules;
        for (int i = 0; i < g->Store().Count(); ++i) {
            AdviceRecord r;
            ASSERT_TRUE(g->Store().GetAt(i, r));
            texts.push_back(r.phraseKey);
            modules.push_back(r.text.decision.str());
            EXPECT_FALSE(r.signpostBlock.found) << i;
            if (modules.back() == L"Roundabouts") {
                EXPECT_EQ(r.text.exitNumber, 3);
            }
            if (modules.back() == L"Destination") {
                EXPECT_EQ(r.text.destSide.str(), L"DestLeft");
            }
        }
        EXPECT_EQ(texts, Expected(language).listed);
        EXPECT_EQ(modules, decisions);
    }
}

// Driving it: every manoeuvre is announced up to its final stage, in route order, with the
// stage texts of the voice's own table, the idle phrase on the long stretches between them,
// and nothing left unresolved.
TEST_F(GuidanceDemoRouteTest, SpokenStagesWhileDrivingInBothLanguages) {
    const RouteResult route = DemoRoute();
    ASSERT_EQ(route.status, RouteResult::kRouteAvailable);
    for (const int language : {kGerman, kEnglish}) {
        SCOPED_TRACE(language);
        const std::wstring now = language == kGerman ? L"[jetzt]" : L"[now]";
        const std::vector<std::wstring> spoken = Drive(route, language);
        std::vector<std::wstring> final;
        for (const std::wstring& text : spoken) {
            if (text.rfind(now, 0) == 0) final.push_back(text);
        }
        EXPECT_EQ(final, Expected(language).final);
        EXPECT_EQ(spoken, Expected(language).spoken);
    }
}

// Speech output frames each announcement of the drive ("[Beep]" first with the alternative
// archive, "[EOF]" last); every name of the framed text is an entry of the voice's sound
// archive as this build recorded it, so nothing the route says is silent.
TEST_F(GuidanceDemoRouteTest, EveryNameSpeechOutputFramesIsInTheVoicesArchive) {
    const RouteResult route = DemoRoute();
    ASSERT_EQ(route.status, RouteResult::kRouteAvailable);
    auto link = quor::RefCntPtr<speechtest::FakeSpeechLink>(new speechtest::FakeSpeechLink);
    AppFunctionality speech(quor::MakeIntfPtr<IRariDidCoreLink>(link));
    speech.SetProgramDirectory(L"\\Qelmo\\");
    struct Voice {
        int languageId;
        int language;
        const char* name;
    };
    for (const Voice& voice : {Voice{1, kEnglish, "english"}, Voice{2, kGerman, "german"}}) {
        SCOPED_TRACE(voice.name);
        const std::string built =
            std::string(testsupport::BuildFolder()) + "/voice/sound/" + voice.name + "_sound.sfs";
        if (!std::filesystem::exists(built)) GTEST_SKIP() << "no Ogg archive (a wave build?)";
        const std::string bytes = demodata::ReadBytes(built);
        const std::wstring archive = L"\\Qelmo\\sound\\" + platform::Utf8ToWide(voice.name) + L"_sound.sfs";
        root_.WriteFile(archive, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        SfsArchiveMount mount(archive.c_str());
        std::vector<std::string> names;
        ASSERT_TRUE(SFS_GetFileNames(archive.c_str(), names));
        const std::set<std::string> entries(names.begin(), names.end());

        speech.SelectVoice(voice.languageId, -1);
        speech.SetAltArchive(1);
        link->player.phrases.clear();
        for (const std::wstring& text : Drive(route, voice.language)) speech.Speak(text.c_str(), false, false, false);
        ASSERT_EQ(link->player.phrases.size(), Expected(voice.language).spoken.size());
        for (const std::wstring& phrase : link->player.phrases) {
            EXPECT_EQ(phrase.rfind(L"[Beep]", 0), 0u) << Narrow(phrase);
            for (const std::wstring& file : PhraseFileNames(phrase, L".ogg")) {
                EXPECT_TRUE(entries.count(platform::WideToUtf8(file))) << Narrow(file) << " in " << Narrow(phrase);
            }
        }
        EXPECT_NE(std::find(link->player.calls.begin(), link->player.calls.end(),
                            L"open \\Qelmo\\sound|" + platform::Utf8ToWide(voice.name)),
                  link->player.calls.end());
        link->player.calls.clear();
    }
}

}  // namespace
