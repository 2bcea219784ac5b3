#pragma once
// Makes a found result the user's selection when it is of a kind the target dialogs take
// (13 and 14). Removes itself after its run.
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"
#include "gui/framework/CGUICommand.h"

class CSelectSearchResultCmd : public CGUICommand {
public:
    explicit CSelectSearchResultCmd(quor::IntfPtr<ISearchResult> result);
    ~CSelectSearchResultCmd() override;
    void Do() override;

private:
    quor::IntfPtr<ISearchResult> result_;
};
