#pragma once
// Makes the advisor of a calculated route; registered with the onboard server at start-up
// so that the map component and the route description get real advices.
#include <memory>
#include <string>

#include "engine/guidance/compose/ZiduvavParams.h"
#include "engine/guidance/rules/GuidanceMap.h"
#include "engine/mapdb/advice/IAdviceGenerator.h"

class ZiduvavDataSet;

class ZiduvavFactory final : public AdviceGeneratorFactory {
public:
    // mapAccess is the map database the caller keeps open (null: no map questions answered).
    std::shared_ptr<IAdviceGenerator> CreateAdviceGenerator(void* mapAccess, const RouteResult& route,
                                                            const std::wstring& archivePath,
                                                            const AdviceParams& params) override;
    static ZiduvavFactory& Instance();
};

// An advisor over the process-wide guidance data set; null only when memory runs out.
std::shared_ptr<IAdviceGenerator> CreateZiduvav(GuidanceMapPtr map, const RouteResult& route,
                                                const std::wstring& archivePath, const ZiduvavParams& params);
// The same over a data set of the caller's.
std::shared_ptr<IAdviceGenerator> CreateZiduvav(GuidanceMapPtr map, const RouteResult& route,
                                                const std::wstring& archivePath, const ZiduvavParams& params,
                                                ZiduvavDataSet& data);

// Installs the factory for the onboard server (start-up).
void RegisterAdviceGenerators();
