#pragma once
// Keeps the advice generator of the current route and the guidance parameters, handing the
// parameters to the generator lazily. Every operation but HasGenerator is serialised by a
// recursive lock, so a caller may re-enter.
#include <memory>
#include <mutex>

#include "engine/mapdb/advice/IAdviceGenerator.h"

class AdviceGeneratorHolder {
public:
    AdviceGeneratorHolder(void* mapAccess, NavServerConfig* configuration, AdviceGeneratorFactory* factory);

    [[nodiscard]] bool PrepareForRoute(const RouteResult& route);
    std::shared_ptr<IAdviceList> GetAdvices(const void* position, const void* route, int mode);
    bool SetParams(const AdviceParams& params);
    int GetLanguageCode();
    bool SetLanguageCode(const int& code);
    bool HasGenerator() const { return generator_ != nullptr; }
    void Reset();

private:
    std::recursive_mutex lock_;
    void* mapAccess_;
    std::shared_ptr<IAdviceGenerator> generator_;
    int32_t dirty_ = 0;
    AdviceParams params_;
    NavServerConfig* configuration_;
    AdviceGeneratorFactory* factory_;
};
