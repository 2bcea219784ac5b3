#pragma once
// The advice list a generator hands out: a snapshot of its advice store walked forwards.
// Each Current makes a new immutable advice whose display text is the phrase without
// markup and whose spoken text has its road numbers expanded for the voice. A list is used
// by one thread at a time; clones walk on their own.
#include <memory>

#include "engine/guidance/Forward.h"
#include "engine/guidance/advice/AdviceStore.h"
#include "engine/mapdb/advice/IAdviceGenerator.h"

class AdviceListImpl final : public IAdviceList {
public:
    // Stands on record 0. The phrase texts are the data set's snapshot, held for the
    // list's life (null: numbers are spoken as their patterns).
    AdviceListImpl(AdviceStore store, std::shared_ptr<const GuidanceTextMap> phrases, int voiceLanguage, bool tts);

    bool Next() override;
    void Current(std::shared_ptr<IAdvice>& out) override;
    bool IsValid() override { return valid_; }
    void Clone(std::shared_ptr<IAdviceList>& out) override;

private:
    AdviceListImpl(const AdviceListImpl& other);

    AdviceStore store_;
    AdviceRecord current_;
    int32_t index_ = 0;
    bool valid_ = false;
    std::shared_ptr<const GuidanceTextMap> phrases_;
    int32_t voiceLanguage_ = 0;
    bool tts_ = false;
};
