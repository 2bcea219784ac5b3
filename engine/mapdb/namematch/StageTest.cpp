/*
 * Runs the level's comparison of a candidate against the folded key and takes the answer from mark
 * 0 in the letter set, not from the match length.
 */
#include "engine/mapdb/namematch/StageTest.h"

#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/StagePrimitive.h"

template <int Level>
bool StageTest<Level>::Test(std::string_view candidate, ByteBitSet* next) {
    if (candidate.data() == nullptr) return false;
    // The end mark tells whether the candidate ended inside the key; it is ours to clear.
    ByteBitSet local;
    ByteBitSet& set = next != nullptr ? *next : local;
    // A mark left in the caller's set by an earlier call would otherwise count as a hit here.
    set.Remove(0);
    int length = 0;
    // Text after an embedded NUL is ignored: "AB\0CD" is compared as "AB".
    const size_t end = candidate.find('\0');
    const int r = PrimitiveOfLevel<Level>()(end == std::string_view::npos ? candidate : candidate.substr(0, end),
                                            key_, length, &set, true);
    const bool answer = r != NameKey8::kNoMatch && set.Contains(0);
    set.Remove(0);
    return answer;
}

template class StageTest<0>;
template class StageTest<1>;
template class StageTest<2>;
template class StageTest<3>;
