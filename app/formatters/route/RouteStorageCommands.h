#pragma once
// The one-shot commands on the stored routes: store the route plan, rename or delete the
// selected route (the search manager's selection, 1-based), delete a route by its number,
// and the placeholder follow-up of the save-destination popup.
#include <cstdint>
#include <string>

#include "gui/framework/CGUICommand.h"

namespace stored_routes {
constexpr int32_t kNameExistsText = 560;
constexpr int32_t kSaveFailedText = 561;
constexpr int32_t kDeleteQuestionText = 345;
constexpr int32_t kRenamePopup = 118;
constexpr int32_t kRoutesDialog = 79;
constexpr int32_t kRoutesDialogSwitch = 81;
}  // namespace stored_routes

// Queued by its creator for a single run; does nothing.
class CNoOperationCmd final : public CGUICommand {
public:
    explicit CNoOperationCmd(int32_t value) : CGUICommand(0), value_(value) {}
    void Do() override {}

private:
    [[maybe_unused]] int32_t value_;
};

class CRenameSelectedRouteCmd final : public CGUICommand {
public:
    CRenameSelectedRouteCmd(std::wstring name, bool overwrite)
        : CGUICommand(0), name_(std::move(name)), overwrite_(overwrite) {}
    void Do() override;
    const std::wstring& GetName() const { return name_; }
    bool Overwrites() const { return overwrite_; }

private:
    void Run();

    std::wstring name_;
    bool overwrite_;
};

class CSaveRoutePlanCmd final : public CGUICommand {
public:
    CSaveRoutePlanCmd(std::wstring name, bool overwrite)
        : CGUICommand(0), name_(std::move(name)), overwrite_(overwrite) {}
    void Do() override;
    const std::wstring& GetName() const { return name_; }
    bool Overwrites() const { return overwrite_; }

private:
    void Run();

    std::wstring name_;
    bool overwrite_;
};

class CDeleteSelectedRouteCmd final : public CGUICommand {
public:
    static constexpr int32_t kAsk = 0;
    static constexpr int32_t kDelete = 1;

    CDeleteSelectedRouteCmd(int32_t mode, CGUICommand* followUp) : CGUICommand(0), mode_(mode), followUp_(followUp) {}
    void Do() override;

private:
    void Run();

    int32_t mode_;
    CGUICommand* followUp_;
};

// Queued by its creator for a single run (it does not remove itself).
class CDeleteRouteCmd final : public CGUICommand {
public:
    // 1-based; 0 deletes nothing.
    explicit CDeleteRouteCmd(int32_t index) : CGUICommand(0), index_(index) {}
    void Do() override;
    int32_t GetIndex() const { return index_; }

private:
    int32_t index_;
};
