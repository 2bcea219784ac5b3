#include "libs/hwabstraction/HandsFreeLink.h"

#include "platform/bluetooth/SimulatedHandsFreeLink.h"

namespace hwabstraction {

namespace {

class SimulatedLink : public HandsFreeLink {
public:
    void Attach(platform::IMPObserver* observer) override { link_.Attach(observer); }
    void Detach(platform::IMPObserver* observer) override { link_.Detach(observer); }
    bool StartHandler() override { return link_.StartHandler(); }
    void StopHandler() override { link_.StopHandler(); }
    void Post(platform::MPMessagePtr action) override { link_.Post(std::move(action)); }
    bool OpenVolume() override { return link_.OpenVolume(); }
    void CloseVolume() override { link_.CloseVolume(); }
    bool GetVolume(unsigned& volume) override { return link_.GetVolume(volume); }
    bool SetVolume(unsigned volume) override { return link_.SetVolume(volume); }
    unsigned MaxVolume() override { return link_.MaxVolume(); }

private:
    platform::SimulatedHandsFreeLink& link_ = platform::SimulatedHandsFreeLink::Instance();
};

}  // namespace

std::unique_ptr<HandsFreeLink> HandsFreeLink::Open() { return std::make_unique<SimulatedLink>(); }

}  // namespace hwabstraction
