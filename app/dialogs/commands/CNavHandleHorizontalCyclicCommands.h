#pragma once
// The arrow buttons of the info popup's cyclic header: one page back or forward, never past
// either end. With the resume flag (set in code by the popup's handler while a search feeds
// the header) the forward arrow on the last page asks the current search for more results.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleHorizontalCyclicCommands final : public CGUICommand {
public:
    static constexpr int32_t kPrevious = 1;
    static constexpr int32_t kNext = 2;

    explicit CNavHandleHorizontalCyclicCommands(int32_t direction = 0) : CGUICommand(0), direction_(direction) {}

    // Version (0 or 1), direction.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetDirection() const { return direction_; }
    void SetResumeSearch(bool resume) { resumeSearch_ = resume; }
    bool GetResumeSearch() const { return resumeSearch_; }

private:
    void Run();

    int32_t direction_;
    bool resumeSearch_ = false;
};
