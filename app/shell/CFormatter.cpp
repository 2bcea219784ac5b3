#include "app/shell/CFormatter.h"

#include <algorithm>

void ClearInt8Array(uint32_t* words) { std::fill_n(words, FormatterData().size(), 0u); }

CFormatter::~CFormatter() = default;

void CFormatter::Push(const FormatterRequest& request) {
    // The node is made before the lock is taken, so no allocation happens under it.
    std::list<FormatterRequest> node{request};
    RecursiveLockGuard guard(lock_);
    requests_.splice(requests_.end(), node);
}

bool CFormatter::Pop(FormatterRequest& request) {
    RecursiveLockGuard guard(lock_);
    if (requests_.empty()) return false;
    request = requests_.front();
    requests_.pop_front();
    return true;
}

bool CFormatter::PushRequest(bool flag, int32_t id) {
    Push(FormatterRequest{id, flag, {}});
    return true;
}

bool CFormatter::PushRequestWithData(bool flag, const uint32_t* data, int32_t id) {
    FormatterRequest request{id, flag, {}};
    std::copy_n(data, request.data.size(), request.data.begin());
    Push(request);
    return true;
}

bool CFormatter::PopRequest(int32_t& id, bool& flag) {
    FormatterRequest request;
    if (!Pop(request)) return false;
    id = request.id;
    flag = request.flag;
    return true;
}

bool CFormatter::PopRequestWithData(int32_t& id, bool& flag, uint32_t* data) {
    FormatterRequest request;
    if (!Pop(request)) return false;
    id = request.id;
    flag = request.flag;
    std::copy(request.data.begin(), request.data.end(), data);
    return true;
}
