#pragma once
// The base of the dialog containers: a composite whose children all come from the dialog
// file, and the one thing the containers share, queueing the search filler that fills
// their dialog.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/controls/ControlCommandMaker.h"
#include "gui/framework/CGUICompositeObject.h"

class CBaseFillerCmd;
class CFormatter;

class CNavDialogComposite : public CGUICompositeObject {
public:
    // Zero geometry, no parent, ID 0: for the factories.
    CNavDialogComposite();
    CNavDialogComposite(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        CGUICompositeObject* parent, const int32_t& objectId);

protected:
    // Makes the search dialog filler with the formatter, which it then owns, and queues it.
    // Null (and the formatter deleted) when no filler could be made. The command handler
    // owns the filler from then on.
    static CBaseFillerCmd* QueueSearchFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                             const SearchDialogFillerIds& ids);
    // The same for any filler maker, which gets the formatter.
    using FillerMaker = std::function<CBaseFillerCmd*(CFormatter* formatter)>;
    static CBaseFillerCmd* QueueFiller(std::unique_ptr<CFormatter> formatter, const FillerMaker& make);
    // Takes a queued filler back from the command handler (by identity: one the handler no
    // longer knows is left alone, never followed) and clears the pointer.
    static void TakeBackFiller(CBaseFillerCmd*& filler);
};
