#pragma once
// The device edition's search and target input dialog containers: each queues its filler
// when it is built (before its children are read) and takes it back when it goes, and keeps
// a search state and a next dialog ID that the filler and the search commands read and
// change; the dialog itself never acts on them. The four dialogs differ only in the filler
// they make and what they hand it.
#include <cstdint>
#include <memory>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/dialogs/CNavDialogComposite.h"

class CZorvatSearchDialogBase : public CNavDialogComposite {
public:
    static constexpr int32_t kInitialSearchState = 9;

    // Takes the filler back from the command handler first.
    ~CZorvatSearchDialogBase() override;

    // Null when no filler could be made, and once destruction has begun. Owned by the
    // command handler: never dereferenced here.
    virtual CBaseFillerCmd* GetFillerCommand() const { return filler_; }
    virtual void SetSearchState(const int32_t& state) { searchState_ = state; }
    virtual int32_t GetSearchState() const { return searchState_; }
    virtual void SetNextDialogID(const int32_t& dialogId) { nextDialogId_ = dialogId; }
    virtual int32_t GetNextDialogID() const { return nextDialogId_; }

    // What a dialog hands its filler.
    struct FillerSetup {
        CBaseFillerCmd* (*make)(int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids,
                                int32_t furtherId);
        int32_t targetId;  // the dialog's own object ID in its dialog file
        std::unique_ptr<CFormatter> (*makeFormatter)();
        SearchDialogFillerIds ids;
        int32_t furtherId;
    };

protected:
    CZorvatSearchDialogBase();
    CZorvatSearchDialogBase(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                            CGUICompositeObject* parent, const int32_t& objectId);

    // Makes the formatter and the filler and queues the filler; search state 9.
    void SetUpFiller(const FillerSetup& setup);
    // Version (the text is the class's own), then the composite with its children.
    void ReadDialog(const char* versionText);

private:
    CBaseFillerCmd* filler_ = nullptr;
    int32_t searchState_ = kInitialSearchState;
    // 0 until a search command sets it, before a filler reads it.
    int32_t nextDialogId_ = 0;
};
