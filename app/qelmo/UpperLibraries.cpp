#include "app/qelmo/UpperLibraries.h"

#include "app/controls/ControlRegistration.h"
#include "app/dialogs/DialogRegistration.h"
#include "app/formatters/FormatterRegistration.h"
#include "app/phone/PhoneRegistration.h"
#include "app/qelmo/ArchiveImageReader.h"
#include "app/qelmo/DeviceKeyActions.h"
#include "app/shell/CApplyStartupSettingsCmd.h"
#include "engine/guidance/advisor/ZiduvavFactory.h"
#include "engine/positioning/service/PositioningService.h"
#include "engine/render/map/RenderMapDrawer.h"
#include "navcore/audio/AudioPlayer.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "navcore/logbook/LogFacilityImpl.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "platform/kit/KitImageLoader.h"
#include "search/facade/AddressSearch.h"
#include "app/search/SearchManagerStartup.h"
#include "search/poiwarner/PoiWarnerResults.h"
#include "search/results/GeoAreaResult.h"

void RegisterUpperLibraries() {
    // The onboard server makes its positioning service and advice generators through these.
    RegisterPositioningService();
    // The overmap drawers stand in front of the renderer's drawer.
    RegisterRenderMapDrawer();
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
    RegisterDialogs();
    RegisterPhone();
    RegisterStartupSettingsCommand();
    RegisterSearchManagerStartup();
    // The hardware library's key listeners queue the device's key command through it.
    static DeviceKeyActions keyActions;
    IDeviceKeyActions::Install(&keyActions);
    static ArchiveImageReader archiveImages;
    kit::KitImageLoader::SetArchiveReader(&archiveImages);
}
