/*
 * Walks a private copy of the advice store and builds one advice object per request. The
 * constructor and Next fetch a record into the current slot, and Current derives both texts from
 * that record's phrase key. Clone copies the position along with the store, while the phrase texts
 * are shared.
 */
#include "engine/guidance/advice/AdviceListImpl.h"

#include <new>
#include <string_view>

#include "engine/guidance/advice/Advice.h"
#include "engine/guidance/text/SpeechTextFormatter.h"

namespace {

// Compared exactly: "usa" is not the United States.
constexpr std::wstring_view kUnitedStates = L"USA";

}  // namespace

AdviceListImpl::AdviceListImpl(AdviceStore store, std::shared_ptr<const GuidanceTextMap> phrases, int voiceLanguage,
                               bool tts)
    : store_(std::move(store)), phrases_(std::move(phrases)), voiceLanguage_(voiceLanguage), tts_(tts) {
    valid_ = store_.GetAt(index_, current_);
}

AdviceListImpl::AdviceListImpl(const AdviceListImpl& other)
    : store_(other.store_),
      index_(other.index_),
      valid_(other.valid_),
      phrases_(other.phrases_),
      voiceLanguage_(other.voiceLanguage_),
      tts_(other.tts_) {
    // The fetch result does not count: the copied flag stands (as does a copied record
    // past the end, which a failed fetch leaves alone).
    current_ = other.current_;
    (void)store_.GetAt(index_, current_);
}

bool AdviceListImpl::Next() {
    ++index_;
    // A failed fetch leaves the current record as it was, so past the end Current still builds
    // from the last record fetched.
    valid_ = store_.GetAt(index_, current_);
    return valid_;
}

void AdviceListImpl::Current(std::shared_ptr<IAdvice>& out) {
    std::wstring display = current_.phraseKey;
    SpeechTextFormatter::StripMarkup(display);
    // Starts again from the phrase key, because the display text has already lost its markup.
    std::wstring spoken = current_.phraseKey;
    static const SpeechTextFormatter formatter;
    formatter.ExpandRoadNumbers(spoken, phrases_.get(), current_.manoeuvre.country == kUnitedStates, voiceLanguage_,
                                tts_);
    // The finishing step runs after the road numbers are expanded, and only for a text-to-speech
    // voice.
    if (tts_) SpeechTextFormatter::FinishSpeechText(spoken);
    // When memory for the object runs out, the caller gets a null pointer.
    out.reset(new (std::nothrow) Advice(current_.manoeuvre, std::move(spoken), std::move(display)));
}

void AdviceListImpl::Clone(std::shared_ptr<IAdviceList>& out) {
    out.reset(new (std::nothrow) AdviceListImpl(*this));
}
