/*
 * Carries the shared course of searches that walk the address index with a cursor. First drops the
 * old cursor, runs the query and makes a result from the current record; Next moves the cursor and
 * does the same. StartRequest prepares the index for a query, and the Take methods copy match data
 * into the search afterwards.
 */
#include "search/resultlists/ResultListSearch.h"

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/index/SearchRequestInfo.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/nearby/AncestorCode.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "search/address/AddressRecordLink.h"
#include "search/address/CoreAddressRecords.h"

ResultListSearch::ResultListSearch(GeoResultPtr parent, const wchar_t* name, int level)
    : NamedSearch(std::move(parent), name, level) {}

ResultListSearch::ResultListSearch(const ResultListSearch& other) : NamedSearch(other) {}

ResultListSearch::~ResultListSearch() {
    linkParent_ = nullptr;
    cursor_ = nullptr;
}

void ResultListSearch::Reset() {
    NamedSearch::Reset();
    linkParent_ = nullptr;
    cursor_ = nullptr;
}

void ResultListSearch::First(GeoResultPtr& out) {
    Reset();
    out = nullptr;
    if (RunQuery()) MakeCurrentResult(out);
}

void ResultListSearch::Next(GeoResultPtr& out) {
    out = nullptr;
    // Without a cursor, or once it has run out, out stays null.
    if (!cursor_ || !cursor_->HasCurrent()) return;
    (void)cursor_->Next();
    MakeCurrentResult(out);
}

// The returned pointer is borrowed from keep, so the caller must hold keep for as long as it uses
// the index.
IAddressIndex* ResultListSearch::StartRequest(quor::RefCntPtr<IAddressIndex>& keep, const RequestModes& modes) {
    const quor::IntfPtr<IRariDidCoreLink>& link = GetCoreLink();
    if (!link || !link->IsCoreOpen()) return nullptr;
    auto* service = dynamic_cast<IRariDidServiceLink*>(link.Get());
    if (service == nullptr) return nullptr;
    keep = service->GetAddressIndex();
    if (!keep) return nullptr;
    SearchRequestInfo request;
    uint32_t code = 0;
    if (GetAncestorCode(GetParentResult(), 0, &code)) request.countryCode = code;
    // Cleared so that the country's code can't be taken for the region's.
    code = 0;
    if (GetAncestorCode(GetParentResult(), 2, &code)) request.regionCode = code;
    auto* records = AddressRecordsOf(link.Get());
    // Carries the current language; without address records, -1 becomes 0xFFFFFFFF.
    request.kindCode = static_cast<uint32_t>(records != nullptr ? records->GetCurrentLanguage() : -1);
    request.kindMode = modes.queryMode;
    request.maskA = modes.code;
    request.maskB = static_cast<uint32_t>(SearchLevelMask(GetLevel()));
    request.matcherFlag = modes.matcherFlag;
    keep->SetSearchRequest(request);
    // Keeps the letters of an earlier query out of this one's status.
    status_.Clear();
    return keep.Get();
}

// Null when reporting is off, in which case TakeStatus leaves the query status untouched.
NextLetterSet* ResultListSearch::StatusSet() { return Options().reportQueryStatus ? &status_ : nullptr; }

void ResultListSearch::TakeStatus() {
    if (!Options().reportQueryStatus) return;
    for (size_t i = 0; i < QueryStatus().size(); ++i) QueryStatus()[i] = static_cast<int32_t>(status_.Words()[i]);
}

void ResultListSearch::TakePosition(const IAddressEntry& record) {
    const uint32_t* words = record.Highlight();
    for (size_t i = 0; i < ResultPosition().size(); ++i) {
        // Zeroes are written when there is no highlight, so the previous record's position doesn't
        // linger.
        ResultPosition()[i] = words != nullptr ? static_cast<int32_t>(words[i]) : 0;
    }
}
