#pragma once
// The one-shot commands on the search manager's requests; each removes itself at the end
// of its run.
#include <cstdint>

#include "app/shell/CFillerUpdateCmd.h"
#include "gui/framework/CGUICommand.h"

namespace NavigationManagement {

// Takes the search of a result id out of service (its results stay available).
class CRemoveSearchCmd : public CGUICommand {
public:
    explicit CRemoveSearchCmd(int32_t resultId) : resultId_(resultId) {}
    void Do() override;
    int32_t GetResultId() const { return resultId_; }

private:
    int32_t resultId_;
};

class CResumeCurSearchCmd : public CGUICommand {
public:
    void Do() override;
};

// A stopped search without results is dropped; one with results stays current.
class CStopCurSearchCmd : public CGUICommand {
public:
    void Do() override;
};

// Registers the filler for updates under the search manager and, when that registration is
// new, attaches it to the current search.
class CRegisterToCurSearchCmd : public CFillerUpdateCmd {
public:
    explicit CRegisterToCurSearchCmd(CBaseFillerCmd* filler);
    void Do() override;
};

}  // namespace NavigationManagement
