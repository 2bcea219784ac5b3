#pragma once
// The process-wide trace log: GUI-side errors go to its observers (the log file) and the
// debug output, then the caller throws the exception it returns.
#include <memory>
#include <mutex>

#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUISubject.h"

class CGUILogFileObserver;

class CGUITrace : public CGUISubject {
public:
    static CGUITrace& GetInstance();

    // Reason = prefix + message. Never throws: a sink's CGUIException is absorbed.
    // Idiom: throw CGUITrace::GetInstance().LogError("ERROR: ", message);
    CGUIException LogError(const CGUIString& prefix, const CGUIString& message);

    // Installs a log file sink (8-bit device path, opened "wb") unless one is installed.
    void SetLogFile(const char* fileName);

    // Tests: removes and closes the log file sink, so that the next SetLogFile installs one
    // again, as at the start of a process.
    void CloseLogFileForTesting();

    // Engine threads log too: one message reaches every observer before the next, and the
    // observer list does not change meanwhile.
    void AddObserver(CGUIObserver* observer) override;
    bool RemoveObserver(CGUIObserver* observer) override;

    ~CGUITrace() override;

private:
    CGUITrace();
    std::recursive_mutex mutex_;
    std::unique_ptr<CGUILogFileObserver> logFileSink_;
};
