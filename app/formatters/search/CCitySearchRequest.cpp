#include "app/formatters/search/CCitySearchRequest.h"

#include <atomic>

#include "app/formatters/search/CountryWideSearchTable.h"
#include "app/formatters/search/PreparedSearch.h"
#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/formatters/search/SearchMessageBox.h"
#include "app/formatters/search/SearchSelection.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "gui/framework/CGUICommandHandler.h"
#include "app/search/SearchManager.h"

namespace {

std::atomic<bool> g_cityDigitMessageShown{false};

// The dialog's refresh, run once.
void RunCitySearchDialogRefresh() {
    CGUICommand* refresh = upper::navExecSearchDiaFillerCmd.Create();
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (refresh == nullptr || handler == nullptr) return;
    handler->AddCommand(refresh);
    handler->RemoveCommand(refresh);
}

}  // namespace

CCitySearchRequest::CCitySearchRequest(const CGUIString& text, uint32_t pageSize)
    : CEngineSearchRequest(text, pageSize) {}

void CCitySearchRequest::ResetDigitMessageForTesting() { g_cityDigitMessageShown = false; }

bool CCitySearchRequest::ContainsDigit() { return GetText().find_first_of(L"0123456789") != std::wstring::npos; }

void CCitySearchRequest::ReportDigits() {
    if (g_cityDigitMessageShown.exchange(true) || !upper::messageBoxRequest.IsFilled()) {
        RunCitySearchDialogRefresh();
        return;
    }
    QueueSearchMessageBox(kDigitMessageText, upper::navExecSearchDiaFillerCmd.Create());
}

bool CCitySearchRequest::Prepare() {
    using namespace request_kinds;
    const GeoResultPtr selected = SelectedGeoResult();
    if (!selected) return false;
    const GeoResultPtr context = CurrentCountryContext();
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const int32_t mode = manager ? manager->GetSearchDialogMode() : 0;
    const bool shortText = GetText().size() <= 1;
    switch (mode) {
        case 1:
            postalCode_ = false;
            if (ContainsDigit()) {
                // No search to run: the text is refused, not searched for.
                prepared_ = nullptr;
                ReportDigits();
                return false;
            }
            prepared_ = CreateCitySearch(selected, GetText(), kSearchLevel, shortText);
            break;
        case 0: {
            const GeoResultPtr scope = context ? context : selected;
            if (ContainsDigit()) {
                postalCode_ = true;
                prepared_ = CreatePostalCodeSearch(GeoResult::FindAncestor(scope, kCountry), GetText());
                break;
            }
            postalCode_ = false;
            const CountedPtr<CountryWideSearchTable> table = CountryWideSearchTable::GetInstance();
            const GeoResultPtr state = GeoResult::FindAncestor(scope, kFederalState);
            const bool countryWide = table && table->IsCountryWide(scope);
            const GeoResultPtr below = !countryWide && state ? state : GeoResult::FindAncestor(scope, kCountry);
            prepared_ = CreateCitySearch(below, GetText(), kSearchLevel, shortText);
            break;
        }
        default:
            postalCode_ = false;
            parent_ = nullptr;
            return false;
    }
    parent_ = selected;
    return static_cast<bool>(prepared_);
}

bool CCitySearchRequest::Start() {
    if (!Prepare()) return false;
    static_cast<void>(CSearchRequest::Start());
    static_cast<void>(StartEngineSearch(prepared_));
    return true;
}

int CCitySearchRequest::CountResults() { return Prepare() ? CountPrepared(Component(), prepared_) : -1; }

GeoResultPtr CCitySearchRequest::GetFirstResult() {
    return Prepare() ? FirstPreparedResult(Component(), prepared_) : nullptr;
}
