#pragma once
// Trace log observer that writes every message's bytes to its file (the trace log hands
// it one message at a time).
#include <memory>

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
    std::unique_ptr<CGUIFile> file_;
};
