/*
 * Turns the current search text of a list into a search whose results are shown by the matching
 * row formatter. Most variants build a request, pass it with its formatter to QueueSearch and then
 * run the base Do. The stored destinations take another path: their formatter goes into a filler
 * command, which is handed to a search command of its own. The base Do comes last in every
 * variant, after the variant's own search has been queued.
 */
#include "app/dialogs/navigation/NavListSearchCommands.h"

#include <memory>

#include "app/dialogs/UpperClasses.h"
#include "app/formatters/search/CCitySearchRequest.h"
#include "app/formatters/search/CCountrySearchRequest.h"
#include "app/formatters/search/CPlaceEntrySearchRequest.h"
#include "app/formatters/search/CPoiByNameSearchRequest.h"
#include "app/formatters/search/CPoiCategorySearchRequest.h"
#include "app/formatters/search/CPoiSearchRequest.h"
#include "app/formatters/search/CSearchStoredTargetsCmd.h"
#include "app/formatters/search/CStoredTargetListFormatter.h"
#include "app/formatters/search/CStreetSearchRequest.h"
#include "app/formatters/search/WizardListRequests.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/QueueCommand.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"
// The row formatters hold the result proxy.
#include "search/results/GeoResultProxy.h"

namespace {

// Request values are page sizes; flags are bytes.
uint32_t PageSize(int32_t value) { return value < 0 ? 0u : static_cast<uint32_t>(value); }
// Keeps the low eight bits only: 1 stays 1, but 256 becomes 0 and -1 becomes 255.
uint8_t FlagByte(int32_t flag) { return static_cast<uint8_t>(flag); }

// Wraps each concrete request in the base pointer type at once, so the variants can all hand
// QueueSearch the same type. The arguments must match the request's constructor in order.
template <class Request, class... Args>
CountedPtr<CSearchRequest> MakeRequest(Args... args) {
    return CountedPtr<CSearchRequest>(new Request(args...));
}

}  // namespace

void CNavListSearchCommand1::Do() {
    CBaseFillerCmd* filler =
        upper::complexListFillerCmd.Create(GetListObjectID(), std::make_unique<CStoredTargetListFormatter>());
    // The filler travels inside the search command and is not queued here itself. If none could be
    // created, no search is queued, but the base Do below still runs.
    if (filler) QueueCommand(new CSearchStoredTargetsCmd(filler, GetSearchText()));
    CNavListSearchCommand::Do();
}

void CNavListSearchCommand2::Do() {
    // The previous city search would go on feeding the list.
    if (const SearchManagerPtr manager = SearchManager::GetInstance()) {
        // The outcome of Stop is ignored, because the new city search is queued in either case.
        if (const SearchRequestPtr current = manager->GetCurrentSearch()) static_cast<void>(current->Stop());
    }
    QueueSearch(MakeRequest<CCitySearchRequest>(GetSearchText(), PageSize(GetRequestValue())),
                std::make_unique<CCityListFormatter>());
    CNavListSearchCommand::Do();
}

void CNavListSearchCommand3::Do() {
    QueueSearch(MakeRequest<CCountrySearchRequest>(GetSearchText(), PageSize(GetRequestValue())),
                std::make_unique<CCountryListFormatter>());
    CNavListSearchCommand::Do();
}

void CNavListSearchCommand4::Do() {
    QueueSearch(MakeRequest<CCrossingSearchRequest>(GetSearchText(), PageSize(GetRequestValue())),
                std::make_unique<CCrossingListFormatter>());
    CNavListSearchCommand::Do();
}

void CNavListSearchCommand5::Do() {
    QueueSearch(MakeRequest<CPlaceEntrySearchRequest>(GetSearchText(), PageSize(GetRequestValue())),
                std::make_unique<CPlaceEntryListFormatter>());
    CNavListSearchCommand::Do();
}

void CNavListSearchCommand6::Do() {
    QueueSearch(MakeRequest<CPoiByNameSearchRequest>(GetSearchText(), GetMode(), PageSize(GetRequestValue())),
                std::make_unique<CPoiCategoryFormatter>());
    CNavListSearchCommand::Do();
}

void CNavListSearchCommand7::Do() {
    // The factory returns a raw pointer, which the unique_ptr takes over right away. The flag is
    // narrowed to a byte for this request.
    QueueSearch(MakeRequest<CPoiSearchRequest>(GetSearchText(), GetMode(), PageSize(GetRequestValue()), FlagByte(flag_)),
                std::unique_ptr<CFormatter>(upper::fastAccessPopupFormatter.Create()));
    CNavListSearchCommand::Do();
}

void CNavListSearchCommand8::Do() {
    QueueSearch(MakeRequest<CPoiCategorySearchRequest>(GetSearchText(), GetMode(), PageSize(GetRequestValue())),
                std::make_unique<CPoiSubCategoryFormatter>());
    CNavListSearchCommand::Do();
}

void CNavListSearchCommand9::Do() {
    // Only the text and page size go into the street request; flag_ does not influence it.
    QueueSearch(MakeRequest<CStreetSearchRequest>(GetSearchText(), PageSize(GetRequestValue())),
                std::make_unique<CStreetListFormatter>());
    CNavListSearchCommand::Do();
}
