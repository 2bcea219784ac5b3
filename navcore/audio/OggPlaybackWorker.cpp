/*
 * Plays a sound through two alternating PCM buffers, with decoding on the caller's thread and the
 * wave device driven by an output thread. Begin opens the stream and posts an open message, Feed
 * decodes a chunk and posts buffer indexes, and Finish posts the close, so the device calls follow
 * the order of the posts. After each post Feed waits for bufferAccepted_, which is set after the
 * wait for the other buffer, the next one to be filled. WaitForEnd belongs after Finish, whose
 * message leads to playbackFinished_ being set.
 */
#include "navcore/audio/OggPlaybackWorker.h"

#include <cstring>

#include "navcore/audio/OggStreamDecoder.h"
#include "navcore/audio/ThreadMessagePost.h"
#include "platform/threads/Thread.h"
#include "platform/windows/Window.h"

namespace {
// 245760 - 4096 = 241664. The last read starts at 241663 at the latest and so ends at 245759 at
// most, inside the buffer.
constexpr uint32_t kDecodeLimit = OggPlaybackWorker::kPcmBufferSize - OggPlaybackWorker::kDecodeStep;
constexpr uint16_t kPcmBits = 16;
}  // namespace

OggPlaybackWorker::OggPlaybackWorker()
    : decoder_(std::make_unique<OggStreamDecoder>()),
      doneEvent_(platform::CreateNamedEvent(kDoneEventName, false, false)) {
    for (PcmBuffer& buffer : pcm_) {
        buffer.data = std::make_unique<uint8_t[]>(kPcmBufferSize);  // zero-filled
    }
    for (platform::WaveHeader& header : headers_) header.loops = 1;
    (void)thread_.Start(&OutputThread, this);
}

OggPlaybackWorker::~OggPlaybackWorker() {
    // Quit queues behind messages already posted, so those are handled first. The join has to come
    // before the members go, because the output thread uses the buffers, headers and events.
    if (thread_.IsRunning()) (void)Post(kMsgQuit, 0);
    thread_.Join();
    decoder_->Clear();
}

bool OggPlaybackWorker::Post(uint32_t message, uintptr_t parameter) {
    const uint32_t id = thread_.GetThreadId();
    return PostWithRetry([&] { return platform::PostThreadMessage(id, message, parameter, 0); }, threadReady_);
}

bool OggPlaybackWorker::Begin(const uint8_t* data, uint32_t available, uint32_t totalSize, uint32_t volume) {
    // Posts the close of the sound before ahead of this sound's open message.
    Finish();
    int channels = 0;
    long rate = 0;
    int32_t duration = 0;
    // If the stream does not open, channels, rate and duration stay 0, and Feed returns at once
    // because the decoder is not open.
    if (decoder_->Open(data, available)) {
        channels = decoder_->Channels();
        rate = decoder_->Rate();
        duration = static_cast<int32_t>(OggDurationMs(totalSize, decoder_->NominalBitrate()));
    }
    {
        // The output thread may still be opening the device for the sound before.
        RecursiveLockGuard guard(lock_);
        format_ = platform::WaveFormat{};
        format_.formatTag = platform::kWaveFormatPcm;
        format_.channels = static_cast<uint16_t>(channels);
        format_.samplesPerSec = static_cast<uint32_t>(rate);
        // Two bytes per sample: 22050 Hz stereo gives 22050 * 2 * 2 = 88200 bytes per second and a
        // block of 4 bytes.
        format_.avgBytesPerSec = static_cast<uint32_t>(rate) * static_cast<uint32_t>(channels) * 2;
        format_.blockAlign = static_cast<uint16_t>(channels * 2);
        format_.bitsPerSample = kPcmBits;
        volume_ = volume;
    }
    durationMs_ = duration;
    soundBegun_ = true;
    (void)Post(kMsgOpenDevice, 0);
    return true;
}

bool OggPlaybackWorker::DecodeIntoNextBuffer(bool& more) {
    // Switches to the buffer not used last. As current_ starts at 0, the first buffer ever filled
    // is number 1.
    current_ ^= 1;
    PcmBuffer& buffer = pcm_[current_];
    // Needs the old length, so it runs before the reset below; bytes past that length are still
    // zero from earlier.
    std::memset(buffer.data.get(), 0, buffer.length);
    buffer.length = 0;
    more = false;
    while (buffer.length < kDecodeLimit) {
        const long got = decoder_->Read(buffer.data.get() + buffer.length, static_cast<int>(kDecodeStep));
        if (got < 0) return false;
        if (got == 0) return true;
        buffer.length += static_cast<uint32_t>(got);
    }
    // Reached when the buffer is full, not when the chunk is known to hold more; only another read
    // can tell.
    more = true;
    return true;
}

int OggPlaybackWorker::Feed(const uint8_t* data, uint32_t length) {
    if (!decoder_->IsOpen()) return 0;
    decoder_->Point(data, length);
    // A chunk whose sound does not fit one buffer goes on into the other one: what the
    // decoder has not taken from the chunk yet would be lost with the next chunk.
    bool more = true;
    while (more) {
        if (!DecodeIntoNextBuffer(more)) break;
        // The index travels in the message, since current_ changes with the next round of this
        // loop.
        if (!Post(kMsgWriteBuffer, static_cast<uintptr_t>(current_))) break;
        (void)platform::WaitForSingleObject(&bufferAccepted_, kBufferHandOverMs);
    }
    // Point keeps the position, so the first chunk is read on from behind the headers Begin
    // consumed. Resetting here, after the chunk, makes the next one start at its first byte.
    decoder_->ResetPosition();
    return 0;
}

void OggPlaybackWorker::Finish() {
    // The duration stays: WaitForEnd, called after Finish, bounds its wait by it.
    decoder_->Clear();
    // Begin calls Finish too, so a sound that was already ended must not post a second close.
    if (!soundBegun_) return;
    soundBegun_ = false;
    (void)Post(kMsgFinish, 0);
}

bool OggPlaybackWorker::WaitForEnd() {
    const uint32_t duration = durationMs_ > 0 ? static_cast<uint32_t>(durationMs_) : 0;
    if (platform::WaitForSingleObject(&playbackFinished_, duration) != platform::kWaitTimeout) return true;
    // For an estimate of 4000 ms the whole wait is at most 4000 + 11 * 300 = 7300 ms.
    for (int i = 0; i < kEndWaitSteps; ++i) {
        if (platform::WaitForSingleObject(&playbackFinished_, kEndWaitStepMs) != platform::kWaitTimeout) break;
    }
    return true;
}

// ---- Output thread ----

uint32_t OggPlaybackWorker::OutputThread(void* self) {
    auto* worker = static_cast<OggPlaybackWorker*>(self);
    platform::Message message;
    // Makes the queue, so that posts reach this thread from now on.
    (void)platform::PeekMessage(&message, nullptr, 0, 0, platform::kPmNoRemove);
    worker->threadId_ = platform::GetCurrentThreadId();
    worker->threadReady_.Set();
    // The comparison with 1 also ends the loop when GetMessage fails with -1, where a plain test
    // for non-zero would keep spinning.
    while (platform::GetMessage(&message, nullptr, kMsgOpenDevice, kMsgQuit) == 1) {
        if (message.message == kMsgQuit) break;
        switch (message.message) {
            case kMsgOpenDevice: worker->OpenDevice(); break;
            case kMsgWriteBuffer: worker->WriteBuffer(static_cast<int>(message.wParam & 1)); break;
            case kMsgFinish: worker->FinishOutput(); break;
            default: break;
        }
    }
    // The device must not go on reading buffers that are freed after this thread.
    worker->FinishOutput();
    worker->threadId_ = 0;
    worker->threadReady_.Reset();
    return 0;
}

void OggPlaybackWorker::OpenDevice() {
    RecursiveLockGuard guard(lock_);
    // FinishOutput takes lock_ again on this thread, which works only because the lock is
    // recursive.
    if (opened_) FinishOutput();
    opened_ = platform::waveOutOpen(&waveOut_, 0, &format_, reinterpret_cast<uintptr_t>(doneEvent_.get()), 0,
                                    platform::kCallbackEvent) == platform::kMmNoError;
    if (!opened_) return;
    if (volume_ != 0) (void)platform::waveOutSetVolume(waveOut_, volume_);
    writeCount_ = 0;
}

void OggPlaybackWorker::WriteBuffer(int index) {
    if (!opened_) return;
    // A finish signal left by an earlier sound would otherwise end WaitForEnd while this one
    // plays.
    playbackFinished_.Reset();
    bufferAccepted_.Reset();
    {
        RecursiveLockGuard guard(lock_);
        platform::WaveHeader& header = headers_[writeCount_ % 2];
        header = platform::WaveHeader{};
        header.data = pcm_[index].data.get();
        header.bufferLength = pcm_[index].length;
        header.loops = 1;
        doneEvent_->Reset();
        if (platform::waveOutPrepareHeader(waveOut_, &header, sizeof header) == platform::kMmNoError) {
            if (platform::waveOutWrite(waveOut_, &header, sizeof header) == platform::kMmNoError) {
                ++writeCount_;
            } else {
                (void)platform::waveOutUnprepareHeader(waveOut_, &header, sizeof header);
            }
        }
        // writeCount_ has already been raised: after the second write it is 2, and 2 % 2 = 0
        // selects the header of the first. After a single write there is no earlier header to wait
        // for.
        if (writeCount_ > 1) {
            platform::WaveHeader& before = headers_[writeCount_ % 2];
            WaitHeaderDone(before);
            (void)platform::waveOutUnprepareHeader(waveOut_, &before, sizeof before);
        }
    }
    bufferAccepted_.Set();
}

void OggPlaybackWorker::FinishOutput() {
    {
        RecursiveLockGuard guard(lock_);
        if (opened_) {
            if (writeCount_ > 0) {
                // Only the newest header can still be pending, as WriteBuffer waited for the one
                // before. With three writes it is (3 - 1) % 2 = 0. waveOutClose refuses while a
                // buffer is queued, hence the wait first.
                platform::WaveHeader& last = headers_[(writeCount_ - 1) % 2];
                WaitHeaderDone(last);
                (void)platform::waveOutUnprepareHeader(waveOut_, &last, sizeof last);
            }
            (void)platform::waveOutClose(waveOut_);
            waveOut_ = nullptr;
            opened_ = false;
            writeCount_ = -1;
        }
    }
    // Also for a sound that never opened: nothing plays, so the waiter need not wait.
    playbackFinished_.Set();
}

void OggPlaybackWorker::WaitHeaderDone(platform::WaveHeader& header) {
    // The event belongs to the device and not to one header, so the header's own flag decides and
    // a wake-up for another reason just repeats the check.
    while (!(platform::LoadWaveHeaderFlags(header) & platform::kWaveHeaderDone)) {
        if (platform::WaitForSingleObject(doneEvent_.get(), kHeaderDoneWaitMs) == platform::kWaitTimeout) {
            // A device that never reports done gives its buffers back when reset, so it
            // does not read them after they are reused or freed.
            if (!(platform::LoadWaveHeaderFlags(header) & platform::kWaveHeaderDone)) {
                (void)platform::waveOutReset(waveOut_);
            }
            return;
        }
    }
}
