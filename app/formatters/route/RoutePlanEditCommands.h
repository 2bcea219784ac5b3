#pragma once
// The route-planning dialogs' one-shot edits of the route plan: delete it, insert or put in
// place of a target the current position or home, move or remove a target. Each leaves the
// command handler at the end of its run, on every path, and hands a changed plan on to the
// map. Follow-up commands belong to the command handler.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CDeleteRoutePlanCmd final : public CGUICommand {
public:
    static constexpr int32_t kAsk = 0;
    static constexpr int32_t kDeleteNow = 1;
    static constexpr int32_t kQuestionText = 345;

    CDeleteRoutePlanCmd(int32_t mode, CGUICommand* followUp) : CGUICommand(0), mode_(mode), followUp_(followUp) {}
    void Do() override;
    int32_t GetMode() const { return mode_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    void Run();

    int32_t mode_;
    CGUICommand* followUp_;
};

class CInsertPositionOrHomeCmd final : public CGUICommand {
public:
    static constexpr int32_t kCurrentPosition = 0;
    static constexpr int32_t kHome = 1;
    // Positions besides an index.
    static constexpr int32_t kAtEnd = -1;
    static constexpr int32_t kAfterCurrent = -2;
    static constexpr int32_t kAtCurrent = -3;

    CInsertPositionOrHomeCmd(int32_t mode, int32_t position, CGUICommand* followUp)
        : CGUICommand(0), mode_(mode), position_(position), followUp_(followUp) {}
    void Do() override;

private:
    void Run();

    int32_t mode_;
    int32_t position_;
    CGUICommand* followUp_;
};

class CReplaceWithPositionOrHomeCmd final : public CGUICommand {
public:
    static constexpr int32_t kCurrentPosition = 0;
    static constexpr int32_t kHome = 1;
    static constexpr int32_t kNoPositionText = 343;
    static constexpr int32_t kUseLastPositionText = 344;
    static constexpr const wchar_t* kAddressInputStyleKey = L"/Settings/Display/AddressInputStyle";

    CReplaceWithPositionOrHomeCmd(uint32_t index, int32_t mode, int32_t confirmed, CGUICommand* followUp,
                                  uint8_t runFollowUp)
        : CGUICommand(0),
          index_(index),
          mode_(mode),
          confirmed_(confirmed),
          followUp_(followUp),
          runFollowUp_(runFollowUp) {}
    void Do() override;

private:
    void Run();

    uint32_t index_;
    int32_t mode_;
    int32_t confirmed_;
    CGUICommand* followUp_;
    uint8_t runFollowUp_;
};

class CMoveRouteTargetCmd final : public CGUICommand {
public:
    CMoveRouteTargetCmd(int32_t index, int32_t offset) : CGUICommand(0), index_(index), offset_(offset) {}
    void Do() override;
    int32_t GetIndex() const { return index_; }
    int32_t GetOffset() const { return offset_; }

private:
    int32_t index_;
    int32_t offset_;
};

class CRemoveRouteTargetCmd final : public CGUICommand {
public:
    static constexpr int32_t kQuestionText = 576;

    CRemoveRouteTargetCmd(int32_t index, int32_t confirmed) : CGUICommand(0), index_(index), confirmed_(confirmed) {}
    void Do() override;
    int32_t GetIndex() const { return index_; }
    int32_t GetConfirmed() const { return confirmed_; }

private:
    void Run();

    int32_t index_;
    int32_t confirmed_;
};

// Asked when home is wanted but none is set: button A (29) runs the follow-up, button B
// (113) switches to the home address entry with the given dialog values.
void QueueNoHomeQuestion(CGUICommand* followUp, CGUICommand* homeEntrySwitch);
