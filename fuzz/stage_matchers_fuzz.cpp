// Stage matchers and stage tests on arbitrary keys and candidate names (names come from the
// card's name files): byte 0 picks the level, the key runs to the first byte 0x01, the rest
// is the candidate. Every operation must end, and mark only positions of the candidate.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/mapdb/namematch/IStageMatcher.h"
#include "engine/mapdb/namematch/IStageTest.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/StageMatcherFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int level = data[0] % 5;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t split = rest.find('\x01');
    const std::string key(rest.substr(0, split));
    const std::string_view candidate = split == std::string_view::npos ? std::string_view("") : rest.substr(split + 1);

    const IStageMatcherPtr matcher = CreateStageMatcher(key, level);
    if (!matcher) return 0;
    ByteBitSet highlight;
    ByteBitSet next;
    int a = 0;
    int b = 0;
    int c = 0;
    const int results[] = {matcher->MatchPrefix(candidate, &highlight, &next),
                           matcher->MatchWordStart(candidate, a, &highlight, &next),
                           matcher->MatchWordsAtWordStarts(candidate, a, b, &highlight, &next),
                           matcher->MatchWordsAnywhere(candidate, a, b, c, &highlight, &next)};
    for (int q : results) {
        if (q < 0 || q > IStageMatcher::kNoMatch) std::abort();
    }
    // The word search works on at most 256 characters of the name up to its first NUL.
    const size_t length = std::min(candidate.find('\0'), candidate.size());
    for (uint32_t pos = static_cast<uint32_t>(std::min<size_t>(length, 256)); pos < 256; ++pos) {
        if (highlight.Contains(pos)) std::abort();
    }
    if (next.Contains(0)) std::abort();
    const IStageTestPtr test = CreateStageTest(key, level);
    if (test) static_cast<void>(test->Test(candidate, &next));
    return 0;
}
