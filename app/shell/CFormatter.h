#pragma once
// The base of every formatter: a thread-safe first-in, first-out queue of requests and
// GetData, through which the owning filler fetches its display record. Search-fed list
// formatters are fed through the queue from the search thread; value formatters ignore it.
#include <array>
#include <cstddef>
#include <cstdint>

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
        Node* next = nullptr;
        Node* prev = nullptr;
        FormatterRequest request;
    };
    // Popped nodes kept for later pushes, so that a steady stream costs no allocations.
    static constexpr size_t kMaxSpareNodes = 256;

    static Node* NewNode();
    bool Pop(FormatterRequest& request);
    bool Push(const FormatterRequest& request);
    // Both under the lock.
    void LinkAtTail(Node* node);
    Node* TakeSpare();

    // Circular: an empty queue's sentinel points to itself.
    Node sentinel_;
    Node* spare_ = nullptr;  // linked through next
    size_t spareCount_ = 0;
    RecursiveLock lock_;
};
