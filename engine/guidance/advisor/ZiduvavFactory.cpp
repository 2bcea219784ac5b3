/*
 * Builds the route advisor: the factory turns an untyped map pointer and general parameters into a
 * guidance map and ZiduvavParams, picks a data set by mode, and hands them to the CreateZiduvav
 * overload that constructs the AdviceGenerator.
 */
#include "engine/guidance/advisor/ZiduvavFactory.h"

#include <new>

#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/rules/MapDatabaseGuidanceMap.h"
#include "engine/routing/server/ServerFactories.h"

std::shared_ptr<IAdviceGenerator> CreateZiduvav(GuidanceMapPtr map, const RouteResult& route,
                                                const std::wstring& archivePath, const ZiduvavParams& params,
                                                ZiduvavDataSet& data) {
    AdviceGenerator* generator = new (std::nothrow) AdviceGenerator(std::move(map), route, archivePath, params, data);
    return std::shared_ptr<IAdviceGenerator>(generator);
}

std::shared_ptr<IAdviceGenerator> CreateZiduvav(GuidanceMapPtr map, const RouteResult& route,
                                                const std::wstring& archivePath, const ZiduvavParams& params) {
    return CreateZiduvav(std::move(map), route, archivePath, params, ZiduvavDataSet::Instance());
}

std::shared_ptr<IAdviceGenerator> ZiduvavFactory::CreateAdviceGenerator(void* mapAccess, const RouteResult& route,
                                                                        const std::wstring& archivePath,
                                                                        const AdviceParams& params) {
    GuidanceMapPtr map;
    // The cast is unchecked, so a caller must pass a MapDatabase pointer or null. With null, map
    // stays empty and is passed on that way.
    if (mapAccess != nullptr) map = std::make_shared<MapDatabaseGuidanceMap>(static_cast<MapDatabase*>(mapAccess));
    const ZiduvavParams own = AdviceGenerator::ParamsOf(params);
    // The mode is read from the converted parameters. Only the route description mode gets the
    // separate description data set.
    ZiduvavDataSet& data = own.mode == AdviceGenerator::kRouteDescriptionMode ? ZiduvavDataSet::DescriptionInstance()
                                                                              : ZiduvavDataSet::Instance();
    return CreateZiduvav(std::move(map), route, archivePath, own, data);
}

ZiduvavFactory& ZiduvavFactory::Instance() {
    // Built on the first call and kept until the program ends, so the pointer registered at
    // start-up stays valid.
    static ZiduvavFactory factory;
    return factory;
}

void RegisterAdviceGenerators() { SetAdviceGeneratorFactory(&ZiduvavFactory::Instance()); }
