#pragma once
// Attaches a list filler to a search request, keeps the filler updated under the search
// manager's handle and hands the request to the search manager, which starts it.
#include "app/shell/CFillerUpdateCmd.h"
#include "foundation/pointers/CountedPtr.h"
#include "app/search/Forward.h"

class CSearchUpdateCmd : public CFillerUpdateCmd {
public:
    // Attaches the filler at once; the request is shared with the search manager.
    CSearchUpdateCmd(SearchRequestPtr request, CBaseFillerCmd* filler);

    // Nothing when the filler could not be attached.
    void Do() override;
    const SearchRequestPtr& GetRequest() const { return request_; }

private:
    SearchRequestPtr request_;
    bool attached_;
};
