#pragma once
// The record-keeping half of every section holder. Stored is the record class it owns;
// Exchanged the class of records it merges from and assigns to (all connection kinds
// exchange as ConnectionRecord, so a holder of one kind can answer a record of another).
#include <string>

#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/configservice/SectionHolder.h"

template <class Stored, class Exchanged = Stored>
class RecordSection : public SectionHolder {
public:
    bool GetName(std::wstring& name) const override {
        name = record_.GetSectionName();
        return true;
    }
    int32_t GetType() const override { return record_.GetRecordType(); }
    bool Matches(const ConfigRecord& record) const override {
        return record.GetRecordType() == record_.GetRecordType() && record.GetSectionName() == record_.GetSectionName();
    }
    bool Merge(const ConfigRecord& record) override {
        const auto* other = dynamic_cast<const Exchanged*>(&record);
        if (!Matches(record) || other == nullptr) return false;
        MergeRecord(*other);
        return true;
    }
    bool AssignTo(ConfigRecord& record) const override {
        auto* target = dynamic_cast<Exchanged*>(&record);
        if (!Matches(record) || target == nullptr) return false;
        AssignRecord(*target);
        return true;
    }

    const Stored& GetRecord() const { return record_; }

protected:
    explicit RecordSection(const std::wstring& sectionName) : record_(sectionName) {}

    virtual void MergeRecord(const Exchanged& other) { record_.MergeFrom(other); }
    virtual void AssignRecord(Exchanged& target) const { target = record_; }

    Stored record_;
};
