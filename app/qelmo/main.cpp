// The qelmo program on Linux: the upper libraries fill the slots and hooks that the lower
// ones left for them, then the host runs the device entry on this thread.
#include "app/controls/ControlRegistration.h"
#include "app/formatters/FormatterRegistration.h"
#include "app/qelmo/ArchiveImageReader.h"
#include "app/shell/CApplyStartupSettingsCmd.h"
#include "app/shell/ZorvatWin.h"
#include "engine/guidance/advisor/ZiduvavFactory.h"
#include "engine/positioning/service/PositioningService.h"
#include "navcore/audio/AudioPlayer.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "navcore/logbook/LogFacilityImpl.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "platform/host/RunHost.h"
#include "search/facade/AddressSearch.h"
#include "search/gui/SearchManagerStartup.h"
#include "search/poiwarner/PoiWarnerResults.h"
#include "search/results/GeoAreaResult.h"

namespace {

void RegisterUpperLibraries() {
    // The onboard server makes its positioning service and advice generators through these.
    RegisterPositioningService();
    RegisterAdviceGenerators();
    RegisterNavServerConfig();
    RegisterAudioPlayerCreator();
    RegisterLogFacilityCreator();
    RegisterPOIWarner();
    RegisterAddressResultKinds();
    RegisterAddressSearch();
    RegisterPoiWarnerResults();
    RegisterFormatters();
    RegisterControls();
    RegisterStartupSettingsCommand();
    RegisterSearchManagerStartup();
    static ArchiveImageReader archiveImages;
    kit::KitImageLoader::SetArchiveReader(&archiveImages);
}

}  // namespace

int main(int argc, char** argv) {
    RegisterUpperLibraries();
    return platform::host::RunHost(argc, argv, &WinMain);
}
