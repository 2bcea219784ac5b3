/*
 * Plays a file of RDS text into the decoder from a worker loop that waits for a file, pauses,
 * reads a chunk and processes it. Other threads may swap, move or close the file at any time, so
 * each access takes the file lock and checks for null again. Giving a file sets the source event,
 * which wakes a worker that has none.
 */
#include "engine/tmc/rds/RdsFileReceiver.h"

#include "platform/files/File.h"

// Created signalled, so a run without a file passes its first wait, fails to read and reports that
// before it really waits.
RdsFileReceiver::RdsFileReceiver() : sourceEvent_(false, true) {}

RdsFileReceiver::~RdsFileReceiver() = default;

void RdsFileReceiver::Run() {
    // The stop event is deliberately not reset here: a Stop that arrives before the worker
    // got this far must still end it, or the runner waiting for the thread would hang.
    Decoder().Reset();
    while (!StopRequested()) {
        if (!HasFile()) {
            platform::Waitable* const events[] = {&StopEvent(), &sourceEvent_};
            const uint32_t woken = platform::WaitForMultipleObjects(2, events, false, platform::kInfinite);
            // Index 0 is the stop event and index 1 the source event; any other result, a failed
            // wait included, ends the run as well.
            if (woken != platform::kWaitObject0 + 1) return;
            Decoder().Reset();
        }
        // The pause between reads also listens for a stop, so that stopping never waits
        // for it to run out.
        if (platform::WaitForSingleObject(&StopEvent(), kReadPauseMs) != platform::kWaitTimeout) return;

        uint8_t buffer[kReadChunk];
        const int32_t read = ReadChunk(buffer);
        if (read > 0) {
            if (!ProcessBytes(buffer, static_cast<size_t>(read))) return;
        } else if (read == 0) {
            (void)Seek(0);
            // Text or a message cut off at the end of the file must not be continued by the file's
            // first lines.
            Decoder().Reset();
        } else {
            // With the file gone, the next pass goes to the wait for a source and does not retry
            // the failing read.
            CloseFile();
            NotifyStatus(kStatusReadFailed);
        }
    }
}

// The file is read from where its position stands; only the end of the file takes it back to the
// start.
void RdsFileReceiver::SetFileHandle(std::unique_ptr<platform::File> file) {
    RecursiveLockGuard guard(fileLock_);
    file_ = std::move(file);
    sourceEvent_.Set();
}

bool RdsFileReceiver::OpenFile(const std::wstring& devicePath) {
    {
        RecursiveLockGuard guard(fileLock_);
        file_.reset();
        file_ = platform::File::Open(devicePath, platform::kGenericRead, platform::kShareRead,
                                     platform::Creation::OpenExisting);
        if (file_ != nullptr) {
            sourceEvent_.Set();
            return true;
        }
    }
    // Told after the block has released the file lock, so this function does not hold it while the
    // listeners run.
    NotifyStatus(kStatusOpenFailed);
    return false;
}

int64_t RdsFileReceiver::Seek(int64_t position) {
    RecursiveLockGuard guard(fileLock_);
    if (file_ == nullptr) return -1;
    return file_->Seek(position, platform::SeekOrigin::Begin);
}

int64_t RdsFileReceiver::Tell() {
    RecursiveLockGuard guard(fileLock_);
    if (file_ == nullptr) return -1;
    return file_->Position();
}

void RdsFileReceiver::SetUserValue(uint32_t value) {
    // A lock of its own, so the value can be set while a file read holds the other one.
    RecursiveLockGuard guard(valueLock_);
    userValue_ = value;
}

uint32_t RdsFileReceiver::GetUserValue() {
    RecursiveLockGuard guard(valueLock_);
    return userValue_;
}

void RdsFileReceiver::CloseFile() {
    RecursiveLockGuard guard(fileLock_);
    file_.reset();
}

bool RdsFileReceiver::HasFile() {
    RecursiveLockGuard guard(fileLock_);
    return file_ != nullptr;
}

int32_t RdsFileReceiver::ReadChunk(uint8_t* buffer) {
    RecursiveLockGuard guard(fileLock_);
    if (file_ == nullptr) return -1;
    uint32_t read = 0;
    // The count becomes the length of valid bytes in the caller's buffer, so one above the chunk
    // size counts as a failure.
    if (!file_->Read(buffer, kReadChunk, &read) || read > kReadChunk) return -1;
    return static_cast<int32_t>(read);
}
