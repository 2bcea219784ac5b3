#pragma once
// The route guidance advice generator and its advice list, as the holder uses them. Both
// come with the guidance; tests give fakes.
#include <memory>
#include <string>

#include "engine/mapdb/advice/AdviceParams.h"
#include "engine/mapdb/advice/NavServerConfig.h"

class IAdvice;

// A forward walk over the advices of a route; each step hands out an immutable advice.
class IAdviceList {
public:
    virtual ~IAdviceList() = default;
    // One advice on; false past the last (and on every later call).
    virtual bool Next() = 0;
    // A new advice for the current position; test IsValid first.
    virtual void Current(std::shared_ptr<IAdvice>& out) = 0;
    virtual bool IsValid() = 0;
    // A walk of its own standing where this one stands.
    virtual void Clone(std::shared_ptr<IAdviceList>& out) = 0;
};

class RouteResult;

class IAdviceGenerator {
public:
    virtual ~IAdviceGenerator() = default;
    // The three arguments are passed through from the onboard server unchanged.
    virtual std::shared_ptr<IAdviceList> GetAdvices(const void* position, const void* route, int mode) = 0;
    virtual void SetParams(const AdviceParams& params) = 0;
};

// Builds generators for a route (the guidance's CreateAdviceGenerator).
class AdviceGeneratorFactory {
public:
    virtual ~AdviceGeneratorFactory() = default;
    virtual std::shared_ptr<IAdviceGenerator> CreateAdviceGenerator(void* mapAccess, const RouteResult& route,
                                                                    const std::wstring& archivePath,
                                                                    const AdviceParams& params) = 0;
};
