#pragma once
// The route guidance advice generator and its advice list, as the holder uses them. Both
// come with the guidance; tests give fakes.
#include <cstdint>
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
class IErrorInfo;

class IAdviceGenerator {
public:
    virtual ~IAdviceGenerator() = default;
    // The current advice and the next one: position is the PositionInfo, route the route
    // iterator at the vehicle's item, mode 1 when the driver asked (0 on a position update).
    // The three arguments are passed through from the onboard server unchanged.
    virtual std::shared_ptr<IAdviceList> GetAdvices(const void* position, const void* route, int mode) = 0;
    virtual void SetParams(const AdviceParams& params) = 0;

    // The rest of the advisor's operations; the defaults serve generators that have none.
    virtual std::wstring GetVersion() const { return std::wstring(); }
    // The calling thread's error record, where failures are reported.
    virtual const IErrorInfo* GetErrorInfo() const;
    // The advices of the whole route.
    virtual std::shared_ptr<IAdviceList> GetRouteAdvices() { return GetAdvices(nullptr, nullptr, 0); }
    // Writes the next stored advice in transfer form; the buffer must hold the largest
    // advice (kMaxEncodedAdviceSize of the guidance). The bytes written, 0 when all were
    // handed out.
    virtual int EncodeNextAdvice(uint8_t* /*buffer*/) { return 0; }
    virtual bool DecodeAdvices(const uint8_t* /*buffer*/, int /*length*/) { return false; }
};

// Builds generators for a route (the guidance's CreateAdviceGenerator).
class AdviceGeneratorFactory {
public:
    virtual ~AdviceGeneratorFactory() = default;
    virtual std::shared_ptr<IAdviceGenerator> CreateAdviceGenerator(void* mapAccess, const RouteResult& route,
                                                                    const std::wstring& archivePath,
                                                                    const AdviceParams& params) = 0;
};
