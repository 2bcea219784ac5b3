#pragma once
// A formatter that hands out queued records, one per GetData, then false: fillers under
// test see exactly the records a test scripts.
#include <deque>
#include <utility>

#include "app/shell/CFormatter.h"

namespace testsupport {

template <class Record>
class ScriptedFormatter : public CFormatter {
public:
    ScriptedFormatter& Push(Record record) {
        records_.push_back(std::move(record));
        return *this;
    }
    // Every later GetData hands out a copy of record (until Clear).
    void SetSticky(Record record) {
        sticky_ = std::move(record);
        hasSticky_ = true;
    }
    void Clear() {
        records_.clear();
        hasSticky_ = false;
    }
    int Calls() const { return calls_; }
    size_t Pending() const { return records_.size(); }

    bool GetData(FormatterRecord& record) override {
        ++calls_;
        auto* out = dynamic_cast<Record*>(&record);
        if (out == nullptr) return false;
        if (!records_.empty()) {
            *out = std::move(records_.front());
            records_.pop_front();
            return true;
        }
        if (hasSticky_) {
            *out = sticky_;
            return true;
        }
        return false;
    }

private:
    std::deque<Record> records_;
    Record sticky_{};
    bool hasSticky_ = false;
    int calls_ = 0;
};

}  // namespace testsupport
