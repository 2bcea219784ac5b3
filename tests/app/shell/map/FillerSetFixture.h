/*
 * Fills the global slots of the map interface for each test and empties them afterwards, so code
 * that builds its formatters, fillers and update commands through the slots gets the recording
 * classes below. A formatter goes into a filler, the filler into an update command, and the
 * command carries a handle to the fixture's LoggingService. Running these objects writes "fill",
 * "bind" and "stop" lines into one shared log, whose order shows what happened when. The objects
 * hold references to that log and to the service, so neither may go before them.
 */
#pragma once
// The map interface's slots filled with recording stubs: formatters that know their class
// name, fillers that log their runs, and update commands that register their filler with
// a logging service and log the binding. Stop commands show up as that service's
// "stop <object>" entries.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFillerUpdateCmd.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpdateServiceHandle.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "tests/app/shell/controller/ShellDeviceFixture.h"

namespace fillersettest {

using namespace upper;

// Both SetUp and ClearMapSlots walk these lists; a slot left out of its list is neither filled nor
// emptied. The list is built at the first call and holds addresses of the global slots, not
// copies.
inline const std::vector<FormatterSlot*>& FormatterSlots() {
    static const std::vector<FormatterSlot*> slots = {&indicatorBarFormatter,
                                                      &mapCenterPointFormatter,
                                                      &checkGPSSignalFormatter,
                                                      &onMapSelectedTargetFormatter,
                                                      &mapOptionsFormatter,
                                                      &calculateRouteModeFormatter,
                                                      &timeFormatter,
                                                      &statusBatteryFormatter,
                                                      &statusTMCFormatter,
                                                      &volumeFormatter,
                                                      &statusBluetoothFormatter,
                                                      &statusBluetoothDeviceFormatter,
                                                      &checkCalculationFormatter,
                                                      &headerFormatter,
                                                      &mapSpeedFormatter,
                                                      &directionFieldFormatter,
                                                      &tripIndicatorFormatter,
                                                      &fromStreetFormatter,
                                                      &toStreetFormatter,
                                                      &schematicFormatter,
                                                      &tmcNextManualCollisionFormatter,
                                                      &mapPhoneButtonFormatter,
                                                      &abstractRouteFormatter,
                                                      &editionCompassFormatter};
    return slots;
}
// The filler slots take an object id and a formatter when they are asked for a command, unlike the
// formatter slots, whose makers take nothing.
inline const std::vector<FillerSlot*>& FillerSlots() {
    static const std::vector<FillerSlot*> slots = {&zorvatIndicatorBarFillerCmd,
                                                   &centerGPSFillerCmd,
                                                   &onMapSelectedTargetFillerCmd,
                                                   &zorvatMapOptionsFiller,
                                                   &calculateRouteModeFillerCmd,
                                                   &zorvatTimeFillerCmd,
                                                   &statusBatteryFillerMapCmd,
                                                   &statusDirectionFillerCmd,
                                                   &statusGPSFillerMapCmd,
                                                   &statusTMCFillerMapCmd,
                                                   &statusMuteFillerMapCmd,
                                                   &mapCtrlFillerCmd,
                                                   &zorvatVolumeFillerCmd,
                                                   &zorvatStatusBluetoothFillerCmd,
                                                   &zorvatStatusBluetoothConnectedDeviceFillerCmd,
                                                   &checkCalculationFillerCmd,
                                                   &headerFillerCmd,
                                                   &zorvatMapSpeedFillerCmd,
                                                   &zorvatMapDirectionFieldFillerCmd,
                                                   &tripIndicatorFillerCmd,
                                                   &fromStreetFooterFillerCmd,
                                                   &toStreetFooterFillerCmd,
                                                   &schematicFillerCmd,
                                                   &tmcNextManualCollisionFillerCmd,
                                                   &zorvatMapButtonTMCFillerCmd,
                                                   &zorvatBluetoothCallStatusFillerCmd,
                                                   &zorvatAbstractRouteFillerMapCmd};
    return slots;
}
// Slots whose makers take a finished filler. bluetoothFillerCmd belongs here by its type, whatever
// its name says.
inline const std::vector<UpdateCommandSlot*>& UpdateSlots() {
    static const std::vector<UpdateCommandSlot*> slots = {&routePlanningListUpdateCmd, &mapButtonTMCUpdateCmd,
                                                          &abstractRouteUpdateCmd,     &volumeUpdateCmd,
                                                          &statusBatteryUpdateCmd,     &timeUpdateCmd,
                                                          &controllerEvent17UpdateCmd, &controllerEvent18UpdateCmd,
                                                          &mapControlEvent1UpdateCmd,  &mapControlEvent2UpdateCmd,
                                                          &mapControlEvent5UpdateCmd,  &mapControlEvent6UpdateCmd,
                                                          &mapControlEvent7UpdateCmd,  &mapControlEvent8UpdateCmd,
                                                          &mapControlEvent9UpdateCmd,  &mapControlEvent12UpdateCmd,
                                                          &bluetoothFillerCmd,         &bluetoothEvent13UpdateCmd,
                                                          &bluetoothIconUpdateCmd,     &zorvatBluetoothStatusUpdateCmd,
                                                          &bluetoothEvent18UpdateCmd};
    return slots;
}
// The slots are global and outlive a test, while the makers put in by the fixture capture its this
// pointer. Without this step a later use of a slot would reach a fixture that is gone.
inline void ClearMapSlots() {
    for (FormatterSlot* slot : FormatterSlots()) slot->Clear();
    for (FillerSlot* slot : FillerSlots()) slot->Clear();
    for (UpdateCommandSlot* slot : UpdateSlots()) slot->Clear();
}

class NamedFormatter : public CFormatter {
public:
    explicit NamedFormatter(std::string name) : name_(std::move(name)) {}
    // Returns false and leaves the record untouched, so a filler that uses this formatter gets no
    // data from it.
    bool GetData(FormatterRecord&) override { return false; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// Gives "-" for no formatter and "?" for a class it does not know, so an unexpected formatter
// shows in the log instead of stopping the test.
inline std::string FormatterName(const CFormatter* formatter) {
    if (formatter == nullptr) return "-";
    if (auto* named = dynamic_cast<const NamedFormatter*>(formatter)) return named->Name();
    // This class is recognised by its type, as it is not made by one of the formatter slots listed
    // above and so carries no slot name.
    if (dynamic_cast<const CStatusGPSFormatter*>(formatter) != nullptr) return "CStatusGPSFormatter";
    return "?";
}

// "<object> <filler class>/<formatter class>"
class RecordedFiller : public CBaseFillerCmd {
public:
    // Keeps a reference to the log, which must outlive the filler. The formatter moves into the
    // base class and is read back through GetFormatter.
    RecordedFiller(std::vector<std::string>& log, std::string name, int32_t objectId,
                   std::unique_ptr<CFormatter> formatter)
        : CBaseFillerCmd(objectId, std::move(formatter)), log_(log), name_(std::move(name)) {}
    // For object 17, name "Foo" and no formatter the text is "17 Foo/-". The target id is read at
    // each call, not stored here.
    std::string Entry() const {
        return std::to_string(GetTargetID()) + " " + name_ + "/" + FormatterName(GetFormatter());
    }
    void Do() override {
        // Logged ahead of the base class's work, so the "fill" line comes before anything that
        // work may add to the log.
        log_.push_back("fill " + Entry());
        CBaseFillerCmd::Do();
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Logs every filler taken off its lists.
class LoggingService : public IUpdateCommandRegistry {
public:
    explicit LoggingService(std::vector<std::string>& log) : log_(log) {}
    virtual ~LoggingService() = default;
    // Keeps no list of its own and reports success each time. The cast takes for granted that the
    // command is a CBaseFillerCmd; a command of another class must not be passed in.
    bool UnregisterUpdateCommand(CGUICommand* command) override {
        log_.push_back("stop " + std::to_string(static_cast<CBaseFillerCmd*>(command)->GetTargetID()));
        return true;
    }

private:
    std::vector<std::string>& log_;
};

class LoggingHandle : public UpdateServiceHandle {
public:
    explicit LoggingHandle(LoggingService& service) : UpdateServiceHandle(&service), service_(service) {}
    // A clone is a new handle on the same service, so "stop" lines reach the same log whichever
    // handle is used.
    std::unique_ptr<UpdateServiceHandle> Clone() const override { return std::make_unique<LoggingHandle>(service_); }

private:
    // Kept beside the pointer in the base class because Clone needs the service under its own
    // type.
    LoggingService& service_;
};

// "bind <update class> <filler entry>"
class RecordedUpdateCmd : public CFillerUpdateCmd {
public:
    RecordedUpdateCmd(std::vector<std::string>& log, LoggingService& service, std::string name, CBaseFillerCmd* filler)
        : CFillerUpdateCmd(filler), log_(log), name_(std::move(name)) {
        // The handle is in place from construction on, so Do can run without further setup.
        SetServiceHandle(std::make_unique<LoggingHandle>(service));
    }
    void Do() override {
        CBaseFillerCmd* filler = GetFiller();
        // Built before the base Do runs, so the "bind" line needs nothing from the filler after
        // that call. The cast requires a RecordedFiller, which holds as long as the filler slots
        // are filled by this fixture.
        const std::string entry = static_cast<RecordedFiller*>(filler)->Entry();
        CFillerUpdateCmd::Do();
        // Written after the binding, so lines that the binding itself causes stand before it. A
        // full line reads "bind Bar 17 Foo/-".
        log_.push_back("bind " + name_ + " " + entry);
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class FillerSetTest : public shelldevicetest::ShellDeviceTest {
protected:
    void SetUp() override {
        ShellDeviceTest::SetUp();
        for (FormatterSlot* slot : FormatterSlots()) {
            // The slot is captured by value, since the loop variable changes. The written return
            // type makes the lambda return the base class pointer that the slot deals in.
            slot->Fill([slot]() -> CFormatter* { return new NamedFormatter(slot->ClassName()); });
        }
        for (FillerSlot* slot : FillerSlots()) {
            slot->Fill([this, slot](int32_t objectId, std::unique_ptr<CFormatter> formatter) -> CBaseFillerCmd* {
                auto* filler = new RecordedFiller(log, slot->ClassName(), objectId, std::move(formatter));
                // Remembered by address as well as returned. The caller gets the pointer, and the
                // map does not delete it.
                fillers[objectId].push_back(filler);
                return filler;
            });
        }
        for (UpdateCommandSlot* slot : UpdateSlots()) {
            slot->Fill([this, slot](CBaseFillerCmd* filler) -> CGUICommand* {
                // Each command gets a new handle on the one service of the fixture.
                return new RecordedUpdateCmd(log, service, slot->ClassName(), filler);
            });
        }
    }
    void TearDown() override {
        // Emptied before the base class tears down, while the fixture that the makers point to
        // still exists.
        ClearMapSlots();
        ShellDeviceTest::TearDown();
    }

    // A registered filler on each object, bound to the logging service, as a set would
    // leave it.
    void RegisterFillersOn(const std::vector<int32_t>& objectIds) {
        for (int32_t id : objectIds) {
            auto* filler = new RecordedFiller(log, "Registered", id, nullptr);
            // A failed ASSERT leaves this function at once, which is why it returns void; the
            // remaining ids then get no filler. The caller is not stopped by it.
            ASSERT_TRUE(
                CFillerUpdateRegistry::GetInstance()->Register(filler, std::make_unique<LoggingHandle>(service)));
            // Set after the registration has succeeded. These fillers have no formatter, so a run
            // is logged as "fill 17 Registered/-".
            filler->SetAutoUpdate(true);
            fillers[id].push_back(filler);
        }
    }
    bool StillRegistered(int32_t objectId) {
        // An id without fillers gets an empty list from the map and the answer is false. One
        // registered filler among several on the object is enough for true.
        for (CBaseFillerCmd* filler : fillers[objectId]) {
            if (CFillerUpdateRegistry::GetInstance()->IsRegistered(filler)) return true;
        }
        return false;
    }

    // The log belongs to the base class, so it is built before this member and destroyed after it.
    LoggingService service{log};
    // Every filler made, by object (not owned).
    std::map<int32_t, std::vector<CBaseFillerCmd*>> fillers;
};

}  // namespace fillersettest
