// libFuzzer entry for the byte paths of the traffic receivers: byte 0 picks the receiver,
// byte 1 its service mask and read pattern, the rest is what it receives.
//   0: the file receiver replays the bytes as a file of RDS text;
//   1: the stream receiver reads them from a tuner queue in pieces of 1 to 8 bytes, with
//      empty and failed reads between when byte 1 asks for them;
//   2: the combined GPS-TMC receiver plays them as a recording (as a replay of a recorded
//      receiver stream does); the stream receiver reads its RDS lines and the sentence
//      parser its GPS sentences.
// Each receiver runs on its own thread under a virtual clock that the entry moves on. The
// messages it delivers then go through the message service, which words them against a
// small table set (country 13, table 1, points 1 to 3; events 101, 108 and 401).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/routing/position/GpsFix.h"
#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "engine/tmc/rds/RdsByteSource.h"
#include "engine/tmc/rds/RdsDecodingReceiver.h"
#include "engine/tmc/rds/RdsFileReceiver.h"
#include "engine/tmc/rds/RdsStreamReceiver.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzClockDrive.h"
#include "fuzz/FuzzInputFiles.h"
#include "fuzz/TmcWordingProbe.h"
#include "platform/time/Clock.h"
#include "tests/support/writers/TmcTableWriter.h"

namespace {

SfsModuleInit s_tmcReceiversSfs;
constexpr size_t kReceiverMaxMessages = 256;

// The table set the delivered messages are worded against, written once.
void WriteReceiverTables() {
    static const bool written = [] {
        testsupport::TmcTableWriter t;
        t.Table(13, 1, 17, "D", "test").Road(13, 1, 8, 0, "A8", "West", "East");
        t.AddPoint({13, 1, 1, 8, "a", "area", 2, 0, 8400000, 48900000, {{1001, 1}}, {}});
        t.AddPoint({13, 1, 2, 8, "b", "area", 3, 1, 8500000, 48950000, {}, {{1001, 3}}});
        t.AddPoint({13, 1, 3, 8, "c", "area", 0, 2, 8600000, 48850000, {}, {}});
        fuzzinput::AddWordingEvents(t).Phrase("between", "between %1 and %2").Supplementary(7, "x");
        const std::vector<uint8_t> locations = t.LocationArchive();
        const std::vector<uint8_t> events = t.EventArchive();
        fuzzinput::MakeDeviceFolder("tmcdata");
        fuzzinput::WriteDeviceFile("tmcdata/EUC2SFN.SFS", locations.data(), locations.size());
        fuzzinput::WriteDeviceFile("tmcdata/Events_Eng.SFS", events.data(), events.size());
        return true;
    }();
    (void)written;
}

// Keeps copies of what a receiver delivers (on its thread).
class DeliveredRecords {
public:
    explicit DeliveredRecords(RdsReceiverBase& receiver) {
        (void)receiver.MessageListeners().Add(MakeListenerDelegate<const RdsTmcRecord*>(this, [this](const RdsTmcRecord* r) {
            std::lock_guard lock(mutex_);
            if (r != nullptr && records_.size() < kReceiverMaxMessages) records_.push_back(*r);
        }));
    }
    std::vector<RdsTmcRecord> Take() {
        std::lock_guard lock(mutex_);
        return std::move(records_);
    }

private:
    std::mutex mutex_;
    std::vector<RdsTmcRecord> records_;
};

// A tuner queue holding the input: reads of `piece` bytes, an empty read before every
// fifth when asked, a failed one before every seventh when asked; empty at the end.
class InputQueue final : public RdsByteSource {
public:
    InputQueue(std::vector<uint8_t> bytes, uint8_t pattern) : bytes_(std::move(bytes)), pattern_(pattern) {}
    int32_t Read(uint8_t* buffer, int32_t maximum) override {
        std::lock_guard lock(mutex_);
        ++reads_;
        if (at_ >= bytes_.size()) {
            ++emptyAtEnd_;
            return 0;
        }
        if ((pattern_ & 0x10) && reads_ % 5 == 0) return 0;
        if ((pattern_ & 0x20) && reads_ % 7 == 0) return -1;
        const size_t piece = std::min<size_t>({static_cast<size_t>(pattern_ % 8 + 1), static_cast<size_t>(maximum),
                                               bytes_.size() - at_});
        std::copy(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + piece), buffer);
        at_ += piece;
        return static_cast<int32_t>(piece);
    }
    bool DrainedOnce() {
        std::lock_guard lock(mutex_);
        return emptyAtEnd_ > 0;
    }

private:
    std::mutex mutex_;
    std::vector<uint8_t> bytes_;
    uint8_t pattern_;
    size_t at_ = 0;
    size_t reads_ = 0;
    size_t emptyAtEnd_ = 0;
};

std::vector<RdsTmcRecord> ReplayFile(platform::VirtualClock& clock, const uint8_t* data, size_t size, uint32_t mask) {
    fuzzinput::MakeDeviceFolder("rds");
    fuzzinput::WriteDeviceFile("rds/replay.txt", data, size);
    RdsFileReceiver receiver;
    receiver.SetServiceMask(mask);
    DeliveredRecords delivered(receiver);
    if (!receiver.OpenFile(L"\\rds\\replay.txt")) return {};
    std::thread worker([&] { receiver.Run(); });
    // A read every 100 ms, a delivery a second after its message: steps of a second, until
    // the file was read to its end and the receiver went back to its start.
    bool moved = false;
    fuzzinput::DriveClock(clock, 1, RdsDecodingReceiver::kDeliveryPauseMs, size / 8 + size / 16 + 4, [&] {
        const int64_t at = receiver.Tell();
        moved = moved || at > 0;
        return moved && at == 0;
    });
    receiver.Stop();
    worker.join();
    return delivered.Take();
}

std::vector<RdsTmcRecord> ReadQueue(platform::VirtualClock& clock, const uint8_t* data, size_t size, uint8_t pattern,
                                    uint32_t mask) {
    quor::RefCntPtr<InputQueue> queue(new InputQueue(std::vector<uint8_t>(data, data + size), pattern));
    RdsStreamReceiver receiver;
    receiver.SetServiceMask(mask);
    DeliveredRecords delivered(receiver);
    receiver.SetSource(quor::MakeIntfPtr<RdsByteSource>(queue));
    std::thread worker([&] { receiver.Run(); });
    fuzzinput::DriveClock(clock, 1, RdsStreamReceiver::kFailurePauseMs, size + 8, [&] { return queue->DrainedOnce(); });
    receiver.Stop();
    worker.join();
    receiver.SetSource(nullptr);
    return delivered.Take();
}

std::vector<RdsTmcRecord> PlayRecording(platform::VirtualClock& clock, const uint8_t* data, size_t size, uint32_t mask) {
    fuzzinput::MakeDeviceFolder("rds");
    fuzzinput::WriteDeviceFile("rds/SIMULATE.RDS", data, size);
    quor::RefCntPtr<GpsTmcReceiver> device(new GpsTmcReceiver);
    if (!device->Open(L"\\rds\\SIMULATE.RDS")) return {};
    RdsStreamReceiver receiver;
    receiver.SetServiceMask(mask);
    DeliveredRecords delivered(receiver);
    receiver.SetSource(quor::MakeIntfPtr<RdsByteSource>(device));
    std::thread worker([&] { receiver.Run(); });
    // The recording gives a line's worth of bytes every 100 ms; each step of a second lets
    // the device read one piece and the stream receiver deliver one message.
    const size_t slice = GpsTmcReceiver::kBaudRate / 100;
    fuzzinput::DriveClock(clock, 2, RdsDecodingReceiver::kDeliveryPauseMs, size / slice + size / 17 + 4,
                          [] { return false; });
    receiver.Stop();
    worker.join();
    receiver.SetSource(nullptr);
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    uint8_t sentence[512];
    for (int32_t n; parser && (n = device->ReadSentences(sentence, sizeof sentence)) > 0;) {
        for (int32_t done = 0; done < n;) {
            done += static_cast<int32_t>(parser->Feed(sentence + done, static_cast<size_t>(n - done)));
            if (parser->IsComplete()) {
                GpsFix fix;
                parser->ParseFix(fix);
                parser->Reset();
            }
        }
    }
    device->Close();
    return delivered.Take();
}

// The delivered records through the message service, and every stored message read whole.
void WordMessages(std::vector<RdsTmcRecord> records) {
    quor::RefCntPtr<TmcMessageService> service = TmcMessageService::Create();
    if (!service || !service->Open(L"\\tmcdata", L"\\tmcdata", {}, {}, 1)) std::abort();
    for (RdsTmcRecord& r : records) {
        r.sourceTag = service->GetReceiverSetting();
        service->PutComponentData(&r);
    }
    fuzzinput::WaitUntilReally("the message service", [&] { return service->GetStats().processed >= records.size(); });
    for (int32_t id = 1; id <= static_cast<int32_t>(records.size()); ++id) {
        const TmcMessagePtr m = service->GetMessage(id);
        if (!m) continue;
        for (int text = 0; text < 10; ++text) (void)m->GetText(text);
        (void)m->GetFirstText();
        (void)m->GetSecondText();
    }
    service->Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    (void)fuzzinput::DeviceRoot();
    WriteReceiverTables();
    const uint32_t mask = data[1] >> 6;  // 0 accepts every service
    std::vector<RdsTmcRecord> records;
    {
        platform::VirtualClock clock;
        switch (data[0] % 3) {
            case 0: records = ReplayFile(clock, data + 2, size - 2, mask); break;
            case 1: records = ReadQueue(clock, data + 2, size - 2, data[1], mask); break;
            default: records = PlayRecording(clock, data + 2, size - 2, mask); break;
        }
    }
    WordMessages(std::move(records));
    return 0;
}
