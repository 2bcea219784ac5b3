#pragma once
// Trace log observer that writes every message's bytes to its file. Engine threads log
// too: one message is written whole before the next.
#include <memory>
#include <mutex>

#include "foundation/errors/CGUIObserver.h"

class CGUIFile;

class CGUILogFileObserver : public CGUIObserver {
public:
    // Takes the open file over; destroying the sink closes it.
    explicit CGUILogFileObserver(std::unique_ptr<CGUIFile> file);
    ~CGUILogFileObserver() override;

    void OnNotification(const char* text) override;
    void OnNotification() override {}

private:
    std::mutex mutex_;
    std::unique_ptr<CGUIFile> file_;
};
