#include "engine/tmc/rds/RdsRawLog.h"

#include "engine/tmc/TmcConstants.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "platform/files/File.h"

namespace {

constexpr int kSeverityError = 2;
constexpr wchar_t kOpenFailed[] = L"cannot open the raw RDS log";

}  // namespace

RdsRawLog::RdsRawLog() = default;

RdsRawLog::~RdsRawLog() { Stop(); }

bool RdsRawLog::Start(const std::wstring& devicePath) {
    RecursiveLockGuard guard(lock_);
    file_.reset();
    // Read and write, created or truncated, like a C stream opened "w+b".
    file_ = platform::File::Open(devicePath, platform::kGenericRead | platform::kGenericWrite,
                                 platform::kShareRead, platform::Creation::CreateAlways);
    if (file_ == nullptr) {
        SetThreadErrorInfo(errc::kTrafficMessages, static_cast<int>(platform::GetLastError()), kSeverityError,
                           kOpenFailed, devicePath.c_str(), -1);
        return false;
    }
    return true;
}

void RdsRawLog::Stop() {
    RecursiveLockGuard guard(lock_);
    if (file_ == nullptr) return;
    // A log that cannot be flushed has nothing better to do than close.
    (void)file_->Flush();
    file_.reset();
}

void RdsRawLog::Write(const uint8_t* bytes, size_t count) {
    RecursiveLockGuard guard(lock_);
    if (file_ == nullptr || bytes == nullptr || count == 0) return;
    // The log is a diagnostic copy: a failed write must not disturb the reception.
    constexpr size_t kLargestWrite = 1u << 30;
    while (count > 0) {
        const size_t part = count < kLargestWrite ? count : kLargestWrite;
        uint32_t written = 0;
        if (!file_->Write(bytes, static_cast<uint32_t>(part), &written)) return;
        bytes += part;
        count -= part;
    }
}
