#include "foundation/errors/CGUITrace.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/errors/CGUILogFileSink.h"
#include "foundation/streams/CGUIFile.h"
#include "platform/debug/DebugOutput.h"

namespace {
// The device's debug output took at most this many characters of a message.
constexpr size_t kDebugOutputChars = 255;
constexpr uint32_t kLogFileMode = CGUIStream::kWrite;  // "wb": each run starts a new log
}  // namespace

CGUITrace::CGUITrace() = default;

CGUITrace::~CGUITrace() {
    logFileSink_.reset();
    observers_.Clear();
}

CGUITrace& CGUITrace::GetInstance() {
    static CGUITrace instance;
    return instance;
}

CGUIException CGUITrace::LogError(const CGUIString& prefix, const CGUIString& message) {
    CGUIException result;
    const CGUIString text = prefix + message;
    result.SetReason(text);

    const std::unique_ptr<char[]> latin1 = text.ToLatin1Alloc();
    try {
        NotifyObservers(latin1.get());
    } catch (const CGUIException& sinkFailure) {
        // Delivery stops; the sinks hear why, and the debug output is skipped.
        try {
            NotifyObservers(sinkFailure.GetReason());
        } catch (const CGUIException&) {
        }
        return result;
    }

    const size_t chars = std::min(std::strlen(latin1.get()), kDebugOutputChars);
    std::wstring wide;
    wide.reserve(chars);
    for (size_t i = 0; i < chars; ++i) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(latin1[i])));
    platform::OutputDebugString(wide);
    return result;
}

void CGUITrace::SetLogFile(const char* fileName) {
    if (logFileSink_) return;
    logFileSink_ = std::make_unique<CGUILogFileSink>(std::make_unique<CGUIFile>(fileName, kLogFileMode));
    AddObserver(logFileSink_.get());
}
