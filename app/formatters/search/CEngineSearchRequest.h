#pragma once
// A search request that runs its search on the address search facade: pausing, resuming
// and stopping the request also pause, resume and cancel the facade's search.
#include "app/formatters/search/CSearchRequest.h"

class CEngineSearchRequest : public CSearchRequest {
public:
    using CSearchRequest::CSearchRequest;

    bool Pause() override { return PauseEngineSearch(); }
    bool Resume() override { return ResumeEngineSearch(); }
    bool Stop() override { return StopEngineSearch(); }
};
