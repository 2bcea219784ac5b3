/*
 * Names a state from its record and refreshes that name when the interface language changes. The
 * code ties the methods together: GetName and GetAttributes look records up by it, IsEqual
 * compares it and the key text carries it. Records are read through the open link; without one
 * GetName returns the name already stored.
 */
#include "search/results/GeoFederalStateResult.h"


#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/paths/CountryCodes.h"
#include "search/resolvers/AreaLevelResolver.h"
#include "search/results/OpenRecordLink.h"
#include "search/results/ResultKeyFields.h"

namespace {

constexpr uint16_t kNoState = 65535;
// Languages below this number have a variant, this much higher, for a state's own names.
constexpr int32_t kOwnLanguageOffset = 100;

// The record of the code in the language the state's names are read in: its own language
// where that is the interface language.
StateRecordPtr StateRecordLookup(AddressRecordLink& link, uint16_t code, int32_t language) {
    // Language 0 yields the record whose language field serves as the state's own language. If
    // that is 7 and the interface language 7 normalises to 7, the name is read with 107; with any
    // other own language it is read with 7.
    const StateRecordPtr own = link.GetStateRecord(code, 0);
    if (own && own->language == NormalizeCountryId(language) && language < kOwnLanguageOffset) {
        language += kOwnLanguageOffset;
    }
    return link.GetStateRecord(code, language);
}

}  // namespace

void GeoFederalStateResult::SetCode(uint16_t code) { SetCodeValue(code); }

uint16_t GeoFederalStateResult::GetCode() {
    int32_t code = 0;
    return GetCodeValue(code) ? static_cast<uint16_t>(code) : kNoState;
}

bool GeoFederalStateResult::IsEqual(ISearchResult& other) {
    auto* state = dynamic_cast<GeoFederalStateResult*>(&other);
    // Two states without a code both report 65535 and so agree in this last comparison.
    return GeoResult::IsEqual(other) && state != nullptr && state->GetCode() == GetCode();
}

const wchar_t* GeoFederalStateResult::GetName() {
    if (AddressRecordLink* link = OpenRecordLink(*this)) {
        const int32_t language = NormalizeCountryId(link->GetCurrentLanguage());
        if (LanguageChanged(language)) {
            const uint16_t code = GetCode();
            if (code == 0) {
                SetName(nullptr);
                return nullptr;
            }
            // When no record is found SetRecord is not called, so the result keeps the name it
            // had.
            if (StateRecordPtr record = StateRecordLookup(*link, code, language)) SetRecord(std::move(record));
        }
    }
    return GeoResult::GetName();
}

ResultAttributes* GeoFederalStateResult::GetAttributes() {
    ResultAttributes* attributes = GeoResult::GetAttributes();
    const uint16_t code = GetCode();
    AddressRecordLink* link = OpenRecordLink(*this);
    if (!attributes->Has(ResultAttributes::kLocalStateName) && code != 0 && link != nullptr) {
        // The first read only tells the state's own language; the second fetches the name in that
        // language. Once the attribute is stored, later calls skip both reads.
        if (const StateRecordPtr own = link->GetStateRecord(code, 0)) {
            if (const StateRecordPtr local = link->GetStateRecord(code, own->language)) {
                attributes->SetText(ResultAttributes::kLocalStateName, local->name);
            }
        }
    }
    return attributes;
}

void GeoFederalStateResult::GetKey(std::wstring& out) {
    GeoResult::GetKey(out);
    AppendCodeField(out, GetCode());
}

const wchar_t* GeoFederalStateResult::ParseKey(const wchar_t* text) {
    int32_t code = 0;
    const wchar_t* end = ReadCodeField(GeoResult::ParseKey(text), code);
    // A null end means the code field could not be read, and the earlier code then stays.
    if (end != nullptr) SetCode(static_cast<uint16_t>(code));
    return end;
}

std::unique_ptr<IResultResolver> GeoFederalStateResult::CreateResolver() {
    return MakeFederalStateResolver(GetSource());
}
