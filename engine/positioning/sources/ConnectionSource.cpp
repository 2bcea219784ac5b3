#include "engine/positioning/sources/ConnectionSource.h"

#include <algorithm>

ConnectionSource::ConnectionSource(const GpsTmcByteSource* source) : source_(source ? source->Clone() : nullptr) {}

ConnectionSource::~ConnectionSource() = default;

int ConnectionSource::Read(uint8_t* buffer, int capacity) {
    if (!source_) return 0;
    return source_->Read(buffer, std::min(capacity, 32));
}
