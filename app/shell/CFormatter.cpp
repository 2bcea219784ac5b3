#include "app/shell/CFormatter.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

namespace {

std::atomic<int> g_failingNodeAllocations{0};

}  // namespace

void ClearInt8Array(uint32_t* words) { std::fill_n(words, FormatterData().size(), 0u); }

CFormatter::CFormatter() = default;

CFormatter::~CFormatter() {
    // Every node but first_ lives in a block, queued or not.
    while (blocks_ != nullptr) delete std::exchange(blocks_, blocks_->next);
}

void CFormatter::FailNodeAllocationsForTesting(int count) { g_failingNodeAllocations.store(count); }

CFormatter::Node* CFormatter::TakeNode() {
    if (free_ == nullptr) free_ = returned_.exchange(nullptr, std::memory_order_acquire);
    if (free_ == nullptr) {
        int failing = g_failingNodeAllocations.load();
        while (failing > 0) {
            if (g_failingNodeAllocations.compare_exchange_weak(failing, failing - 1)) return nullptr;
        }
        auto* block = new (std::nothrow) NodeBlock();
        if (block == nullptr) return nullptr;
        block->next = blocks_;
        blocks_ = block;
        for (Node& node : block->nodes) {
            node.next.store(free_, std::memory_order_relaxed);
            free_ = &node;
        }
    }
    return std::exchange(free_, free_->next.load(std::memory_order_relaxed));
}

void CFormatter::GiveBack(Node* node) {
    node->next.store(batch_, std::memory_order_relaxed);
    if (batch_ == nullptr) batchLast_ = node;
    batch_ = node;
    if (++batchCount_ < kReturnBatch) return;
    Node* top = returned_.load(std::memory_order_relaxed);
    do {
        batchLast_->next.store(top, std::memory_order_relaxed);
    } while (!returned_.compare_exchange_weak(top, batch_, std::memory_order_release, std::memory_order_relaxed));
    batch_ = batchLast_ = nullptr;
    batchCount_ = 0;
}

bool CFormatter::Push(const FormatterRequest& request) {
    // A new block is made under this lock and under nothing else.
    std::lock_guard<std::mutex> guard(tailLock_);
    Node* node = TakeNode();
    if (node == nullptr) return false;
    node->request = request;
    node->next.store(nullptr, std::memory_order_relaxed);
    tail_->next.store(node, std::memory_order_release);
    tail_ = node;
    return true;
}

bool CFormatter::Pop(FormatterRequest& request) {
    RecursiveLockGuard guard(lock_);
    Node* oldest = head_->next.load(std::memory_order_acquire);
    if (oldest == nullptr) return false;
    request = oldest->request;
    // The spent head cannot be the tail: oldest follows it.
    GiveBack(std::exchange(head_, oldest));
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
