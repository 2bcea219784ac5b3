#pragma once
// Queues one of two commands by whether the search manager's selected result may serve as
// an intermediate result of the destination search.
#include "app/formatters/search/CConditionalCommand.h"

class ISearchResult;

class CValidateIntermediateSearchResultCmd : public CConditionalCommand {
public:
    using CConditionalCommand::CConditionalCommand;
    bool Test() override;
};

// The check on one result; null is not valid.
bool IsValidIntermediateResult(ISearchResult* result);
// The check on the search manager's selected result; none is not valid.
bool SelectedResultIsValidIntermediate();
