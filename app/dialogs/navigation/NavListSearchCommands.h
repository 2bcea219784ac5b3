#pragma once
// The variants of the list search command: each pairs one search request with the list
// formatter of its list. The values are what the request is made with (page size, mode,
// flag); the factories and the switch-to commands choose them.
#include <cstdint>

#include "app/dialogs/navigation/CNavListSearchCommand.h"

// The stored destinations, searched in memory.
class CNavListSearchCommand1 : public CNavListSearchCommand {
public:
    void Do() override;
};

// Holds one request value.
class CNavValueListSearchCommand : public CNavListSearchCommand {
public:
    explicit CNavValueListSearchCommand(int32_t requestValue) : requestValue_(requestValue) {}
    int32_t GetRequestValue() const { return requestValue_; }

private:
    int32_t requestValue_;
};

// Cities; stops the running search first.
class CNavListSearchCommand2 : public CNavValueListSearchCommand {
public:
    using CNavValueListSearchCommand::CNavValueListSearchCommand;
    void Do() override;
};

// Countries and federal states.
class CNavListSearchCommand3 : public CNavValueListSearchCommand {
public:
    using CNavValueListSearchCommand::CNavValueListSearchCommand;
    void Do() override;
};

// Crossings of the selected street (the classic entry's and the wizard's fourth step).
class CNavListSearchCommand4 : public CNavValueListSearchCommand {
public:
    using CNavValueListSearchCommand::CNavValueListSearchCommand;
    void Do() override;
};

// Entries below the selected place.
class CNavListSearchCommand5 : public CNavValueListSearchCommand {
public:
    using CNavValueListSearchCommand::CNavValueListSearchCommand;
    void Do() override;
};

// Holds a mode and a request value.
class CNavModeListSearchCommand : public CNavValueListSearchCommand {
public:
    CNavModeListSearchCommand(int32_t mode, int32_t requestValue)
        : CNavValueListSearchCommand(requestValue), mode_(mode) {}
    int32_t GetMode() const { return mode_; }

private:
    int32_t mode_;
};

// POIs by name.
class CNavListSearchCommand6 : public CNavModeListSearchCommand {
public:
    using CNavModeListSearchCommand::CNavModeListSearchCommand;
    void Do() override;
};

// POIs by text below a category or place, along the route or around the selection.
class CNavListSearchCommand7 : public CNavModeListSearchCommand {
public:
    CNavListSearchCommand7(int32_t mode, int32_t requestValue, int32_t flag)
        : CNavModeListSearchCommand(mode, requestValue), flag_(flag) {}
    void Do() override;
    int32_t GetFlag() const { return flag_; }

private:
    int32_t flag_;
};

// Subcategories of the selected POI category.
class CNavListSearchCommand8 : public CNavModeListSearchCommand {
public:
    using CNavModeListSearchCommand::CNavModeListSearchCommand;
    void Do() override;
};

// Streets of the selected place (the second step of both entry styles); the flag is kept
// for the dialogs that pass one.
class CNavListSearchCommand9 : public CNavValueListSearchCommand {
public:
    CNavListSearchCommand9(int32_t requestValue, int32_t flag) : CNavValueListSearchCommand(requestValue), flag_(flag) {}
    void Do() override;
    int32_t GetFlag() const { return flag_; }

private:
    int32_t flag_;
};
