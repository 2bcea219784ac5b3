#pragma once
// The search command of an input list: the list hands it the typed text and its object ID
// and queues it at each change. A variant queues the search that refills the list; the
// base then queues the dialog's shared filler when the text has the trigger length. The
// shared filler is one for the whole family: deleting any list search command retires it.
#include <cstdint>
#include <memory>

#include "app/controls/lists/CSearchInputCommand.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/strings/CGUIString.h"

class CFormatter;
class CSearchRequest;

class CNavListSearchCommand : public CSearchInputCommand {
public:
    CNavListSearchCommand() = default;
    // Takes the shared filler off the command handler and forgets it.
    ~CNavListSearchCommand() override;

    // The shared filler, when the text has the trigger length.
    void Do() override;
    virtual void SetSharedDialogFiller(CGUICommand* filler);
    void SetListObjectID(int32_t objectId) override { listObjectId_ = objectId; }
    void SetSearchText(const CGUIString& text) override { searchText_ = text; }
    virtual void SetTriggerLength(const int32_t& length) { triggerLength_ = length; }

    static CGUICommand* GetSharedDialogFiller();
    int32_t GetListObjectID() const { return listObjectId_; }
    const CGUIString& GetSearchText() const { return searchText_; }
    int32_t GetTriggerLength() const { return triggerLength_; }

protected:
    // Queues a search start that binds the request to a new list filler of the list with the
    // formatter; the search command and the handler own them from then on. Nothing without a
    // formatter or a filler.
    void QueueSearch(CountedPtr<CSearchRequest> request, std::unique_ptr<CFormatter> formatter);

private:
    int32_t listObjectId_ = 0;
    CGUIString searchText_;
    int32_t triggerLength_ = 1;
};
