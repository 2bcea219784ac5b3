#pragma once
// The base of every formatter: a thread-safe first-in, first-out queue of requests and
// GetData, through which the owning filler fetches its display record. Search-fed list
// formatters are fed through the queue from the search thread; value formatters ignore it.
// Pushes and pops may run on different threads at once.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "foundation/threads/RecursiveLock.h"

// Eight words of request data (a 256-bit mask over the characters of a row's first text).
using FormatterData = std::array<uint32_t, 8>;

struct FormatterRequest {
    int32_t id = 0;  // 0 marks the end of the results
    bool flag = false;
    FormatterData data{};
};

// The record a formatter fills; each formatter class fixes its own kind.
struct FormatterRecord {
    virtual ~FormatterRecord() = default;
};

void ClearInt8Array(uint32_t* words);

class CFormatter {
public:
    CFormatter();
    virtual ~CFormatter();
    CFormatter(const CFormatter&) = delete;
    CFormatter& operator=(const CFormatter&) = delete;

    // False (outputs untouched) when the queue is empty.
    virtual bool PopRequestWithData(int32_t& id, bool& flag, uint32_t* data);
    virtual bool PopRequest(int32_t& id, bool& flag);
    // The request goes to the tail with zero data; false when no node could be had.
    virtual bool PushRequest(bool flag, int32_t id);
    // data points to 8 words, which are copied.
    virtual bool PushRequestWithData(bool flag, const uint32_t* data, int32_t id);
    // Fills the caller's record; false when there is nothing to show.
    virtual bool GetData(FormatterRecord& record) = 0;

    // Tests: the next count node allocations of any formatter fail.
    static void FailNodeAllocationsForTesting(int count);

protected:
    // Request-driven GetData holds this while it pops and fills its row; it is re-entrant.
    RecursiveLock& Lock() { return lock_; }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        FormatterRequest request;
    };
    // Nodes come in blocks that the formatter keeps until it goes; popped nodes go back to
    // the pushing side in batches, so a stream of requests costs one allocation per block.
    static constexpr size_t kBlockNodes = 32;
    static constexpr size_t kReturnBatch = 16;
    struct NodeBlock {
        NodeBlock* next = nullptr;
        std::array<Node, kBlockNodes> nodes;
    };

    bool Pop(FormatterRequest& request);
    bool Push(const FormatterRequest& request);
    // The pushing side's, under tailLock_: null when no block could be had.
    Node* TakeNode();
    // The popping side's, under lock_.
    void GiveBack(Node* node);

    // Pops take lock_ (which request-driven GetData holds across its pop and its row) and
    // pushes tailLock_, so a producer never waits for a row being filled. The queue is
    // singly linked from head_, a spent node whose successor is the oldest request.
    RecursiveLock lock_;
    Node first_;
    Node* head_ = &first_;
    Node* batch_ = nullptr;  // popped nodes not yet given back
    Node* batchLast_ = nullptr;
    size_t batchCount_ = 0;
    // Given back, for the pushing side to take all at once.
    alignas(64) std::atomic<Node*> returned_{nullptr};
    alignas(64) std::mutex tailLock_;
    Node* tail_ = &first_;
    Node* free_ = nullptr;
    NodeBlock* blocks_ = nullptr;
};
