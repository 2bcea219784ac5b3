// The map control manager's two hot paths, each beside the plain form a user would write:
// raising an event with 100 registered commands (a vector of commands under one mutex,
// each queued on the command handler) and cached picture lookups from four threads (a
// std::map under one mutex).
#include <benchmark/benchmark.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/shell/map/MapPictureCache.h"
#include "app/shell/map/MapUpdateCommandLists.h"
#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "platform/display/WindowSurface.h"
#include "tests/support/writers/ImageWriters.h"

namespace {

constexpr int kCommands = 100;
constexpr int kPictures = 64;

class NoOpCommand : public CGUICommand {
public:
    void Do() override {}
};

// One set for both sides, so that both queue into the same handler state.
const std::vector<CGUICommand*>& Commands() {
    static const std::vector<CGUICommand*> commands = [] {
        CGUICommandHandler::CreateInstance();
        std::vector<CGUICommand*> made;
        for (int i = 0; i < kCommands; ++i) made.push_back(new NoOpCommand());
        return made;
    }();
    return commands;
}

// The plain form: the commands of one event in a vector under a mutex.
struct PlainEventList {
    std::mutex mutex;
    std::vector<CGUICommand*> commands;

    void Raise() {
        std::lock_guard<std::mutex> guard(mutex);
        CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
        for (CGUICommand* command : commands) static_cast<void>(handler->AddCommand(command));
    }
};

// Each round queues all commands once; the GUI thread's pass that runs them is not timed.
template <class Raise>
void RaiseRounds(benchmark::State& state, Raise raise) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    for (auto _ : state) {
        raise();
        state.PauseTiming();
        handler->Process();
        handler->Process();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCommands);
}

void BM_RaiseOurs(benchmark::State& state) {
    MapUpdateCommandLists lists;
    for (CGUICommand* command : Commands()) static_cast<void>(lists.Register(1, command));
    RaiseRounds(state, [&] { lists.Raise(1); });
}
BENCHMARK(BM_RaiseOurs);

void BM_RaisePlain(benchmark::State& state) {
    PlainEventList list;
    list.commands = Commands();
    RaiseRounds(state, [&] { list.Raise(); });
}
BENCHMARK(BM_RaisePlain);

std::wstring PicturePath(int i) { return L"\\Card\\Styles\\poi_icon_" + std::to_wstring(i) + L".png"; }

// A headless wrapper for the dynamic images, and the picture files on a device root.
struct PictureSetup {
    PictureSetup() {
        const std::string root = benchfiles::MakeDeviceRoot();
        std::filesystem::create_directories(root + "/Card/Styles");
        imagetest::PngPicture png;
        png.width = 8;
        png.height = 8;
        png.rows.assign(8 * 8 * 3, 0x40);
        const std::vector<uint8_t> bytes = imagetest::EncodePng(png);
        for (int i = 0; i < kPictures; ++i) {
            benchfiles::WriteBytes(root + "/Card/Styles/poi_icon_" + std::to_string(i) + ".png", bytes);
        }
        surface = platform::display::WindowSurface::Create(480, 272, 16);
        platform::display::WindowSurface::Bind(nullptr, surface);
        static_cast<void>(CGfxWrapeGMLwin::CreateInstance(nullptr));
        static_cast<void>(CGfxWrap::GetInstance()->Init());
        CGUIResourceManager::CreateInstance();
        for (int i = 0; i < kPictures; ++i) {
            const int32_t id = cache.GetPictureImageID(PicturePath(i));
            plain.emplace(PicturePath(i), id);
        }
        for (int i = 0; i < kPictures; ++i) paths.push_back(PicturePath(i));
    }

    std::shared_ptr<platform::display::WindowSurface> surface;
    MapPictureCache cache;
    std::mutex plainMutex;
    std::map<std::wstring, int32_t> plain;
    std::vector<std::wstring> paths;
};

PictureSetup& Pictures() {
    static PictureSetup setup;
    return setup;
}

template <class Lookup>
void LookupRounds(benchmark::State& state, Lookup lookup) {
    PictureSetup& setup = Pictures();
    size_t i = static_cast<size_t>(state.thread_index()) * 7;
    int64_t sum = 0;
    for (auto _ : state) {
        sum += lookup(setup, setup.paths[i % kPictures]);
        ++i;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

void BM_PictureIdOurs(benchmark::State& state) {
    LookupRounds(state, [](PictureSetup& setup, const std::wstring& path) { return setup.cache.GetPictureImageID(path); });
}
BENCHMARK(BM_PictureIdOurs)->Threads(4)->UseRealTime();

void BM_PictureIdPlain(benchmark::State& state) {
    LookupRounds(state, [](PictureSetup& setup, const std::wstring& path) {
        std::lock_guard<std::mutex> guard(setup.plainMutex);
        const auto found = setup.plain.find(path);
        return found != setup.plain.end() ? found->second : 0;
    });
}
BENCHMARK(BM_PictureIdPlain)->Threads(4)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    Pictures();
    static_cast<void>(Commands());
    return bench::RunWithRatios(argc, argv,
                                {{"raise event 1, 100 commands: ours / plain", "BM_RaiseOurs", "BM_RaisePlain"},
                                 {"cached picture ID, 4 threads: ours / plain", "BM_PictureIdOurs",
                                  "BM_PictureIdPlain"}});
}
