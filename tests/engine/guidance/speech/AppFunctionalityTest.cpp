/*
 * Drives the speech output against a fake core link and checks what reaches the audio player, the
 * onboard server and the listeners. The tests call the setters and Speak, then compare the texts
 * and parameters the fakes recorded. Nearly all of them open a voice first, because without one
 * the speech output stays silent and reports no volume. Flags on the link take single components
 * away or close the core in the middle of a test. Two tests add a second thread, to check that
 * dropping the object waits for a running notification and that handing over parameters does not
 * hold up speech.
 */
#include "engine/guidance/speech/AppFunctionality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/process/ProgramPath.h"
#include "tests/engine/guidance/speech/SpeechFakes.h"
#include "tests/support/RealWait.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/gui/DebugTraceCapture.h"

namespace {

using speechtest::FakeSpeechLink;
using Calls = std::vector<std::wstring>;

class AppFunctionalityTest : public ::testing::Test {
protected:
    AppFunctionalityTest()
        : keeper_(new FakeSpeechLink), link_(*keeper_.Get()), player_(link_.player), server_(link_.server) {
        app_ = std::make_unique<AppFunctionality>(quor::MakeIntfPtr<IRariDidCoreLink>(keeper_));
        // The expected voice paths start with this directory, followed by its sound folder.
        app_->SetProgramDirectory(L"\\Qelmo\\");
        (void)app_->GetVolumeListeners().Add(MakeListenerDelegate<int>(&heardVolumes_, [this](int volume) {
            heardVolumes_.push_back(volume);
        }));
    }
    // The listener added in the constructor writes to heardVolumes_, which is declared after app_
    // and would be destroyed before it. Dropping app_ here ends its use while the vector and the
    // fakes still exist.
    ~AppFunctionalityTest() override { app_.reset(); }

    // A voice that opened, with nothing recorded yet.
    void OpenVoice(int languageId = 21) {
        app_->SelectVoice(languageId, -1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(player_.open);
        Forget();
    }
    // Clears the recordings but no state: the player's volume and open flag stay as they are. The
    // count of name reloads is not reset either, so tests expect it to grow across calls.
    void Forget() {
        player_.calls.clear();
        player_.phrases.clear();
        player_.volumes.clear();
        heardVolumes_.clear();
        server_.receivedParams.clear();
        server_.tmcLanguagesSet.clear();
        link_.traffic.languageChanges = 0;
    }
    // Reads the id that stands for the voice after the choice between language and variant. With a
    // variant of -1 it is the language id.
    int EffectiveId() {
        VoiceInfo voice;
        app_->GetVoice(voice);
        return voice.variantId;
    }

    TempDeviceRoot root_;
    SfsModuleInit sfs_;
    // Has to be declared before link_, player_ and server_, since members are initialised in
    // declaration order and these references are taken from the object it holds.
    quor::RefCntPtr<FakeSpeechLink> keeper_;
    FakeSpeechLink& link_;
    speechtest::FakeAudioPlayer& player_;
    speechtest::FakeOnboardServer& server_;
    std::unique_ptr<AppFunctionality> app_;
    std::vector<int> heardVolumes_;
};

// ---- Speaking ----

TEST_F(AppFunctionalityTest, SpokenTextsAreFramedWithTheBeepOnlyInTheAlternativeArchive) {
    OpenVoice();
    app_->Speak(L"[Attention]", false, false, false);
    app_->SetAltArchive(1);
    app_->Speak(L"[Attention]", false, false, false);
    // The third argument leaves the beep out although the alternative archive is on.
    app_->Speak(L"[Attention]", false, true, false);
    app_->Speak(L"[In][300m][TurnLeft]", false, false, false);
    EXPECT_EQ(player_.phrases, (Calls{L"[Attention][EOF]", L"[Beep][Attention][EOF]", L"[Attention][EOF]",
                                      L"[Beep][In][300m][TurnLeft][EOF]"}));
}

TEST_F(AppFunctionalityTest, AReplacementTextIsSpokenInPlaceOfEveryText) {
    OpenVoice();
    app_->SetAltArchive(1);
    // The replacement is sent without the beep even in the alternative archive, and event sounds
    // are replaced too. The beep is back with the first ordinary text.
    app_->SetReplacementText(L"[Test]");
    app_->Speak(L"[In][300m][TurnLeft]", false, false, false);
    app_->PlayEventSound(AppFunctionality::kSoundSpeedCamera);
    app_->SetReplacementText(L"");
    app_->Speak(L"[TurnLeft]", false, false, false);
    EXPECT_EQ(player_.phrases, (Calls{L"[Test][EOF]", L"[Test][EOF]", L"[Beep][TurnLeft][EOF]"}));
}

TEST_F(AppFunctionalityTest, StopFirstStopsBeforeQueuingAndTheTextIsTraced) {
    OpenVoice();
    testsupport::DebugTraceCapture trace;
    app_->Speak(L"[TurnLeft]", true, false, false);
    // A null text returns before anything happens: it neither stops the player, although stopping
    // first is asked for, nor leaves a trace.
    app_->Speak(nullptr, true, false, false);
    EXPECT_EQ(player_.calls, (Calls{L"stop", L"phrases [TurnLeft][EOF]"}));
    // The capture holds the format string as passed, not the text filled into it.
    EXPECT_EQ(trace.Lines(), (Calls{L"***Speak: %ls\n"}));
}

TEST_F(AppFunctionalityTest, EventSoundsSpeakTheirTextsStoppingFirstExceptForAttention) {
    OpenVoice();
    app_->SetAltArchive(1);
    // Type 2 is the one sound that queues behind running speech instead of stopping it. The
    // numbers 6 and -1 lie outside the known sounds and must not even cause a stop.
    const std::vector<std::tuple<int, Calls>> cases = {
        {0, {L"stop", L"phrases [Beep][lauter][EOF]"}},
        {1, {L"stop", L"phrases [Beep][leiser][EOF]"}},
        {2, {L"phrases [Beep][Attention][EOF]"}},
        {3, {L"stop", L"phrases [Beep][TMCOnRoute][EOF]"}},
        {4, {L"stop", L"phrases [Beep][TrafficJamCollideWithRoute][EOF]"}},
        {5, {L"stop", L"phrases [Beep][Attention][Radar][EOF]"}},
        {6, {}},
        {-1, {}},
    };
    for (const auto& [type, calls] : cases) {
        player_.calls.clear();
        app_->PlayEventSound(type);
        EXPECT_EQ(player_.calls, calls) << type;
    }
}

TEST_F(AppFunctionalityTest, SoundFilesFollowTheBeepAndTakeTheArchiveFormWithASecondText) {
    OpenVoice();
    EXPECT_TRUE(app_->PlaySoundFile(L"\\Sounds\\a.wav", nullptr));
    app_->SetAltArchive(1);
    // With a second text the first names an archive and the second the entry in it. The beep
    // cannot be put inside a sound file, so it goes ahead as a phrase of its own.
    EXPECT_TRUE(app_->PlaySoundFile(L"\\Sounds\\b.ogg", L"entry.ogg"));
    // A null path is refused before the beep, which is why the list of calls holds a single beep.
    EXPECT_FALSE(app_->PlaySoundFile(nullptr, nullptr));
    EXPECT_EQ(player_.calls, (Calls{L"file \\Sounds\\a.wav", L"phrases [Beep][EOF]",
                                    L"archive \\Sounds\\b.ogg|entry.ogg"}));
}

// ---- Volume and mute ----

TEST_F(AppFunctionalityTest, VolumeZeroMutesAndSilencesAllButForcedSpeech) {
    OpenVoice();
    app_->SetVolume(0);
    EXPECT_EQ(app_->IsMute(), 1);
    EXPECT_EQ(player_.volume, 0);
    app_->Speak(L"[TurnLeft]", false, false, false);
    app_->PlayEventSound(AppFunctionality::kSoundAttention);
    EXPECT_FALSE(app_->PlaySoundFile(L"\\a.wav", nullptr));
    EXPECT_TRUE(player_.phrases.empty());
    // The last argument forces the text through the mute.
    app_->Speak(L"[Forced]", false, false, true);
    EXPECT_EQ(player_.phrases, (Calls{L"[Forced][EOF]"}));

    // Any volume above zero lifts the mute again. The 150 is limited to 100 before it is stored,
    // sent to the player and told to the listeners.
    app_->SetVolume(150);
    EXPECT_EQ(app_->IsMute(), 0);
    EXPECT_EQ(player_.volume, 100);
    EXPECT_EQ(app_->GetVolume(), 100);
    EXPECT_EQ(heardVolumes_, (std::vector<int>{0, 100}));
}

TEST_F(AppFunctionalityTest, MuteNotifiesOnlyChangesWithZeroOrTheVolume) {
    OpenVoice();
    app_->SetVolume(40);
    // Setting the volume to 40 has already notified once, and only the mute changes are to be
    // counted.
    heardVolumes_.clear();
    app_->SetMute(1);
    // Repeating the same state does nothing: one stop is recorded and one notification is heard
    // for each real change.
    app_->SetMute(1);
    EXPECT_EQ(player_.calls, (Calls{L"stop"}));
    app_->SetMute(0);
    app_->SetMute(0);
    EXPECT_EQ(heardVolumes_, (std::vector<int>{0, 40}));
    EXPECT_EQ(app_->IsMute(), 0);
}

TEST_F(AppFunctionalityTest, AutomaticVolumeAddsTheStepOfTheSpeedToTheBaseVolume) {
    OpenVoice();
    CAutoVolumeTable table;
    // Each item reads as speed-volume, and the first one whose speed is at or below the current
    // speed wins.
    table.SetSteps(L"120-30,80-20,50-10,0-0");
    app_->SetAutoVolumeTable(table);
    app_->SetAutoVolume(1);
    app_->SetVolume(60);
    // At speed 100 the item 80-20 matches, so 60 + 20 gives 80. At 130 the item 120-30 matches,
    // and 90 + 30 = 120 is limited to 100.
    const std::vector<std::tuple<int, int, int, int>> cases = {
        // state, speed, base volume, player volume after Speak
        {2, 100, 60, 80},
        {2, 130, 90, 100},  // clamped
        {2, 30, 60, 60},
        {2, -5, 60, 60},  // no step matches
        {1, 130, 60, 60},  // a speed without a fix does not count
    };
    for (const auto& [state, speed, base, expected] : cases) {
        app_->SetVolume(base);
        link_.gps.position = quor::RefCntPtr<speechtest::FakePosition>(new speechtest::FakePosition(state, speed));
        app_->Speak(L"[TurnLeft]", false, false, false);
        EXPECT_EQ(player_.volume, expected) << state << " " << speed;
        // The reported volume stays the base. If the raised value were reported, a caller that
        // stores and restores it would shift the volume.
        EXPECT_EQ(app_->GetVolume(), base);
    }
    // Without a GPS manager there is no speed, so the base volume is used unchanged.
    link_.withGps = false;
    app_->SetVolume(50);
    app_->Speak(L"[TurnLeft]", false, false, false);
    EXPECT_EQ(player_.volume, 50);
}

TEST_F(AppFunctionalityTest, AutomaticVolumeSwitchedOnAfterTheVolumeKeepsThePlayersVolumeAsBase) {
    OpenVoice();
    CAutoVolumeTable table;
    table.SetSteps(L"80-20");
    app_->SetAutoVolumeTable(table);
    app_->SetVolume(50);
    // The mode is switched on after the volume was set, so the base has to come from the volume
    // the player already has.
    app_->SetAutoVolume(1);
    link_.gps.position = quor::RefCntPtr<speechtest::FakePosition>(new speechtest::FakePosition(2, 100));
    // One announcement cannot show a drifting base. Adding the step to the raised volume each time
    // would give 70, 90 and then 100, where 50 + 20 = 70 is expected every time.
    for (int announcement = 0; announcement < 3; ++announcement) {
        app_->Speak(L"[TurnLeft]", false, false, false);
        EXPECT_EQ(player_.volume, 70) << announcement;
    }
    EXPECT_EQ(app_->GetVolume(), 50);
}

TEST_F(AppFunctionalityTest, VolumeModeGoesToThePlayerOnlyWithAVoice) {
    OpenVoice();
    EXPECT_TRUE(app_->SetVolumeMode(1));
    EXPECT_EQ(app_->GetVolumeMode(), 1);
    // The next selection closes the player and fails to open it, which leaves the speech output
    // without a voice.
    player_.opens = false;
    app_->SelectVoice(3, -1);
    EXPECT_FALSE(app_->SetVolumeMode(0));
    EXPECT_EQ(app_->GetVolumeMode(), 0);
    // The fake stores a mode even while closed, so the 1 that is left shows that the second call
    // never got to it.
    EXPECT_EQ(player_.volumeMode, 1);
}

// ---- Voices ----

TEST_F(AppFunctionalityTest, ALanguageIdChoosesTheVoiceFileAndTheAdviceLanguage) {
    // Each row is language id, voice file and advice language. The ids 99 and -1 have no voice of
    // their own and fall back to German with index 0.
    const std::vector<std::tuple<int, const wchar_t*, int>> cases = {
        {21, L"usenglish", 8}, {2, L"german", 0}, {99, L"german", 0}, {4, L"spanish", 2},
        {65, L"brazilian", 20}, {67, L"canadianfr", 21}, {-1, L"german", 0},
    };
    for (const auto& [languageId, file, index] : cases) {
        Forget();
        app_->SelectVoice(languageId, -1);
        // The player is closed before each open, even for the first voice, so the open is the
        // second call.
        EXPECT_EQ(player_.calls.at(0), L"close") << languageId;
        EXPECT_EQ(player_.calls.at(1), std::wstring(L"open \\Qelmo\\sound|") + file) << languageId;
        EXPECT_EQ(app_->GetAdviceParams().languageCode, index) << languageId;
        ASSERT_FALSE(server_.receivedParams.empty());
        EXPECT_EQ(server_.receivedParams.back().languageCode, index);
        std::wstring name;
        // The lookup answers the same pair as the selection: the index as its result and the file
        // name through the reference.
        EXPECT_EQ(app_->VoiceLanguage(languageId, name), index);
        EXPECT_EQ(name, file);
    }
}

TEST_F(AppFunctionalityTest, TheVoiceFileComesFromTheFileNameElseTheNameAndLanguage) {
    VoiceInfo named;
    named.languageId = 3;
    named.name = L"x";
    app_->SetVoice(named);
    VoiceInfo withFile = named;
    withFile.fileName = L"MyVoice";
    app_->SetVoice(withFile);
    // Without a file name the voice file is built from name and language id, here x and 3 joined
    // by an underscore. A file name, once given, takes precedence over both.
    EXPECT_EQ(player_.calls.at(1), L"open \\Qelmo\\sound|x_3");
    EXPECT_EQ(player_.calls.back(), L"open \\Qelmo\\sound|MyVoice");
    VoiceInfo stored;
    app_->GetVoice(stored);
    EXPECT_EQ(stored.fileName, L"MyVoice");
    EXPECT_EQ(stored.name, L"x");
}

TEST_F(AppFunctionalityTest, AVoiceChangeIsToldOnceAndTheServerGetsTheEffectiveId) {
    app_->SelectVoice(21, -1);
    EXPECT_EQ(link_.traffic.languageChanges, 1);
    EXPECT_EQ(server_.tmcLanguagesSet, (std::vector<int>{21}));
    EXPECT_EQ(link_.Categories().nameReloads, 1);
    EXPECT_EQ(EffectiveId(), 21);

    Forget();
    // Selecting the same voice again still tells the server its language, but the traffic manager
    // is not notified and the category names are not reloaded.
    app_->SelectVoice(21, -1);  // the same voice again
    EXPECT_EQ(link_.traffic.languageChanges, 0);
    EXPECT_EQ(server_.tmcLanguagesSet, (std::vector<int>{21}));
    EXPECT_EQ(link_.Categories().nameReloads, 1);

    Forget();
    // The variant 67 becomes the id that the server gets and that counts as the voice, while the
    // language id asked for stays 3.
    app_->SelectVoice(3, 67);  // a variant stands for the voice
    EXPECT_EQ(EffectiveId(), 67);
    EXPECT_EQ(app_->GetVoiceLanguageId(), 3);
    EXPECT_EQ(server_.tmcLanguagesSet, (std::vector<int>{67}));
    EXPECT_EQ(link_.traffic.languageChanges, 1);
    EXPECT_EQ(link_.Categories().nameReloads, 2);
}

// These four ids all reach the server as 20, so its language cannot tell them apart. Unlike with
// other voices, the second round with the same id notifies again, and the voice keeps its own id.
TEST_F(AppFunctionalityTest, VoicesSharingTheGreekTrafficLanguageAlwaysCountAsChanged) {
    for (const int languageId : {12, 23, 24, 32}) {
        for (int round = 0; round < 2; ++round) {
            Forget();
            app_->SelectVoice(languageId, -1);
            EXPECT_EQ(server_.tmcLanguagesSet, (std::vector<int>{20})) << languageId;
            EXPECT_EQ(link_.traffic.languageChanges, 1) << languageId << " round " << round;
            EXPECT_EQ(EffectiveId(), languageId);
        }
    }
}

TEST_F(AppFunctionalityTest, OnCoreOpenedTakesTheServersLanguageAndHoldsOneDelegate) {
    // The server's language decides the first voice: 8 selects the Swedish file.
    server_.tmcLanguage = 8;
    app_->OnCoreOpened();
    EXPECT_EQ(player_.calls.back(), L"open \\Qelmo\\sound|swedish");
    EXPECT_EQ(app_->GetVoiceLanguageId(), 8);
    EXPECT_EQ(player_.GetPlaybackListeners().Count(), 1u);
    app_->SelectVoice(21, -1);
    app_->OnCoreOpened();
    // Opening the core a second time must not add a second delegate, or each player event would be
    // passed on twice.
    EXPECT_EQ(player_.GetPlaybackListeners().Count(), 1u);

    // A voice that fails to open drops the delegate; opening the core again restores one.
    player_.opens = false;
    app_->SelectVoice(3, -1);
    EXPECT_EQ(player_.GetPlaybackListeners().Count(), 0u);
    // The player still refuses to open at this point, so the delegate does not depend on a voice
    // having opened.
    app_->OnCoreOpened();
    EXPECT_EQ(player_.GetPlaybackListeners().Count(), 1u);

    app_.reset();
    EXPECT_EQ(player_.GetPlaybackListeners().Count(), 0u);
}

TEST_F(AppFunctionalityTest, PlayerEventsPassOnToThePlayerEventListeners) {
    OpenVoice();
    std::vector<bool> heard;
    (void)app_->GetPlayerEventListeners().Add(
        MakeListenerDelegate<bool>(&heard, [&heard](bool playing) { heard.push_back(playing); }));
    // The events are raised on the player's own listener list and have to come out of the speech
    // output's list, with the same values in the same order.
    player_.GetPlaybackListeners().Notify(true);
    player_.GetPlaybackListeners().Notify(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The player's thread may be inside the speech output's delegate when the speech output is
// dropped: the drop waits for that notification to end.
TEST_F(AppFunctionalityTest, DroppingItWaitsForThePlayersNotificationInProgress) {
    OpenVoice();
    // The capture has to run before the drop, because the listener below waits for the line that
    // the destructor traces.
    testsupport::DebugTraceCapture traces;
    std::atomic<bool> inside{false}, returned{false};
    (void)app_->GetPlayerEventListeners().Add(MakeListenerDelegate<bool>(&inside, [&](bool) {
        // Tells the main thread that the notification is running. Only then does it drop the
        // object, so the two are sure to overlap.
        inside = true;
        // Stay until the drop has begun.
        (void)testsupport::WaitReally([&traces] {
            const auto lines = traces.Lines();
            return std::find(lines.begin(), lines.end(), L"Destructor AppFunctionality\n") != lines.end();
        });
        // Set as the listener's last step. If the drop did not wait, it could come back while this
        // is still false.
        returned = true;
    }));
    std::thread playing([this] { player_.GetPlaybackListeners().Notify(true); });
    ASSERT_TRUE(testsupport::WaitReally([&inside] { return inside.load(); }));
    // Blocks until the listener has returned. The listener in turn goes on once the destructor has
    // traced its line, so that trace must come before the wait or both would stand still until the
    // listener's wait gives up.
    app_.reset();
    EXPECT_TRUE(returned);
    playing.join();
    EXPECT_EQ(player_.GetPlaybackListeners().Count(), 0u);
}

TEST_F(AppFunctionalityTest, AReopenedVoiceGetsTheLastVolume) {
    OpenVoice();
    app_->SetVolume(35);
    app_->SelectVoice(3, -1);
    EXPECT_EQ(player_.volume, 35);
    // The open stays the last entry although the volume is set after it, since the fake keeps
    // volumes in a list of their own.
    EXPECT_EQ(player_.calls.back(), L"open \\Qelmo\\sound|french");
}

// ---- Route type and units ----

TEST_F(AppFunctionalityTest, RouteTypeAndUnitsGiveTheProfileAndTheFootArchive) {
    // Route type 12 gives 4, type 9 gives 2 and type 1 gives 0, and units of 1 add one: type 12
    // with units 1 makes 5. Units of 2 count like 0. The foot archive goes with type 12 alone.
    const std::vector<std::tuple<int, int, int, int>> cases = {
        // units, route type, profile, foot archive
        {1, 12, 5, 1}, {0, 9, 2, 0}, {1, 9, 3, 0}, {0, 12, 4, 1}, {0, 1, 0, 0}, {1, 1, 1, 0}, {2, 12, 4, 1},
    };
    for (const auto& [units, routeType, profile, foot] : cases) {
        Forget();
        app_->SetImperialUnits(units);
        app_->SetRouteType(routeType);
        EXPECT_EQ(app_->GetAdviceParams().routeProfile, profile) << units << " " << routeType;
        EXPECT_EQ(app_->GetAdviceParams().foot, foot) << units << " " << routeType;
        EXPECT_EQ(app_->IsImperialUnits(), profile % 2 == 1);
        // Each of the two setters hands the parameters to the server once, even when its value has
        // not changed.
        ASSERT_EQ(server_.receivedParams.size(), 2u);
        EXPECT_EQ(server_.receivedParams.back().routeProfile, profile);
    }
    // A route type keeps the units it finds.
    app_->SetImperialUnits(1);
    // With units of 1 the profile goes to 5 here and to 3 with the next route type. The foot flag
    // must fall back to 0 as well.
    app_->SetRouteType(12);
    app_->SetRouteType(9);
    EXPECT_EQ(app_->GetAdviceParams().routeProfile, 3);
    EXPECT_EQ(app_->GetAdviceParams().foot, 0);
}

// The onboard server speaks its advices from its own thread under its own lock, and takes
// that lock to receive the parameters: the setters hand them over without holding the
// speech lock, so an advice spoken meanwhile goes through.
TEST_F(AppFunctionalityTest, AnAdviceSpokenWhileTheParametersAreHandedOverIsNotHeldUp) {
    using Setter = std::function<void(AppFunctionality&)>;
    const std::vector<std::pair<const char*, Setter>> setters = {
        {"route type", [](AppFunctionality& app) { app.SetRouteType(9); }},
        {"units", [](AppFunctionality& app) { app.SetImperialUnits(1); }},
        {"alternative archive", [](AppFunctionality& app) { app.SetAltArchive(0); }},
        {"voice", [](AppFunctionality& app) { app.SelectVoice(2, -1); }},
        {"core opened", [](AppFunctionality& app) { app.OnCoreOpened(); }},
    };
    for (const auto& [name, set] : setters) {
        Forget();
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
        bool spoken = false;
        std::thread speaker;
        // Runs in the middle of the setter's handover. It starts a speaker and waits for it, which
        // can succeed only if the setter does not hold the lock that Speak needs.
        server_.onAdviceParams = [&] {
            // A setter may hand over only once per round, because assigning to a std::thread that
            // is still joinable ends the program.
            speaker = std::thread([&] {
                app_->Speak(L"[TurnLeft]", false, true, false);
                std::lock_guard<std::mutex> guard(mutex);
                done = true;
                changed.notify_all();
            });
            std::unique_lock<std::mutex> lock(mutex);
            // The time limit turns a blocked speaker into a failed expectation instead of a
            // deadlock: the wait then gives back the predicate's value, false.
            spoken = changed.wait_for(lock, std::chrono::seconds(2), [&] { return done; });
        };
        set(*app_);
        // The callback refers to locals of this round and must be gone before they are.
        server_.onAdviceParams = nullptr;
        // Held up, the speaker goes on once the setter has let go.
        if (speaker.joinable()) speaker.join();
        // Also fails when a setter hands nothing over, since the callback then never sets the
        // flag.
        EXPECT_TRUE(spoken) << name;
    }
}

// ---- Folders, files and the address cache ----

TEST_F(AppFunctionalityTest, FoldersAndThePoiCategoryFile) {
    OpenVoice();
    // A new sound folder takes effect at once by reopening the current voice. Null goes back to
    // the sound folder below the program directory.
    app_->SetSoundDirectory(L"\\Voices");
    EXPECT_EQ(player_.calls.back(), L"open \\Voices|usenglish");
    app_->SetSoundDirectory(nullptr);
    EXPECT_EQ(player_.calls.back(), L"open \\Qelmo\\sound|usenglish");

    // Null stands for the file poi.cat in the program directory, while a path given is used as it
    // is.
    EXPECT_TRUE(app_->LoadPoiCategories(nullptr));
    EXPECT_TRUE(app_->LoadPoiCategories(L"\\Card\\poi_US.cat"));
    EXPECT_EQ(link_.Categories().loadedFiles, (Calls{L"\\Qelmo\\poi.cat", L"\\Card\\poi_US.cat"}));
    link_.withMap = false;
    EXPECT_FALSE(app_->LoadPoiCategories(nullptr));

    // The directory expected below is this path up to and including its last backslash.
    platform::SetProgramDevicePath(L"\\Storage Card\\Qelmo\\qelmo.exe");
    app_->SetProgramDirectory(L"");
    EXPECT_EQ(app_->GetProgramDirectory(), L"\\Storage Card\\Qelmo\\");
    platform::SetProgramDevicePath(L"");
    app_->SetProgramDirectory(L"\\Qelmo\\");
}

TEST_F(AppFunctionalityTest, ReleaseMapDataFlushesTheSearchCacheAndTheLinksCaches) {
    app_->ReleaseMapData();
    EXPECT_EQ(link_.addressDatabase->cacheResets, 1);
    EXPECT_EQ(link_.addressCacheReleases, 1);
    // Without a server there is no search cache to reset, but the link's own caches are still
    // released. With the core closed nothing is, so the count stays at 2.
    link_.withServer = false;
    app_->ReleaseMapData();
    EXPECT_EQ(link_.addressCacheReleases, 2);
    link_.open = false;
    app_->ReleaseMapData();
    EXPECT_EQ(link_.addressCacheReleases, 2);
}

// ---- Bad input ----

TEST_F(AppFunctionalityTest, WithTheCoreClosedNothingReachesPlayerOrServer) {
    OpenVoice();
    // The fake player still has its voice open, so the silence that follows comes from the closed
    // core alone, even for forced speech.
    link_.open = false;
    app_->Speak(L"[TurnLeft]", true, false, true);
    app_->PlayEventSound(AppFunctionality::kSoundLouder);
    app_->SetVolume(20);
    app_->SetMute(1);
    app_->StopSpeech();
    app_->SelectVoice(3, -1);
    app_->SetRouteType(12);
    EXPECT_FALSE(app_->PlaySoundFile(L"\\a.wav", nullptr));
    EXPECT_FALSE(app_->LoadPoiCategories(nullptr));
    EXPECT_FALSE(app_->SetVolumeMode(1));
    EXPECT_EQ(app_->GetVolumeMode(), 0);
    // -1 reports that no volume is available. The voice chosen before the core closed is kept, and
    // the later selection of 3 leaves no mark.
    EXPECT_EQ(app_->GetVolume(), -1);
    EXPECT_EQ(app_->IsMute(), 0);
    EXPECT_EQ(app_->GetVoiceLanguageId(), 21);
    EXPECT_TRUE(player_.calls.empty());
    EXPECT_TRUE(server_.receivedParams.empty());
    EXPECT_TRUE(server_.tmcLanguagesSet.empty());
    EXPECT_EQ(link_.traffic.languageChanges, 0);
    EXPECT_TRUE(heardVolumes_.empty());
}

TEST_F(AppFunctionalityTest, WithoutAPlayerOrAnOpenedVoiceItStaysSilentUntilAVoiceOpens) {
    link_.withPlayer = false;
    app_->SelectVoice(21, -1);
    // The player is available again, but no voice was opened in it, so the text is still dropped
    // and the volume is -1.
    link_.withPlayer = true;
    app_->Speak(L"[TurnLeft]", false, false, false);
    EXPECT_EQ(app_->GetVolume(), -1);

    player_.opens = false;
    app_->SelectVoice(3, -1);
    app_->Speak(L"[TurnLeft]", false, false, false);
    EXPECT_FALSE(app_->PlaySoundFile(L"\\a.wav", nullptr));
    app_->SetVolume(30);
    EXPECT_EQ(app_->GetVolume(), -1);
    EXPECT_TRUE(player_.phrases.empty());
    EXPECT_TRUE(player_.volumes.empty());

    player_.opens = true;
    app_->SelectVoice(21, -1);
    app_->Speak(L"[TurnLeft]", false, false, false);
    EXPECT_EQ(player_.phrases, (Calls{L"[TurnLeft][EOF]"}));
}

TEST_F(AppFunctionalityTest, MissingComponentsOfTheCoreAreSkipped) {
    link_.withGps = false;
    link_.withMap = false;
    link_.withTraffic = false;
    // Automatic volume needs the GPS manager, and its absence must not keep the text from being
    // spoken.
    app_->SetAutoVolume(1);
    app_->SelectVoice(21, -1);
    app_->Speak(L"[TurnLeft]", false, false, false);
    EXPECT_EQ(player_.phrases, (Calls{L"[TurnLeft][EOF]"}));
    // Without the map component the server is not told the voice either.
    EXPECT_TRUE(server_.tmcLanguagesSet.empty());

    link_.withCore = false;
    // The voice itself depends on the player, not on the core object, so it opens all the same.
    app_->SelectVoice(3, -1);
    EXPECT_EQ(player_.calls.back(), L"open \\Qelmo\\sound|french");
}

}  // namespace
