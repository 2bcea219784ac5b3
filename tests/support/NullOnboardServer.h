/*
 * Gives the onboard server interface fixed replies, so that a fake overrides just the calls its
 * test follows. No state links the calls: OpenMap(), Close() or a setter changes nothing that a
 * later getter reports. The service getters hand out empty pointers, which the code under test has
 * to cope with unless a fake supplies the service.
 */
#pragma once
// An onboard server that answers every operation as one without map, route or services.
// Fakes derive from it and override what their tests watch.
#include <memory>
#include <string>
#include <vector>

#include "engine/routing/server/IOnboardServer.h"

namespace testsupport {

class NullOnboardServer : public Onboard::IOnboardServer {
public:
    const wchar_t* GetVersion() const override { return L"6.2.10"; }
    const IErrorInfo* GetErrorInfo() const override { return nullptr; }
    bool OpenMap(const wchar_t*) override { return false; }
    bool CloseMap() override { return false; }
    RetrievalEnginePtr GetRetrievalEngine() override { return {}; }
    // Emptied rather than left alone, so entries from an earlier call can't pass for maps found
    // now.
    void GetMapList(std::vector<std::wstring>& paths, bool) override { paths.clear(); }
    // True although OpenMap() fails, so code guarded by this check runs on; a test of the closed
    // state overrides it.
    bool IsMapOpen() override { return true; }
    void* Reserved6() override { return nullptr; }
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override { return {}; }
    quor::RefCntPtr<RouterService> GetRouter() override { return {}; }
    IPositioningServicePtr GetPositioningService() override { return {}; }
    quor::RefCntPtr<TmcMessageService> GetTmcMessageService() override { return {}; }
    std::shared_ptr<IAdviceList> GetCurrentAdvices() override { return nullptr; }
    quor::RefCntPtr<TmcComponent> GetTmcReplayComponent() override { return {}; }
    quor::RefCntPtr<TmcComponent> GetTmcLiveComponent() override { return {}; }
    quor::RefCntPtr<TmcComponent> GetTmcAuxComponent() override { return {}; }
    // No block entries come back and the progress object is never called, so a test can't wait for
    // progress from here.
    std::vector<RouteBlockEntry> BlockRouteAhead(int32_t, ICalculationProgress*, bool) override { return {}; }
    bool RefreshRoute(ICalculationProgress*) override { return false; }
    int GetLanguage() override { return 0; }
    bool SetAdviceParams(const AdviceParams*) override { return false; }
    // Returns the caller's own object untouched: the result reads as whatever it held before the
    // call, and nothing marks it as failed. CalculateRoute() does the same.
    RouteResult& CalculateRouteToTargets(RouteResult& out, const PositionInfo*, const std::vector<ILocationPartPtr>&,
                                         uint8_t, int*, ICalculationProgress*, uint8_t) override {
        return out;
    }
    RouteResult& CalculateRoute(RouteResult& out, const PositionInfo*, ILocationPartPtr, uint8_t, ICalculationProgress*,
                                uint8_t, uint8_t, uint8_t) override {
        return out;
    }
    void CancelRouteCalculation() override {}
    void SetTrafficMode(int) override {}
    bool ApplyTrafficMessage(int32_t) override { return false; }
    bool LiftTrafficMessage(int32_t) override { return false; }
    bool SetAdviceLanguage(const int*) override { return false; }
    bool SetTmcLanguage(int) override { return false; }
    // Both specific languages answer -1, while GetLanguage() answers 0.
    int GetAdviceLanguage() override { return -1; }
    int GetTmcLanguage() override { return -1; }
    bool Close(bool) override { return true; }
    bool GetRouterCalculationFlag() override { return false; }
    void SetRouterCalculationFlag(bool) override {}
};

}  // namespace testsupport
