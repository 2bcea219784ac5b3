#pragma once
// Two small commands of the dialog states. CSelectRouteListCmd picks the source of the
// route-list dialog (0 the stored targets, 1 and 2 routes, with an optional folder);
// CSelectSearchResultCmd makes a found result the user's selection when it is of a kind
// the target dialogs take. Both remove themselves after their run.
#include <cstdint>
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"
#include "gui/framework/CGUICommand.h"

class CSelectRouteListCmd : public CGUICommand {
public:
    CSelectRouteListCmd(int32_t kind, std::wstring folder) : CGUICommand(0), kind_(kind), folder_(std::move(folder)) {}
    void Do() override;

private:
    int32_t kind_;
    std::wstring folder_;
};

class CSelectSearchResultCmd : public CGUICommand {
public:
    // Kinds 13 and 14 are selected, others not.
    explicit CSelectSearchResultCmd(quor::IntfPtr<ISearchResult> result);
    ~CSelectSearchResultCmd() override;
    void Do() override;

private:
    quor::IntfPtr<ISearchResult> result_;
};
