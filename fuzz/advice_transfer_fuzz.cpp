// libFuzzer entry for hostile advice transfer buffers: the input is decoded as advices
// back to back; every advice decoded is encoded again (it must fit the published bound)
// and its texts go through the speech clean-ups and road-number expansion.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guidance/advice/AdviceStore.h"
#include "engine/guidance/advice/AdviceTransfer.h"
#include "engine/guidance/text/SpeechTextFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AdviceStore store;
    (void)store.Decode(data, size);
    const SpeechTextFormatter formatter;
    const GuidanceTextMap phrases{{L"x", L"[x]"}, {L"x0x", L"[x] o [x] [x]"}, {L"zz", L"z"}};
    std::vector<uint8_t> buffer(kMaxEncodedAdviceSize);
    for (int i = 0; i < store.Count(); ++i) {
        if (store.Encode(i, buffer.data(), buffer.size()) == 0) __builtin_trap();
        AdviceRecord record;
        if (!store.GetAt(i, record)) __builtin_trap();
        std::wstring sign = record.manoeuvre.toStreet;
        SpeechTextFormatter::CleanSignText(sign, true);
        std::wstring street = record.manoeuvre.fromStreet;
        SpeechTextFormatter::CleanStreetText(street);
        SpeechTextFormatter::SpaceWords(street);
        std::wstring spoken = record.text.analyserText1.str() + L" #" + record.text.roadNumber.str() + L"# (" +
                              record.text.nextDirection.str() + L")";
        formatter.ExpandRoadNumbers(spoken, &phrases, true, SpeechTextFormatter::kUsEnglishVoice, i % 2 == 0);
        formatter.ExpandRoadNumbers(sign, &phrases, false, 0, false);
        SpeechTextFormatter::FinishSpeechText(spoken);
        std::wstring direction = record.text.streetType;
        formatter.ExpandDirection(direction);
    }
    return 0;
}
