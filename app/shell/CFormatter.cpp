#include "app/shell/CFormatter.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

namespace {

std::atomic<int> g_failingNodeAllocations{0};

}  // namespace

void ClearInt8Array(uint32_t* words) { std::fill_n(words, FormatterData().size(), 0u); }

CFormatter::CFormatter() { sentinel_.next = sentinel_.prev = &sentinel_; }

CFormatter::~CFormatter() {
    for (Node* node = sentinel_.next; node != &sentinel_;) delete std::exchange(node, node->next);
    while (spare_ != nullptr) delete std::exchange(spare_, spare_->next);
}

void CFormatter::FailNodeAllocationsForTesting(int count) { g_failingNodeAllocations.store(count); }

CFormatter::Node* CFormatter::NewNode() {
    int failing = g_failingNodeAllocations.load();
    while (failing > 0) {
        if (g_failingNodeAllocations.compare_exchange_weak(failing, failing - 1)) return nullptr;
    }
    return new (std::nothrow) Node();
}

void CFormatter::LinkAtTail(Node* node) {
    node->next = &sentinel_;
    node->prev = sentinel_.prev;
    sentinel_.prev->next = node;
    sentinel_.prev = node;
}

CFormatter::Node* CFormatter::TakeSpare() {
    Node* node = spare_;
    if (node != nullptr) {
        spare_ = node->next;
        --spareCount_;
    }
    return node;
}

bool CFormatter::Push(const FormatterRequest& request) {
    {
        RecursiveLockGuard guard(lock_);
        if (Node* node = TakeSpare()) {
            node->request = request;
            LinkAtTail(node);
            return true;
        }
    }
    // A new node is made outside the lock, so that no allocation happens under it.
    Node* node = NewNode();
    if (node == nullptr) return false;
    node->request = request;
    RecursiveLockGuard guard(lock_);
    LinkAtTail(node);
    return true;
}

bool CFormatter::Pop(FormatterRequest& request) {
    Node* surplus = nullptr;
    {
        RecursiveLockGuard guard(lock_);
        Node* head = sentinel_.next;
        if (head == &sentinel_) return false;
        request = head->request;
        sentinel_.next = head->next;
        head->next->prev = &sentinel_;
        if (spareCount_ < kMaxSpareNodes) {
            head->next = spare_;
            spare_ = head;
            ++spareCount_;
        } else {
            surplus = head;
        }
    }
    delete surplus;  // freed outside the lock
    return true;
}

bool CFormatter::PushRequest(bool flag, int32_t id) { return Push(FormatterRequest{id, flag, {}}); }

bool CFormatter::PushRequestWithData(bool flag, const uint32_t* data, int32_t id) {
    FormatterRequest request{id, flag, {}};
    std::copy_n(data, request.data.size(), request.data.begin());
    return Push(request);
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
