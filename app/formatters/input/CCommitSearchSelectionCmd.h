#pragma once
// Takes the result the user tapped over as the selection, moves the country context with
// it, and resolves a result that still stands for several places or streets: the only hit
// becomes the selection, several go to a pick list, none (or too many places) to the
// not-found message. Created in code, it runs once; the selection it replaced is handed
// to the pick list, whose cancel gives it back.
#include <cstdint>

#include "engine/routing/nearby/Forward.h"
#include "app/search/Forward.h"
#include "gui/framework/CGUICommand.h"

class CFormatter;

class CCommitSearchSelectionCmd final : public CGUICommand {
public:
    static constexpr int32_t kPickTitleText = 29;
    static constexpr int32_t kPickEntryText = 305;
    static constexpr int32_t kPickStreetText = 306;
    static constexpr int32_t kNotFoundText = 307;
    static constexpr uint32_t kPlacePageSize = 30;
    // Up to this many places go to a pick list; more show the not-found message.
    static constexpr int32_t kMostPlacesListed = 6;

    CCommitSearchSelectionCmd() : CGUICommand(0) {}
    void Do() override;

    // The result of the search manager's selected id; null for id 0 or an unknown id.
    GeoResultPtr GetResultById();
    // Kinds 11 and 16 (16 stands for its entries, kind 17).
    void ResolveEntry(int kind);
    // Kinds 11 and 16 without a place yet.
    void ResolvePlace(int kind);

private:
    void Commit();
    // Queues the pick list over the request; the list owns formatter and request.
    void ShowPickList(int32_t textId, CFormatter* formatter, const SearchRequestPtr& request);
    void ShowNotFound();

    GeoResultPtr savedSelection_;
};
