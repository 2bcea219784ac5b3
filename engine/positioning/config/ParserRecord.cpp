/*
 * Builds the items of a parser section and applies Reset, SetDefaults and MergeFrom to the single
 * items and to the ten numbered inputs alike. The constructor fills inputs once, and GetInput and
 * MergeFrom count on that size afterwards. The single items start not valid, so their defaults
 * become active but are neither written nor merged until a value is accepted.
 */
#include "engine/positioning/config/ParserRecord.h"

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/NumberedKey.h"
#include "engine/positioning/config/PosSysVocabulary.h"

namespace {

constexpr int32_t kTextMax = 256;

const wchar_t* InputDefault(int n) {
    if (n == 1) return possys::kDefaultInput1;
    if (n == 2) return possys::kDefaultInput2;
    return L"";
}

}  // namespace

// Built on the first call and shared by all callers, so the returned reference stays usable until
// program exit.
const ConfigStringParam& NullStringParam() {
    // Its length bounds exclude every text; const, so nothing can make it active.
    static const ConfigStringParam item(L"", L"", 0, kTextMax, false);
    return item;
}

ParserRecord::ParserRecord(const std::wstring& sectionName)
    : ConfigRecord(sectionName, kConfigRecordParser), sourceSelection(1, 0, 6, 0, false),
      type(L"", L"", kTextMax, 0, false, possys::kKeyType),
      startDelimiter(possys::kDefaultStartDelimiter, L"", kTextMax, 0, false, possys::kKeyStartDelimiter),
      endDelimiter(possys::kDefaultEndDelimiter, L"", kTextMax, 0, false, possys::kKeyEndDelimiter),
      checksumDelimiter(possys::kDefaultChecksumDelimiter, L"", kTextMax, 0, false, possys::kKeyChecksumDelimiter),
      fieldDelimiter(possys::kDefaultFieldDelimiter, L"", kTextMax, 0, false, possys::kKeyFieldDelimiter),
      autoDetectEnabled(1, -2, 2, -1, false, possys::kKeyAutoDetectEnabled),
      autoDetectTimeout(60, -3, 100000001, -2, false, possys::kKeyAutoDetectTimeout) {
    inputs.reserve(kInputCount);
    // Inputs 1 and 2 get a sentence template as default, 3 to 10 an empty text. Each item copies
    // its key, so the local string may go out of scope.
    for (int n = 1; n <= kInputCount; ++n) {
        const std::wstring key = NumberedKey(possys::kKeyInputPattern, n);
        inputs.emplace_back(InputDefault(n), L"", kTextMax, 0, true, key.c_str());
    }
    Reset();
}

const ConfigStringParam& ParserRecord::GetInput(int n) const {
    if (n < 1 || n > kInputCount) return NullStringParam();
    // Input 1 is at index 0, input 10 at index 9.
    return inputs[static_cast<size_t>(n - 1)];
}

void ParserRecord::Reset() {
    sourceSelection.Reset();
    // Pointers, because a braced list of the items themselves would hold copies and leave the
    // members unchanged.
    for (ConfigStringParam* item : {&type, &startDelimiter, &endDelimiter, &checksumDelimiter, &fieldDelimiter}) {
        item->Reset();
    }
    autoDetectEnabled.Reset();
    autoDetectTimeout.Reset();
    for (ConfigStringParam& item : inputs) item.Reset();
}

void ParserRecord::SetDefaults() {
    sourceSelection.SetDefault();
    for (ConfigStringParam* item : {&type, &startDelimiter, &endDelimiter, &checksumDelimiter, &fieldDelimiter}) {
        item->SetDefault();
    }
    autoDetectEnabled.SetDefault();
    autoDetectTimeout.SetDefault();
    for (ConfigStringParam& item : inputs) item.SetDefault();
}

void ParserRecord::MergeFrom(const ParserRecord& other) {
    sourceSelection.MergeFrom(other.sourceSelection);
    type.MergeFrom(other.type);
    startDelimiter.MergeFrom(other.startDelimiter);
    endDelimiter.MergeFrom(other.endDelimiter);
    checksumDelimiter.MergeFrom(other.checksumDelimiter);
    fieldDelimiter.MergeFrom(other.fieldDelimiter);
    autoDetectEnabled.MergeFrom(other.autoDetectEnabled);
    autoDetectTimeout.MergeFrom(other.autoDetectTimeout);
    // Defaults of inputs are valid and so take part in a merge. The empty default of input 3
    // equals the marker: Set refuses it, and this record's input 3 turns inactive but keeps its
    // old text.
    for (size_t i = 0; i < inputs.size(); ++i) inputs[i].MergeFrom(other.inputs[i]);
}
