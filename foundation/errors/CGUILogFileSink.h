#pragma once
// Trace log observer that writes every message's bytes to its file.
#include <memory>

#include "foundation/errors/CGUIObserver.h"

class CGUIFile;

class CGUILogFileSink : public CGUIObserver {
public:
    // Takes the open file over; destroying the sink closes it.
    explicit CGUILogFileSink(std::unique_ptr<CGUIFile> file);
    ~CGUILogFileSink() override;

    void OnNotification(const char* text) override;
    void OnNotification() override {}

private:
    std::unique_ptr<CGUIFile> file_;
};
