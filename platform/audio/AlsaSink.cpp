#include "platform/audio/AlsaSink.h"

#include <alsa/asoundlib.h>

#include <cstdarg>

#include "platform/audio/MixerVoice.h"

namespace platform {

namespace {
constexpr unsigned kLatencyUs = 100000;

// ALSA prints its own diagnostics to stderr; ours say what matters in one line.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_t* Pcm(void* p) { return static_cast<snd_pcm_t*>(p); }
}  // namespace

AlsaSink::~AlsaSink() {
    if (pcm_) {
        snd_pcm_drain(Pcm(pcm_));
        snd_pcm_close(Pcm(pcm_));
    }
}

bool AlsaSink::Open(const std::string& device) {
    snd_lib_error_set_handler(&QuietAlsa);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 2, kMixRate, 1,
                           kLatencyUs) < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    pcm_ = pcm;
    return true;
}

void AlsaSink::Write(const int16_t* frames, size_t frameCount) {
    if (!pcm_) return;
    while (frameCount > 0) {
        snd_pcm_sframes_t n = snd_pcm_writei(Pcm(pcm_), frames, frameCount);
        if (n < 0) {
            // Underruns happen whenever nothing played for a while; recover and go on.
            if (snd_pcm_recover(Pcm(pcm_), static_cast<int>(n), 1) < 0) return;
            continue;
        }
        frames += 2 * n;
        frameCount -= static_cast<size_t>(n);
    }
}

}  // namespace platform
