/*
 * Lets code that needs a positioning service run without a position source. The replies are
 * constants and no call affects another, so the order of calls is free.
 */
#pragma once
// A positioning service that answers every operation with nothing; test fakes derive from
// it and override only what their test looks at.
#include "engine/routing/position/IPositioningService.h"

class NullPositioningService : public IPositioningService {
public:
    // An empty string, not null, so the text can be read or copied directly; the two other version
    // getters do the same.
    const wchar_t* GetVersion() const override { return L""; }
    const IErrorInfo* GetErrorInfo() const override { return nullptr; }
    // On false the caller's position keeps its old contents.
    bool GetPosition(PositionInfo&) override { return false; }
    void SetRoute(const RouteResult*) override {}
    void SetRoadGraph(const quor::RefCntPtr<RouterService>&) override {}
    void ReplaceMapMatcher(int, const MapDatabasePtr&) override {}
    bool Command(int) override { return true; }
    // Switching the matched log reports success though nothing is written, whereas the source log
    // calls below report failure.
    bool EnableMatchedLog(const wchar_t*) override { return true; }
    bool DisableMatchedLog() override { return true; }
    bool StartSourceLog(const wchar_t*) override { return false; }
    bool StopSourceLog() override { return false; }
    bool PushSourceText(const wchar_t*) override { return false; }
    quor::IntfPtr<PosSysConfig> GetConfiguration() override { return {}; }
    const wchar_t* GetMapMatcherVersion() override { return L""; }
    const wchar_t* GetSourceVersion() override { return L""; }
    bool ReservedQuery1() override { return true; }
    bool ReservedQuery2() override { return true; }
    void ResetMapMatcher() override {}
    quor::RefCntPtr<TextFeedSource> OpenTextFeedSource() override { return {}; }
    bool CloseTextFeedSource() override { return false; }
};
