#pragma once
// The update command of one service event. The service kind supplies the handle (none when
// the service is gone, and Do then only removes the command) and adds the filler to the
// event's list; each named update command is this with its kind and event.
//
// A kind is a struct with
//   using Handle = ...;                                      // the concrete handle class
//   static std::unique_ptr<UpdateServiceHandle> MakeHandle();
//   static void Register(const Handle&, int event, CBaseFillerCmd* filler);
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFillerUpdateCmd.h"
#include "app/shell/UpdateServiceHandle.h"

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
