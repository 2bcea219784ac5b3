// The route description: the advices of every calculated leg of a route plan.
#include <string>

#include "engine/mapdb/advice/AdviceParams.h"
#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/RouteAdviceList.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/component/VoiceInfo.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/server/ServerFactories.h"
#include "engine/routing/targets/ITarget.h"

namespace {

constexpr int32_t kDescriptionMode = 3;
constexpr int32_t kTruckVehicle = 9;
constexpr int32_t kPedestrianVehicle = 12;
// The profile bases lie two apart because RouteDescriptionParams adds 1 for imperial units: a
// truck gets 2 or 3, a pedestrian 4 or 5. A new base must leave the same gap.
constexpr int32_t kCarProfile = 0;
constexpr int32_t kTruckProfile = 2;
constexpr int32_t kPedestrianProfile = 4;
constexpr const wchar_t* kRuleArchive = L"\\ConfigFiles\\Ziduvav.SFS";

// Yields the type code of the map element under the advice's cursor, or -1 when there is no map,
// no usable cursor position or no such element. Callers can therefore pass a null map.
int32_t ElementClassAt(const IAdvice& advice, IServerObject* map) {
    if (map == nullptr) return -1;
    RouteIteratorPtr cursor;
    advice.GetCursor(cursor);
    if (!cursor || !cursor->IsValid() || cursor->Current() == nullptr) return -1;
    const IMapElementPtr element = map->GetElement(cursor->Current()->linkId);
    return element ? element->GetTypeCode() : -1;
}

// Up to the advice that arrives at the leg's target.
void AppendLeg(RouteAdviceList& list, IAdviceList& advices, IServerObject* map) {
    bool arrived = false;
    while (!arrived && advices.IsValid()) {
        RouteAdviceEntry entry;
        advices.Current(entry.advice);
        if (entry.advice) {
            if (const wchar_t* text = entry.advice->GetDisplayText()) {
                entry.text = text;
                // Searches from the end, so only the last mark and what follows it are cut;
                // OnAdvices cuts at the first one.
                const size_t mark = entry.text.rfind(IAdvice::kArrivalMark);
                if (mark != std::wstring::npos) {
                    entry.text.resize(mark);
                    entry.destination = true;
                }
            }
            entry.elementClass = ElementClassAt(*entry.advice, map);
        }
        // Read before the entry is moved into the list; afterwards the entry should no longer be
        // relied on. The arriving entry itself is still appended.
        arrived = entry.destination;
        list.Append(std::move(entry));
        advices.Next();
    }
}

}  // namespace

// Derives the generator's parameters from the application's voice and units and from the vehicle
// type in the current options. A vehicle type other than truck or pedestrian falls back to the car
// profile.
AdviceParams RoutingImpl::RouteDescriptionParams(IAppFunctionality& app) {
    AdviceParams params;
    params.mode = kDescriptionMode;
    std::wstring voiceName;
    params.languageCode = app.VoiceLanguage(app.GetVoiceLanguageId(), voiceName);
    const int32_t vehicle = options_.GetOptions().vehicleType;
    const int32_t alternative = app.IsImperialUnits() ? 1 : 0;
    if (vehicle == kTruckVehicle) {
        params.routeProfile = kTruckProfile + alternative;
    } else if (vehicle == kPedestrianVehicle) {
        params.routeProfile = kPedestrianProfile + alternative;
        params.foot = 1;
    } else {
        params.routeProfile = kCarProfile + alternative;
    }
    VoiceInfo voice;
    app.GetVoice(voice);
    // 1 for a text-to-speech voice, 0 for any other kind.
    params.generatorArgs[1] = voice.kind == VoiceInfo::kTextToSpeech ? 1 : 0;
    return params;
}

// Builds one list from the advices of all legs, in plan order. The output is cleared first and
// filled only at the end, so an early return leaves it null. A plan without usable routes, or a
// missing generator factory, gives an empty list instead, and callers must tell the two apart.
void RoutingImpl::GetRouteAdviceList(std::unique_ptr<RouteAdviceList>& out, const quor::IntfPtr<IRouteManager>& plan) {
    out.reset();
    RoutingCoreLink* link = Link();
    if (!plan || !IsCoreOpen() || link == nullptr || plan->GetCount() <= 0) return;
    IAppFunctionality* app = link->GetAppFunctionality();
    AdviceGeneratorFactory* factory = GetAdviceGeneratorFactory();
    if (app == nullptr) return;
    auto list = std::make_unique<RouteAdviceList>();
    Onboard::IOnboardServer* server = link->GetOnboardServer();
    const RetrievalEnginePtr engine = server != nullptr ? server->GetRetrievalEngine() : RetrievalEnginePtr();
    const MapDatabasePtr database = engine ? engine->GetMapDatabase() : MapDatabasePtr();
    const std::unique_ptr<IServerObject> map = link->GetServerObject();
    const AdviceParams params = RouteDescriptionParams(*app);
    std::wstring archive = app->GetProgramDirectory();
    // The folder comes with its trailing backslash.
    if (!archive.empty() && archive.back() == L'\\') archive.pop_back();
    archive += kRuleArchive;
    const int count = plan->GetCount();
    // A leg's route is stored with the target it leads to, so the entry at index 0 has none to
    // describe. A plan of three entries gives two legs, at 1 and 2.
    for (int i = 1; i < count && factory != nullptr; ++i) {
        const ITargetPtr target = plan->GetAt(static_cast<unsigned>(i));
        RouteResult route;
        if (!target || target->GetRouteResult(&route) == nullptr || route.status != RouteResult::kRouteAvailable) {
            // A leg without an available route is left out and the later ones still follow, so the
            // list may have a gap between two legs.
            continue;
        }
        const std::shared_ptr<IAdviceGenerator> generator =
            factory->CreateAdviceGenerator(database.Get(), route, archive, params);
        const std::shared_ptr<IAdviceList> advices = generator ? generator->GetRouteAdvices() : nullptr;
        // The list takes over the entries of this leg, while the map object is shared by all legs
        // and lives until the method returns.
        if (advices) AppendLeg(*list, *advices, map.get());
    }
    app->SetRouteType(options_.GetOptions().vehicleType);
    // Puts the list back to its first entry, so that the receiver starts reading at the beginning.
    list->First();
    out = std::move(list);
}

// Without a current plan the output ends up null, as the called method clears it before testing
// the plan.
void RoutingImpl::GetCurrentRouteAdviceList(std::unique_ptr<RouteAdviceList>& out) {
    GetRouteAdviceList(out, CurrentPlan());
}
