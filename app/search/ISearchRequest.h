#pragma once
// What the search manager and its commands ask of a dialog-side search request: its list
// fillers, its run on the address search facade, and the results collected under its list
// id in the result proxy.
class CBaseFillerCmd;

class ISearchRequest {
public:
    virtual ~ISearchRequest() = default;

    // False for null or a filler attached already; feeds it the results collected so far.
    virtual bool AddFiller(CBaseFillerCmd* filler) = 0;
    // Null asks whether any filler is attached.
    virtual bool HasFiller(CBaseFillerCmd* filler) = 0;
    // True when the filler was attached.
    virtual bool RemoveFiller(CBaseFillerCmd* filler) = 0;
    // Takes every filler out of the filler-update registry and the command handler.
    virtual bool RemoveAllFillers() = 0;
    virtual int GetRequestKind() = 0;
    // Stops receiving the facade's events.
    virtual void Detach() = 0;
    virtual bool Start() = 0;
    virtual bool Pause() = 0;
    virtual bool Resume() = 0;
    virtual bool Stop() = 0;
    virtual bool IsRunning() = 0;
    virtual int GetResultCount() = 0;
    // The list id in the result proxy (1 to 15), carried in the top bits of its result ids.
    virtual int GetId() = 0;
};
