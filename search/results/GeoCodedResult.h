#pragma once
// The common part of the country and the federal state: a code attribute, the record of
// that code, a name attribute derived from the code, and the language of the last name
// lookup.
#include <cstdint>
#include <memory>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"

template <class Record>
class GeoCodedResult : public GeoResult {
public:
    using RecordPtr = std::shared_ptr<const Record>;

    // The record replaces the old one; without one the code, the name and the language go.
    void SetRecord(RecordPtr record) {
        ResultAttributes& attributes = *GeoResult::GetAttributes();
        record_ = std::move(record);
        attributes.Remove(derivedKey_);
        if (record_) {
            attributes.SetInt(codeKey_, record_->code);
            SetName(record_->name.c_str());
        } else {
            attributes.Remove(codeKey_);
            DropName();
        }
    }

protected:
    GeoCodedResult(int kind, int32_t codeKey, int32_t derivedKey)
        : GeoResult(kind), codeKey_(codeKey), derivedKey_(derivedKey) {}

    // A record of another code is dropped, so that the next name lookup asks again.
    void SetCodeValue(int32_t code) {
        ResultAttributes& attributes = *GeoResult::GetAttributes();
        attributes.SetInt(codeKey_, code);
        attributes.Remove(derivedKey_);
        if (record_ && static_cast<int32_t>(record_->code) != code) {
            record_.reset();
            DropName();
        }
    }
    bool GetCodeValue(int32_t& code) { return GeoResult::GetAttributes()->GetInt(codeKey_, code); }
    // True, with the language stored, when the name was last looked up in another one.
    bool LanguageChanged(int32_t language) {
        if (language == language_) return false;
        language_ = language;
        return true;
    }

private:
    void DropName() {
        SetName(nullptr);
        language_ = -1;
    }

    int32_t codeKey_;
    int32_t derivedKey_;
    RecordPtr record_;
    int32_t language_ = -1;
};
