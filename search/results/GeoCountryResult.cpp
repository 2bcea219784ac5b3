/*
 * Represents a country by its code and derives the rest on demand: GetName fetches the record for
 * the current language, GetAttributes the vehicle code text. Keys carry only the code after the
 * base fields, so a result read back gets its name from the next lookup.
 */
#include "search/results/GeoCountryResult.h"

#include <cwchar>

#include "engine/routing/nearby/KeyText.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/paths/CountryCodes.h"
#include "search/resolvers/AreaLevelResolver.h"
#include "search/results/OpenRecordLink.h"
#include "search/results/ResultKeyFields.h"

void GeoCountryResult::SetCode(int32_t code) { SetCodeValue(code); }

// 0 stands for no code, so two countries without one can compare equal in IsEqual.
int32_t GeoCountryResult::GetCode() {
    int32_t code = 0;
    return GetCodeValue(code) ? code : 0;
}

bool GeoCountryResult::IsEqual(ISearchResult& other) {
    auto* country = dynamic_cast<GeoCountryResult*>(&other);
    return GeoResult::IsEqual(other) && country != nullptr && country->GetCode() == GetCode();
}

const wchar_t* GeoCountryResult::GetName() {
    if (AddressRecordLink* link = OpenRecordLink(*this)) {
        const int32_t language = NormalizeCountryId(link->GetCurrentLanguage());
        // Asks for a record only when the language differs from the last one asked for. Without an
        // open link or a record, the name held so far stays.
        if (LanguageChanged(language)) {
            if (CountryRecordPtr record = link->GetCountryRecord(GetCode(), language)) SetRecord(std::move(record));
        }
    }
    return GeoResult::GetName();
}

ResultAttributes* GeoCountryResult::GetAttributes() {
    ResultAttributes* attributes = GeoResult::GetAttributes();
    // GetCode reads through the base GetAttributes; going through this override would recurse.
    const int32_t code = GetCode();
    if (!attributes->Has(ResultAttributes::kVehicleCode) && code != 0) {
        attributes->SetText(ResultAttributes::kVehicleCode, CountryCodeText(code));
    }
    return attributes;
}

void GeoCountryResult::GetKey(std::wstring& out) {
    GeoResult::GetKey(out);
    AppendCodeField(out, GetCode());
}

const wchar_t* GeoCountryResult::ParseKey(const wchar_t* text) {
    int32_t code = 0;
    const wchar_t* end = ReadCodeField(GeoResult::ParseKey(text), code);
    // Through SetCode, so a held record of code 5 is dropped when the key says 7.
    if (end != nullptr) SetCode(code);
    return end;
}

std::unique_ptr<IResultResolver> GeoCountryResult::CreateResolver() { return MakeCountryResolver(GetSource()); }
