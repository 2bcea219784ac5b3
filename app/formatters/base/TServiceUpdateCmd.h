#pragma once
// The update command of one service event. The service kind supplies the handle (none when
// the service is gone, and Do then only removes the command) and adds the filler to the
// event's list; each named update command is this with its kind and event.
//
#include <memory>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFillerUpdateCmd.h"
#include "app/shell/UpdateServiceHandle.h"

// A service kind: the service's accessor, its handle class (made from the accessor's
// reference, with GetTarget) and its registration by event.
template <class Service, class HandleClass, CountedPtr<Service> (*Instance)(),
          bool (Service::*Add)(int, CGUICommand*)>
struct ServiceKind {
    using Handle = HandleClass;

    // Null while the service is not there.
    static std::unique_ptr<UpdateServiceHandle> MakeHandle() {
        CountedPtr<Service> service = Instance();
        if (!service) return nullptr;
        return std::make_unique<Handle>(std::move(service));
    }
    static void Register(const Handle& handle, int event, CBaseFillerCmd* filler) {
        static_cast<void>((handle.GetTarget()->*Add)(event, filler));
    }
};

template <class Kind, int Event>
class TServiceUpdateCmd : public CFillerUpdateCmd {
public:
    static constexpr int kEvent = Event;

    explicit TServiceUpdateCmd(CBaseFillerCmd* filler) : CFillerUpdateCmd(filler) {
        SetServiceHandle(Kind::MakeHandle());
    }

    void Do() override {
        CFillerUpdateCmd::Do();
        if (IsRegistered()) {
            Kind::Register(static_cast<const typename Kind::Handle&>(*GetServiceHandle()), Event, GetFiller());
        }
    }
};
