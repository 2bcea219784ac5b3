#include "tools/demodata/DemoReadback.h"

#include <cwctype>

#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/position/GpsFix.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/text/TextConvert.h"
#include "tools/demodata/DemoCore.h"
#include "tools/demodata/DemoTargets.h"
#include "tools/demodata/SourceText.h"

namespace demodata {

using platform::Utf8ToWide;

namespace {

// A target text read back as the program reads it: parsed by a target of the core.
void ReadTargetText(DemoCore& core, const std::string& where, const std::string& text) {
    const ITargetPtr target = core.Core().CreateTarget();
    if (!target || !target->FromString(Utf8ToWide(text))) throw SourceError(where, 0, "is no target's text form: " + text);
}

}  // namespace

// The log as the GPS replay's parser reads it (GGA + VTG, the replay's first format): one fix
// with a position for every GGA sentence.
void ReplayGpsLog(const std::string& hostPath, const std::string& devicePath, size_t sentences) {
    const std::string log = ReadBytes(hostPath);
    FormatDetector detector;
    detector.BuildDefaultFormats();
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    if (!parser || detector.GetCandidates().empty()) throw SourceError(devicePath, 0, "no GPS parser");
    parser->SetFormat(detector.GetCandidates()[0].format);
    size_t fixes = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(log.data());
    for (size_t done = 0; done < log.size();) {
        const size_t used = parser->Feed(bytes + done, log.size() - done);
        done += used;
        if (!parser->IsComplete()) {
            if (used == 0) break;
            continue;
        }
        GpsFix fix;
        parser->ParseFix(fix);
        parser->Reset();
        if (fix.positionState != 0) throw SourceError(devicePath, 0, "fix " + std::to_string(fixes + 1) + " has no position");
        ++fixes;
    }
    if (fixes != sentences) {
        throw SourceError(devicePath, 0, std::to_string(sentences) + " GGA sentences but the replay's parser reads " +
                                             std::to_string(fixes) + " fixes");
    }
}

// The files and values of the demo steps, read by the program's storages and targets on the
// tree's own map: every storage line a target, the demonstration route with its kinds, the
// demo settings' targets parsed and their log there.
void ReadDemoTargets(const std::string& root, const std::vector<std::string>& stored, const std::vector<SettingsKey>& values) {
    DemoCore core(root, true);
    for (const std::string& devicePath : stored) {
        const std::string lower = LowerAscii(devicePath);
        const std::wstring path = Utf8ToWide(devicePath);
        if (EndsWith(lower, ".storage")) {
            const size_t lines = SplitLines(devicePath, ReadBytes(core.HostPath(path)), false).size();
            const ITargetStoragePtr storage = core.Core().CreateTargetStorage(path.c_str(), nullptr);
            if (!storage || !storage->Load()) throw SourceError(devicePath, 0, "the target storage does not load it");
            if (lines == 0 || static_cast<size_t>(storage->GetCount()) != lines) {
                throw SourceError(devicePath, 0, std::to_string(lines) + " lines but " +
                                                     std::to_string(storage ? storage->GetCount() : 0) + " targets");
            }
            continue;
        }
        // Listed by the route storage; its targets read as the route plan reads them: the
        // home placeholder, the current position, then the stops.
        const std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
        const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
        const IRouteStoragePtr routes = core.Core().CreateRouteStorage(folder.c_str());
        bool listed = false;
        for (int i = 0; routes && i < routes->GetCount(); ++i) {
            const wchar_t* entry = routes->GetName(static_cast<unsigned>(i));
            listed = listed || (entry != nullptr && platform::EqualsNoCase(std::wstring(entry) + L".rte", name));
        }
        if (!listed) throw SourceError(devicePath, 0, "the route storage does not list it");
        const ITargetStoragePtr targets = core.Core().CreateTargetStorage(path.c_str(), nullptr);
        if (!targets || !targets->Load() || targets->GetCount() < 3) throw SourceError(devicePath, 0, "holds no route");
        for (int i = 0; i < targets->GetCount(); ++i) {
            const int kind = targets->GetAt(static_cast<unsigned>(i))->GetKind();
            const int expected = i == 0 ? ITarget::kNamedPlace : i == 1 ? ITarget::kCurrentPosition : ITarget::kPlace;
            if (kind != expected) {
                throw SourceError(devicePath, 0, "target " + std::to_string(i + 1) + " has kind " + std::to_string(kind) +
                                                     ", not " + std::to_string(expected));
            }
        }
    }
    for (const SettingsKey& key : values) {
        const std::string where = key.document + " " + key.path;
        if (key.path == DemoLogSettingPath()) {
            const std::string log = DemoLogFolder() + "\\" + key.value;
            if (core.HostPath(Utf8ToWide(std::string("\\Qelmo\\Settings\\") + log)).empty()) {
                throw SourceError(where, 0, "names " + log + ", which is not in the tree");
            }
        } else {
            ReadTargetText(core, where, key.value);
        }
    }
}


}  // namespace demodata
