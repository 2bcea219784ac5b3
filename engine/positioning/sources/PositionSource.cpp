/*
 * Keeps separate listener lists for fixes and status codes: adding hands the delegate over to its
 * list, removing finds it by reference, and derived sources notify both through the protected
 * helpers.
 */
#include "engine/positioning/sources/PositionSource.h"

PositionSource::~PositionSource() = default;

bool PositionSource::AddFixListener(std::unique_ptr<FixDelegate> delegate) {
    return fixListeners_.Add(std::move(delegate));
}

void PositionSource::RemoveFixListener(const FixDelegate& listener) { fixListeners_.Remove(listener); }

bool PositionSource::AddStatusListener(std::unique_ptr<StatusDelegate> delegate) {
    return statusListeners_.Add(std::move(delegate));
}

void PositionSource::RemoveStatusListener(const StatusDelegate& listener) { statusListeners_.Remove(listener); }
