#include "foundation/errors/CGUITrace.h"

#include "foundation/errors/CGUILogFileObserver.h"
#include "foundation/streams/CGUIFile.h"
#include "foundation/threads/GUIDebugOutput.h"

namespace {
constexpr uint32_t kLogFileMode = CGUIStream::kWrite;  // "wb": each run starts a new log
}  // namespace

CGUITrace::CGUITrace() = default;

// The sink goes before the list that still names it; nothing notifies meanwhile.
CGUITrace::~CGUITrace() = default;

CGUITrace& CGUITrace::GetInstance() {
    static CGUITrace instance;
    return instance;
}

CGUIException CGUITrace::LogError(const CGUIString& prefix, const CGUIString& message) {
    CGUIException result;
    const CGUIString text = prefix + message;
    result.SetReason(text);

    const std::unique_ptr<char[]> latin1 = text.ToLatin1Alloc();
    std::lock_guard<std::recursive_mutex> lock(mutex_);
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

    GUIDebugOutput(latin1.get());
    return result;
}

void CGUITrace::AddObserver(CGUIObserver* observer) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    CGUISubject::AddObserver(observer);
}

bool CGUITrace::RemoveObserver(CGUIObserver* observer) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return CGUISubject::RemoveObserver(observer);
}

void CGUITrace::SetLogFile(const char* fileName) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (logFileSink_) return;
    logFileSink_ = std::make_unique<CGUILogFileObserver>(std::make_unique<CGUIFile>(fileName, kLogFileMode));
    AddObserver(logFileSink_.get());
}

void CGUITrace::CloseLogFileForTesting() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!logFileSink_) return;
    RemoveObserver(logFileSink_.get());
    logFileSink_.reset();
}
