/*
 * Turns one source line into a sound file. RecordLine takes the sound from a generated tone, a run
 * of zero samples or Speak, which runs the speech program, checks its wave file and passes the
 * samples through ShapeSpeech. Each way gives the bytes of a wave file, which are written as they
 * are or go to the encoder through a temporary file. Both programs run through RunProgram, and a
 * nonzero status becomes an error with the source line and the command.
 */
#include "tools/voices/VoiceRecorder.h"

#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/audio/WaveImage.h"
#include "tests/support/writers/WaveImageWriter.h"
#include "tools/demodata/SourceText.h"
#include "tools/guic/ToneWriter.h"

namespace voicetool {
namespace {

// Below this a sample counts as silence (about -50 dBFS).
constexpr int kSilence = 100;
// -3 dBFS of 16-bit full scale.
constexpr double kPeak = 32767.0 * 0.70794578;
constexpr int32_t kBeepHertz = 1000;
constexpr int32_t kBeepMillis = 120;
constexpr const char* kOggQuality = "3";

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test has to come first: for a string shorter than the tail the subtraction would
    // wrap around.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<uint8_t> WaveFile(const std::vector<int16_t>& samples) {
    testsupport::WaveFormatFields format;
    format.rate = kSampleRate;
    return testsupport::WaveImageWriter::Simple(format, testsupport::WaveImageWriter::Pcm16(samples));
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    demodata::WriteAtomically(path, std::string(bytes.begin(), bytes.end()));
}

// The shaped speech of a line through espeak-ng.
std::vector<uint8_t> Speak(const VoiceSource& source, const VoiceLine& line, const std::string& voice,
                           const std::string& scratch, const RecordingTools& tools) {
    const std::vector<std::string> command{tools.espeak, "-v", voice, "-w", scratch, line.text};
    const int status = RunProgram(command);
    if (status != 0) {
        // A failed run may still have left a scratch file; remove does nothing when there is none.
        std::filesystem::remove(scratch);
        throw demodata::SourceError(source.file, line.line, line.name + ": failed with exit status " +
                                                                std::to_string(status) + ": " + CommandText(command));
    }
    std::string bytes;
    try {
        bytes = demodata::ReadBytes(scratch);
    } catch (const std::exception&) {
        throw demodata::SourceError(source.file, line.line, line.name + ": no sound file from " + CommandText(command));
    }
    std::filesystem::remove(scratch);
    platform::WaveImage image;
    // Nothing below resamples or mixes channels, and WaveFile labels the samples with kSampleRate,
    // so another format would come out at the wrong speed or garbled.
    if (!platform::ReadWaveImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image) ||
        image.format.channels != 1 || image.format.bitsPerSample != 16 || image.format.samplesPerSec != kSampleRate) {
        throw demodata::SourceError(source.file, line.line,
                                    line.name + ": not 16-bit mono 22050 Hz wave from " + CommandText(command));
    }
    std::vector<int16_t> samples(image.sampleBytes / 2);
    std::memcpy(samples.data(), image.samples, samples.size() * 2);
    std::vector<int16_t> shaped = ShapeSpeech(samples);
    if (shaped.empty()) {
        throw demodata::SourceError(source.file, line.line, line.name + ": the text speaks as silence");
    }
    return WaveFile(shaped);
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // execvp wants char* pointers closed by a null pointer. They point into the strings of argv,
    // which must stay unchanged until the program has started.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Empties the stdio buffers so that earlier output appears before that of the program.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return 127;
    if (child == 0) {
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit ends the child without running the exit handlers
        // it shares with the parent.
        _exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means waiting again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return 127;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A program ended by a signal has no exit status. It gets 128 plus the signal number, as in
    // shells: signal 9 gives 137, which callers see as a failure.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

std::string CommandText(const std::vector<std::string>& argv) {
    std::string text;
    for (const std::string& a : argv) {
        if (!text.empty()) text += ' ';
        const bool quote = a.empty() || a.find_first_of(" \t\"'") != std::string::npos;
        text += quote ? "\"" + a + "\"" : a;
    }
    return text;
}

std::vector<int16_t> ShapeSpeech(const std::vector<int16_t>& samples) {
    auto loud = [](int16_t s) { return std::abs(static_cast<int>(s)) > kSilence; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) return {};
    // base() of the reverse iterator is one past the last loud sample, so first to last is the
    // trimmed range. Quiet samples between loud ones stay. For 0, 50, 200, -400, 30 the range is
    // 200, -400; the peak is 400, the gain about 57.99, and the result 11599, -23197.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    int peak = 0;
    for (auto it = first; it != last; ++it) peak = std::max(peak, std::abs(static_cast<int>(*it)));
    // The range holds a loud sample, so peak is at least 101 and the division is defined. A peak
    // above kPeak gives a gain below 1 and makes the speech quieter.
    const double gain = kPeak / peak;
    std::vector<int16_t> out;
    out.reserve(static_cast<size_t>(last - first));
    for (auto it = first; it != last; ++it) {
        out.push_back(static_cast<int16_t>(std::clamp<long>(std::lround(*it * gain), -32768, 32767)));
    }
    return out;
}

uint32_t OggSerial(const std::string& name) {
    // oggenc reads the number as a signed int.
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()))) &
           0x7fffffffu;
}

void RecordLine(const VoiceSource& source, const VoiceLine& line, const std::string& espeakVoice,
                const std::string& out, const RecordingTools& tools) {
    const bool ogg = EndsWith(out, ".ogg");
    if (!ogg && !EndsWith(out, ".wav")) {
        throw demodata::SourceError(source.file, line.line, line.name + ": the recording is \".ogg\" or \".wav\": " + out);
    }
    // Removes an earlier recording before any work, so that a later failure cannot leave it behind
    // as if it were current. The extension is checked before this, so a wrong one deletes nothing.
    std::filesystem::remove(out);
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    std::vector<uint8_t> wave;
    if (line.name == kBeepName) {
        wave = guic::WriteTone(kBeepHertz, kBeepMillis);
    } else if (line.name == kEndName) {
        // 22050 * 50 / 1000 gives 1102 samples in integer arithmetic. They bypass ShapeSpeech,
        // which would return nothing for pure silence.
        wave = WaveFile(std::vector<int16_t>(kSampleRate * kEndMillis / 1000, 0));
    } else {
        wave = Speak(source, line, espeakVoice, out + ".espeak.wav", tools);
    }
    if (!ogg) {
        WriteBytes(out, wave);
        return;
    }
    const std::string input = out + ".in.wav";
    // The encoder writes beside the target, and the rename at the end puts only a finished file at
    // out. The temporary names derive from out, so recordings with different targets do not share
    // them.
    const std::string part = out + ".part";
    WriteBytes(input, wave);
    const std::vector<std::string> command{tools.oggenc, "-Q", "--serial", std::to_string(OggSerial(line.name)), "-q",
                                           kOggQuality, "-o", part, input};
    const int status = RunProgram(command);
    std::filesystem::remove(input);
    if (status != 0) {
        std::filesystem::remove(part);
        throw demodata::SourceError(source.file, line.line, line.name + ": failed with exit status " +
                                                                std::to_string(status) + ": " + CommandText(command));
    }
    std::filesystem::rename(part, out);
}

}  // namespace voicetool
