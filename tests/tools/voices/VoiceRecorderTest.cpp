/*
 * Records voice lines to files and packs them into an archive, checking the levels of the samples,
 * the serial numbers in the Ogg data, the errors of failing steps and the sameness of repeated
 * builds. Each line goes through RecordLine, and PackVoiceArchive then collects the recordings of
 * a source from one folder. Failures arrive as demodata::SourceError, whose message is compared in
 * full. The files lie in a temporary root belonging to the test. The test of two builds passes no
 * tools, so it runs the default speech and encoder programs.
 */
#include "tools/voices/VoiceRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/WaveImageWriter.h"
#include "tools/demodata/SourceText.h"
#include "tools/voices/VoiceArchive.h"

namespace voicetool {
namespace {

namespace fs = std::filesystem;

class VoiceRecorderTest : public ::testing::Test {
protected:
    std::string Folder(const std::string& name) const { return root_.LinuxPath(name); }
    // A folder that does not exist gives the same empty list as an empty one, so a check for no
    // files holds whether or not the recorder created the folder.
    std::vector<std::string> FilesIn(const std::string& folder) const {
        std::vector<std::string> files;
        if (!fs::exists(folder)) return files;
        for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path().filename().string());
        return files;
    }
    // The message of the SourceError a recording throws ("" when it does not fail).
    static std::string RecordError(const VoiceSource& source, const std::string& name, const std::string& out,
                                   const RecordingTools& tools) {
        try {
            // Find is dereferenced unchecked, so name must be a line of the source. Exceptions
            // other than SourceError pass through and fail the test.
            RecordLine(source, *source.Find(name), "de", out, tools);
        } catch (const demodata::SourceError& e) {
            return e.what();
        }
        return "";
    }

    TempDeviceRoot root_;
};

TEST_F(VoiceRecorderTest, SpeechLosesItsSilentEdgesAndPeaksAtMinusThreeDecibels) {
    EXPECT_TRUE(ShapeSpeech({}).empty());
    // Samples from -100 to 100 count as silence, both limits included; with nothing louder the
    // result is empty.
    EXPECT_TRUE(ShapeSpeech({0, 40, -100, 100, 0}).empty());
    // The loud span keeps its quiet samples inside; the peak of either sign lands at 23197.
    EXPECT_EQ(ShapeSpeech({0, 3, 1000, 20, -2000, 5, 0}), (std::vector<int16_t>{11599, 232, -23197}));
    // Loud speech is turned down by the same rule: 23197 / 30000 is about 0.773, which takes -101
    // to -78. At 101 that sample is just loud enough not to be trimmed.
    EXPECT_EQ(ShapeSpeech({30000, -101}), (std::vector<int16_t>{23197, -78}));
}

TEST_F(VoiceRecorderTest, SerialNumbersFollowTheNameAndFitAnInt) {
    EXPECT_EQ(OggSerial("turn_right"), OggSerial("turn_right"));
    EXPECT_NE(OggSerial("turn_right"), OggSerial("turn_left"));
    // The bound keeps the number within a positive 32-bit int, though the serial field of an Ogg
    // page would hold larger ones.
    for (const char* name : {"Beep", "EOF", "TrafficJamCollideWithRoute", "0"}) EXPECT_LT(OggSerial(name), 0x80000000u);
}

// A missing or failing program, or a line that speaks as silence, names the line and the
// command and leaves nothing at the target.
TEST_F(VoiceRecorderTest, FailedStepsNameTheLineAndLeaveNoRecording) {
    const std::string bin = Folder("bin");
    fs::create_directories(bin);
    const std::string silentWave = bin + "/silent.wav";
    // A constant 7 lies far below the silence limit of 100, so shaping trims all 2000 samples.
    const std::vector<uint8_t> silent =
        testsupport::WaveImageWriter::Simple({}, testsupport::WaveImageWriter::Pcm16(std::vector<int16_t>(2000, 7)));
    demodata::WriteAtomically(silentWave, std::string(silent.begin(), silent.end()));
    const std::string silentSpeaker = bin + "/silent-espeak";
    // The script takes the place of the speech program, which is called as -v de -w FILE TEXT, so
    // $4 is the wave file to write. The temporary stream closes at the end of the statement, which
    // completes the script before it is run.
    std::ofstream(silentSpeaker) << "#!/bin/sh\ncp \"" << silentWave << "\" \"$4\"\n";
    fs::permissions(silentSpeaker, fs::perms::owner_all);

    const VoiceSource source = ParseVoiceSource("german.txt", "# voice\n\njetzt\tjetzt\nBeep\t(tone)\nleer\t&#x1;\n");
    ASSERT_TRUE(source.errors.empty());
    const std::string out = Folder("rec") + "/X.ogg";
    struct Case {
        const char* what;
        const char* name;
        RecordingTools tools;
        std::string message;
    };
    // Each row stops at a different step. A program that cannot be found gives status 127, while
    // "false" runs and gives 1. Beep is a tone and reaches the encoder without speech, and leer is
    // spoken successfully but has no loud sample.
    const std::vector<Case> cases = {
        {"no espeak-ng", "jetzt", {"/nonexistent/espeak-ng", "oggenc"},
         "german.txt:3: jetzt: failed with exit status 127: /nonexistent/espeak-ng -v de -w " + out + ".espeak.wav jetzt"},
        {"oggenc fails", "Beep", {"espeak-ng", "false"},
         "german.txt:4: Beep: failed with exit status 1: false -Q --serial " + std::to_string(OggSerial("Beep")) +
             " -q 3 -o " + out + ".part " + out + ".in.wav"},
        {"silent speech", "leer", {silentSpeaker, "oggenc"}, "german.txt:5: leer: the text speaks as silence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An older recording is planted at the target, so the empty folder expected below means
        // that it was removed too, along with the working files beside it.
        demodata::WriteAtomically(out, "old");
        EXPECT_EQ(RecordError(source, c.name, out, c.tools), c.message);
        EXPECT_EQ(FilesIn(Folder("rec")), std::vector<std::string>{}) << "a partial recording is left";
    }
}

// Two builds from nothing give the same bytes: the tone, the silence and spoken lines of
// both voices, and the archive packed from them.
TEST_F(VoiceRecorderTest, TwoBuildsGiveIdenticalRecordingsAndArchives) {
    const VoiceSource source =
        ParseVoiceSource("english.txt", "turn_right\tturn right\nBeep\t(tone)\nEOF\t(silence)\nlauter\tlouder\n");
    std::vector<uint8_t> archives[2];
    // Each run has its own folder, so the second cannot pick up recordings of the first.
    for (int run = 0; run < 2; ++run) {
        const std::string folder = Folder("run" + std::to_string(run));
        for (const VoiceLine& line : source.lines) RecordLine(source, line, "en-gb", folder + "/" + line.name + ".ogg");
        PackVoiceArchive(source, folder, "ogg", folder + "/english_sound.sfs");
        const std::string bytes = demodata::ReadBytes(folder + "/english_sound.sfs");
        archives[run].assign(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(archives[0], archives[1]);
    const std::string ogg = demodata::ReadBytes(Folder("run0") + "/turn_right.ogg");
    // Bytes 14 to 17 are read below, so anything shorter has to stop the test here.
    ASSERT_GT(ogg.size(), 18u);
    EXPECT_EQ(ogg.substr(0, 4), "OggS");
    uint32_t serial = 0;
    // An Ogg page starts with "OggS" and holds its serial number at byte 14, lowest byte first.
    // The plain copy therefore gives the right value on a little-endian host.
    std::memcpy(&serial, ogg.data() + 14, 4);
    EXPECT_EQ(serial, OggSerial("turn_right"));

    // Wave recordings are the shaped PCM itself.
    RecordLine(source, *source.Find("EOF"), "en-gb", Folder("waves") + "/EOF.wav");
    // 44 bytes of header and 1102 samples of 2 bytes make 2248 bytes; at 22050 Hz that is a
    // silence of about 50 ms.
    EXPECT_EQ(demodata::ReadBytes(Folder("waves") + "/EOF.wav").size(), 44u + 2 * 1102);
}

TEST_F(VoiceRecorderTest, PackingNeedsEveryLinesRecording) {
    const VoiceSource source = ParseVoiceSource("english.txt", "a\tx\nb\ty\n");
    // Four bytes are no playable recording, but the test needs just the presence of a.ogg, so that
    // b is the first line found missing.
    demodata::WriteAtomically(Folder("rec") + "/a.ogg", "OggS");
    const std::string archive = Folder("out") + "/english_sound.sfs";
    try {
        PackVoiceArchive(source, Folder("rec"), "ogg", archive);
        // Without this the test would pass if packing threw nothing at all.
        ADD_FAILURE() << "packed without b.ogg";
    } catch (const demodata::SourceError& e) {
        EXPECT_EQ(std::string(e.what()), "english.txt:2: b: no recording " + Folder("rec") + "/b.ogg");
    }
    EXPECT_FALSE(fs::exists(archive));
}

}  // namespace
}  // namespace voicetool
