#pragma once
// A connection over the vehicle's CAN bus: the base items plus type and channel.
#include "engine/positioning/config/ConnectionRecord.h"

class CanConnectionRecord : public ConnectionRecord {
public:
    explicit CanConnectionRecord(const std::wstring& sectionName);

    // Type and Channel only; the base items go through ConnectionRecord's operations.
    void Reset();
    void SetDefaults();
    void MergeFrom(const CanConnectionRecord& other);
    using ConnectionRecord::MergeFrom;

    ConfigIntParam type;
    ConfigIntParam channel;
};
