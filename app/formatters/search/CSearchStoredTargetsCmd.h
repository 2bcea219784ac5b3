#pragma once
// Searches the current stored-target list for the typed text and feeds the matches (row id
// = storage index + 1, then the end marker) to the list filler's formatter; the favourites
// are matched in name order, the recent destinations in storage order. Runs once.
#include <string>

#include "gui/framework/CGUICommand.h"

class CBaseFillerCmd;
class CGUIString;

class CSearchStoredTargetsCmd : public CGUICommand {
public:
    // The filler is not owned.
    CSearchStoredTargetsCmd(CBaseFillerCmd* filler, const CGUIString& text);

    void Do() override;
    CBaseFillerCmd* GetFiller() const { return filler_; }
    const std::wstring& GetText() const { return text_; }

    // The text of the last favourites search.
    static std::wstring GetLastFavouritesSearch();
    // The stored destinations dialog opens on the whole list.
    static void ClearLastFavouritesSearch();

private:
    void Search();

    CBaseFillerCmd* filler_;
    std::wstring text_;
};
