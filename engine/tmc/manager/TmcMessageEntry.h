#pragma once
// The record the traffic manager keeps per message: the texts and values the traffic
// lists, the map and the message details show, copied out of the message. Entries are not
// changed once handed out: a change of kind or route state makes a new entry.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

#include "engine/tmc/ITMCMessage.h"

// What only the owning list can tell about an entry.
class TmcEntryOwner {
public:
    virtual ~TmcEntryOwner() = default;
    // Metres along the route to the message of the key; -1 when unknown.
    virtual int GetEntryPosition(int32_t key) = 0;
};

// The entries' counted way back to their list: an entry may outlive the list (a formatter
// or the warner keeps it), and then it answers "no position" instead of calling into a list
// that is gone. The list detaches it on its way out; a query under way finishes first.
class TmcEntryOwnerLink {
public:
    explicit TmcEntryOwnerLink(TmcEntryOwner* owner) : owner_(owner) {}
    TmcEntryOwnerLink(const TmcEntryOwnerLink&) = delete;
    TmcEntryOwnerLink& operator=(const TmcEntryOwnerLink&) = delete;

    // -1 once detached.
    int GetEntryPosition(int32_t key);
    void Detach();

private:
    std::shared_mutex mutex_;
    TmcEntryOwner* owner_;
};

class TmcMessageEntry final : public ITMCMessage {
public:
    // Filter classes (the group): a bit each, so a mask selects several.
    static constexpr int kGroupOnRoute = 1;
    static constexpr int kGroupJam = 2;
    static constexpr int kGroupOther = 4;
    static constexpr int kGroupWeather = 8;
    static constexpr int kFurtherTexts = 7;

    TmcMessageEntry() = default;
    TmcMessageEntry(const TmcMessageEntry& other);
    TmcMessageEntry& operator=(const TmcMessageEntry&) = delete;
    ~TmcMessageEntry() override = default;

    // The headline, a line feed, the seventh further text.
    std::wstring GetFullText() const;
    // -1 without owner or once the owner is gone; otherwise asks the owner when refresh is set or nothing is cached.
    int GetPosition(bool refresh);

    void GetLocationRect(float out[4]) const override;
    int32_t GetId() const override { return key; }
    bool IsOnRoute() const override { return group == kGroupOnRoute; }
    int GetAvoidKind() const override { return kind; }

    int group = 2;
    int32_t key = 0;
    int country = 0;
    std::wstring headline;
    std::wstring countryCodeText;
    int flag = 0;
    int kind = 2;
    int number = 0;
    std::array<std::wstring, kFurtherTexts> texts;
    int value = 0;
    std::map<std::wstring, int> textMap;  // icon name -> order of its event
    std::wstring extraText;
    std::array<int32_t, 4> area{};  // millionths of a degree, the message's order
    bool found = false;
    int textMode = 0;
    std::shared_ptr<TmcEntryOwnerLink> owner;

private:
    std::atomic<int> cachedPosition_{-1};
};
