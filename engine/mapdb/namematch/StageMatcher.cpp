/*
 * Scores a candidate in up to four arrangements: the key at the start, the key at a word start,
 * its words at word starts, its words anywhere. Lower results are better. The first two run the
 * level's primitive on the name directly; the word searches copy the name into buffer_, where
 * WordStep places one key word after another and leaves the best results in members. Those members
 * and the set pointers belong to the running call, so one matcher must not serve two calls at
 * once.
 */
#include "engine/mapdb/namematch/StageMatcher.h"

#include <algorithm>
#include <utility>

#include "engine/mapdb/namematch/NextLetterSet.h"

namespace {

void ClearSet(ByteBitSet* set) {
    if (set != nullptr) set->Clear();
}

void RemoveEnd(ByteBitSet* set) {
    if (set != nullptr) set->Remove(0);
}

// The candidate up to its first NUL: names are C strings.
std::string_view AsName(std::string_view candidate) {
    const size_t end = candidate.find('\0');
    return end == std::string_view::npos ? candidate : candidate.substr(0, end);
}

}  // namespace

template <int Level>
StageMatcher<Level>::StageMatcher(std::string key) : key_(std::move(key)) {
    CharTables::Init();
    // WordStep reads words_[0] without a check, so the split has to yield at least one word, even
    // for an empty key.
    NameKey8::SplitWords(key_, keyFromFirstWord_, words_);
}

template <int Level>
void StageMatcher<Level>::Mark(int32_t from, int count) {
    if (highlight_ == nullptr) return;
    // The bits of the highlight set are positions in the name, not character codes.
    for (int k = 0; k < count; ++k) highlight_->Add(static_cast<uint32_t>(from + k) & 0xFFu);
}

template <int Level>
int StageMatcher<Level>::MatchPrefix(std::string_view candidate, ByteBitSet* highlight, ByteBitSet* next) {
    ClearSet(highlight);
    // A null view means there is no name; an empty name goes on and is compared.
    if (candidate.data() == nullptr) return kNoMatch;
    highlight_ = highlight;
    int length = 0;
    const int q = PrimitiveOfLevel<Level>()(AsName(candidate), key_, length, next, false);
    if (q != kNoMatch) Mark(0, length);
    RemoveEnd(next);
    highlight_ = nullptr;
    return q;
}

template <int Level>
int StageMatcher<Level>::MatchWordStart(std::string_view candidate, int& prefix, ByteBitSet* highlight,
                                        ByteBitSet* next) {
    ClearSet(highlight);
    if (candidate.data() == nullptr) {
        prefix = kNoMatch;
        return kNoMatch;
    }
    constexpr StagePrimitive primitive = PrimitiveOfLevel<Level>();
    const std::string_view name = AsName(candidate);
    highlight_ = highlight;
    state_ = kNothingYet;
    int length = 0;
    const int q = primitive(name, key_, length, next, false);
    prefix = q;
    int best = q;
    if (q != kNoMatch) {
        state_ = kWholeKey;
        Mark(0, length);
    }
    for (size_t pos = 0; pos < name.size(); ++pos) {
        // Position 0 is tried again although the key was compared there, this time with the key
        // from its first word on.
        if (pos != 0 && !IsWordSeparator(static_cast<uint8_t>(name[pos - 1]))) continue;
        if (FailsAtFirst<Level>(static_cast<uint8_t>(name[pos]), static_cast<uint8_t>(keyFromFirstWord_[0]))) continue;
        const int c = primitive(name.substr(pos), keyFromFirstWord_, length, next, false);
        // Only a strictly better result counts, so among equal word starts the first keeps the
        // highlight.
        if (c >= best) continue;
        best = c;
        // A whole key match at the start keeps its highlight even when a later word start scores
        // better: with 2 at the start and 0 at a word, 0 is returned but the start stays marked.
        if (state_ >= kKeyAtWordStart) {
            state_ = kKeyAtWordStart;
            ClearSet(highlight);
            Mark(static_cast<int32_t>(pos), length);
        }
    }
    RemoveEnd(next);
    highlight_ = nullptr;
    return best;
}

template <int Level>
int StageMatcher<Level>::MatchWordsAtWordStarts(std::string_view candidate, int& prefix, int& keyAtWordStart,
                                                ByteBitSet* highlight, ByteBitSet* next) {
    SearchWords(candidate, true, prefix, highlight, next);
    keyAtWordStart = bestKeyAtWordStart_;
    return EndWordSearch(bestWordsAtWordStarts_);
}

template <int Level>
int StageMatcher<Level>::MatchWordsAnywhere(std::string_view candidate, int& prefix, int& keyAtWordStart,
                                            int& wordsAtWordStarts, ByteBitSet* highlight, ByteBitSet* next) {
    SearchWords(candidate, false, prefix, highlight, next);
    // Both narrower results come from the same pass. Any placement that improves the word start
    // result is also offered to bestAnyArrangement_, so the returned value is never worse than
    // wordsAtWordStarts.
    keyAtWordStart = bestKeyAtWordStart_;
    wordsAtWordStarts = bestWordsAtWordStarts_;
    return EndWordSearch(bestAnyArrangement_);
}

template <int Level>
int StageMatcher<Level>::EndWordSearch(int result) {
    // Null while no name was searched: the set stays as it is.
    if (next_ != nullptr) {
        // Another word may follow what matched.
        if (result != kNoMatch) next_->Add(' ');
        next_->Remove(0);
    }
    highlight_ = next_ = nullptr;
    return result;
}

template <int Level>
void StageMatcher<Level>::SearchWords(std::string_view candidate, bool onlyAtWordStarts, int& prefix,
                                      ByteBitSet* highlight, ByteBitSet* next) {
    ClearSet(highlight);
    if (candidate.data() == nullptr) {
        // next_ stays null on this path, which is how EndWordSearch knows to leave the set alone.
        prefix = bestKeyAtWordStart_ = bestWordsAtWordStarts_ = bestAnyArrangement_ = kNoMatch;
        return;
    }
    highlight_ = highlight;
    next_ = next;
    // The cut keeps every position inside wordLengths_ and leaves room in buffer_ for the
    // terminator.
    const std::string_view name = AsName(candidate).substr(0, kMaxCandidate);
    std::copy(name.begin(), name.end(), buffer_.begin());
    candidateLength_ = static_cast<int32_t>(name.size());
    buffer_[name.size()] = '\0';
    state_ = kAnyArrangement;
    budget_ = kWordSearchBudget;
    int length = 0;
    // Letters are not collected here, hence the null set; they come from the last key word in
    // WordStep.
    const int q = PrimitiveOfLevel<Level>()(name, key_, length, nullptr, false);
    // A whole key match at the start counts for the wider arrangements too, so a placement must
    // beat it to change them.
    bestKeyAtWordStart_ = bestWordsAtWordStarts_ = bestAnyArrangement_ = q;
    prefix = q;
    if (q != kNoMatch) {
        state_ = kWholeKey;
        Mark(0, length);
    }
    WordStep(0, 0, true, onlyAtWordStarts);
}

template <int Level>
bool StageMatcher<Level>::IsWordStartInBuffer(int32_t pos) const {
    // A matched word keeps only its first character replaced by 0, which never separates.
    return pos == 0 || IsWordSeparator(static_cast<uint8_t>(buffer_[pos - 1]));
}

// The name holds no NUL of its own, so a 0 in front of candidateLength_ marks a placed word. With
// "MAIN" placed at 0 in "MAIN ROAD", a start at 0 moves to 4. The minimum step of 1 keeps the loop
// moving.
template <int Level>
int32_t StageMatcher<Level>::SkipMatchedWords(int32_t pos) const {
    while (pos < candidateLength_ && buffer_[pos] == '\0') pos += std::max(wordLengths_[pos], 1);
    return pos;
}

// Tries the given key word at each free position, blanks it out, recurses for the next word and
// restores the buffer. Each word searches from the front again, so the order in the name is free:
// for MAIN and ROAD against "ROAD MAIN", MAIN is placed at 5 and ROAD then at 0.
template <int Level>
void StageMatcher<Level>::WordStep(size_t word, int running, bool previousAtStart, bool onlyAtWordStarts) {
    constexpr StagePrimitive primitive = PrimitiveOfLevel<Level>();
    const bool last = word + 1 == words_.size();
    const std::string& typed = words_[word];
    // An empty candidate still offers its one (empty) position.
    const int32_t end = std::max(candidateLength_, int32_t{1});
    for (int32_t pos = SkipMatchedWords(0); pos < end; pos = SkipMatchedWords(pos + 1)) {
        // True only while this word and all words before it sit at word starts.
        const bool atStart = previousAtStart && IsWordStartInBuffer(pos);
        if (onlyAtWordStarts && !atStart) continue;
        if (FailsAtFirst<Level>(static_cast<uint8_t>(buffer_[pos]), static_cast<uint8_t>(typed[0]))) continue;
        // The budget stays negative once spent, so the outer levels also stop at their next
        // comparison, after restoring their own character.
        if (--budget_ < 0) return;
        const std::string_view rest(buffer_.data() + pos, static_cast<size_t>(candidateLength_ - std::min(pos, candidateLength_)));
        int length = 0;
        // Only the last key word collects letters, and it is reached only once all the earlier
        // words have a place.
        const int f = primitive(rest, typed, length, last ? next_ : nullptr, false);
        if (f == kNoMatch) continue;
        // An arrangement is as loose as its loosest word: qualities 0 and 2 give 2.
        const int h = std::max(running, f);
        if (atStart && word == 0) {
            int f2 = f;
            int length2 = length;
            // With several words, the whole key from its first word is compared at this place too;
            // a single word reuses its own result.
            if (!last) f2 = primitive(rest, keyFromFirstWord_, length2, nullptr, false);
            if (f2 < bestKeyAtWordStart_) {
                bestKeyAtWordStart_ = f2;
                if (state_ >= kKeyAtWordStart) {
                    state_ = kKeyAtWordStart;
                    ClearSet(highlight_);
                    Mark(pos, length2);
                }
            }
        }
        const char saved = buffer_[pos];
        // A match of length 0 covers nothing and must not block its position for other words.
        if (length > 0) {
            buffer_[pos] = '\0';
            wordLengths_[pos] = length;
        }
        if (!last) {
            WordStep(word + 1, h, atStart, onlyAtWordStarts);
        } else {
            if (atStart && h < bestWordsAtWordStarts_) {
                bestWordsAtWordStarts_ = h;
                if (state_ >= kWordsAtWordStarts) {
                    state_ = kWordsAtWordStarts;
                    // The highlight is read from the zeros in buffer_, so it must be rebuilt
                    // before the character is restored below.
                    RebuildHighlight();
                }
            }
            // This test has to come before the update of bestAnyArrangement_, or h would no longer
            // be smaller.
            if (!atStart && h < bestAnyArrangement_ && state_ == kAnyArrangement) RebuildHighlight();
            if (h < bestAnyArrangement_) bestAnyArrangement_ = h;
        }
        // The length in wordLengths_ may stay behind, as it is read only where buffer_ holds 0.
        buffer_[pos] = saved;
    }
}

template <int Level>
void StageMatcher<Level>::RebuildHighlight() {
    if (highlight_ == nullptr) return;
    highlight_->Clear();
    for (int32_t pos = 0; pos < candidateLength_; ++pos) {
        // With ROAD at 0 and MAIN at 5 this marks positions 0 to 3 and 5 to 8.
        if (buffer_[pos] == '\0') Mark(pos, wordLengths_[pos]);
    }
}

// The member definitions are in this source file, so a further level needs its instantiation here
// and the matching extern line in the header.
template class StageMatcher<0>;
template class StageMatcher<1>;
template class StageMatcher<2>;
template class StageMatcher<3>;
