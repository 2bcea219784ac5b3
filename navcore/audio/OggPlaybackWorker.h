#pragma once
// Turns Ogg Vorbis sounds into wave output. The audio player's thread hands over a sound
// chunk by chunk; each chunk is decoded there into one of two PCM buffers, and the
// worker's own output thread writes the buffers to wave-output device 0, so the next
// chunk is decoded while the last one plays. The output thread is driven by thread
// messages.
#include <atomic>
#include <cstdint>
#include <memory>

#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/audio/WaveFormat.h"
#include "platform/audio/WaveHeader.h"
#include "platform/audio/WaveOut.h"
#include "platform/threads/Sync.h"

class OggStreamDecoder;

class OggPlaybackWorker {
public:
    static constexpr uint32_t kPcmBufferSize = 245760;
    // Decoding stops this far before the end, so one full decoder read always fits.
    static constexpr uint32_t kDecodeStep = 4096;
    static constexpr uint32_t kMsgOpenDevice = 1125;
    static constexpr uint32_t kMsgWriteBuffer = 1126;
    static constexpr uint32_t kMsgFinish = 1127;
    static constexpr uint32_t kMsgQuit = 1128;
    static constexpr uint32_t kBufferHandOverMs = 20000;
    static constexpr uint32_t kHeaderDoneWaitMs = 10000;
    static constexpr uint32_t kEndWaitStepMs = 300;
    static constexpr int kEndWaitSteps = 11;
    static constexpr const wchar_t* kDoneEventName = L"WF6_OGGPLAYING_DONE_EVENT";

    // Starts the output thread.
    OggPlaybackWorker();
    // Quits and joins the output thread (closing the device if a sound was left open).
    ~OggPlaybackWorker();
    OggPlaybackWorker(const OggPlaybackWorker&) = delete;
    OggPlaybackWorker& operator=(const OggPlaybackWorker&) = delete;

    // Ends the previous sound and opens the stream on the first `available` bytes of a
    // file of `totalSize` bytes; volume 0 leaves the device's volume. A stream that does
    // not open plays nothing. Always true.
    bool Begin(const uint8_t* data, uint32_t available, uint32_t totalSize, uint32_t volume);
    // Decodes one chunk and hands the PCM to the output thread; the first chunk is the one
    // given to Begin. Always 0.
    int Feed(const uint8_t* data, uint32_t length);
    // Ends the current sound: the output thread closes the device after its last buffer.
    void Finish();
    // Until the output reports its end: the sound's estimated duration, then up to 11
    // times 300 ms more. Always true.
    bool WaitForEnd();

    // 0 while buffer A is the current one, 1 for buffer B.
    int CurrentBuffer() const { return current_; }
    int32_t DurationMs() const { return durationMs_; }
    const platform::WaveFormat& Format() const { return format_; }
    // The output thread's id while it runs its message loop, else 0.
    uint32_t OutputThreadId() const { return threadId_.load(); }

private:
    struct PcmBuffer {
        std::unique_ptr<uint8_t[]> data;
        uint32_t length = 0;
    };

    bool Post(uint32_t message, uintptr_t parameter);
    // Decodes from the source into the current buffer until it is full or the chunk is
    // used up. False on a decoding error; `more` says the chunk holds more than fitted.
    bool DecodeIntoNextBuffer(bool& more);

    // Output thread.
    static uint32_t OutputThread(void* self);
    void OpenDevice();
    void WriteBuffer(int index);
    void FinishOutput();
    void WaitHeaderDone(platform::WaveHeader& header);

    PcmBuffer pcm_[2];
    int current_ = 0;
    CThread thread_;
    RecursiveLock lock_;
    platform::Event bufferAccepted_{false, false};
    platform::Event threadReady_{true, false};
    platform::Event playbackFinished_{false, false};
    uint32_t volume_ = 0xFFFFFFFFu;
    std::unique_ptr<OggStreamDecoder> decoder_;
    int32_t durationMs_ = 0;
    platform::WaveFormat format_;
    platform::HWaveOut waveOut_ = nullptr;
    std::shared_ptr<platform::Event> doneEvent_;
    bool opened_ = false;         // output thread only
    int32_t writeCount_ = -1;     // output thread only
    bool soundBegun_ = false;     // playback thread: a Begin that no Finish ended yet
    platform::WaveHeader headers_[2];
    std::atomic<uint32_t> threadId_{0};
};
