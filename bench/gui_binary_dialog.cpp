// A binary dialog of 200 controls read value by value through the binary stream reader from
// a resource container entry (opened, read and closed each time, as the dialog loader does),
// beside the same values read with fread from the container file through a 64 KiB stdio
// buffer.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "platform/files/DevicePath.h"
#include "tests/support/writers/GuiStreamWriter.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace {

// Times two ways of pulling the same dialog out of one container file. Dialog() writes the values,
// Files() builds the container around them on first use, and both benchmarks then pass their own
// reading functions to ReadControls, so the field order and the summing are shared and only the
// source of the values differs. Each pass opens, reads and closes its source, so the cost of
// opening counts on both sides. The main function pairs the two results as a ratio.
constexpr int kControls = 200;
constexpr size_t kStdioBuffer = 64u << 10;

// What one control of a dialog file holds, in the order its class reads it.
std::vector<uint8_t> Dialog() {
    // The order of writes here must match the order of reads in ReadControls: the count, then per
    // control two ints, four floats, an int, five bools, two ints, a string, the hex value (taken
    // back as an int) and a short. A field added on one side only shifts everything after it.
    testsupport::GuiStreamWriter w(testsupport::GuiStreamFormat::Binary);
    w.Int(kControls);
    for (int i = 0; i < kControls; ++i) {
        w.Int(-19).Int(1).Float(10.0f * i).Float(20.0f).Float(120.0f).Float(40.0f).Int(1000 + i);
        w.Bool(true).Bool(false).Bool(false).Bool(false).Bool(false).Int(0).Int(0);
        w.String("Button label " + std::to_string(i)).Hex(0x00FF8000).Short(12);
    }
    return w.Bytes();
}

struct Setup {
    std::filesystem::path folder;
    std::string containerPath;  // on the host
    // Byte position of main.dlg's data within the container, used by the stdio side, which does
    // not go through the container's directory.
    uint32_t entryOffset = 0;
};

const Setup& Files() {
    // The static local runs this once, in whichever benchmark asks first; later calls get the same
    // folder and offset.
    static const Setup setup = [] {
        Setup s;
        s.folder = std::filesystem::temp_directory_path() / "qelmo-bench-gui-dialog";
        std::filesystem::create_directories(s.folder);
        platform::SetDeviceRoot(s.folder.string());
        testsupport::ResourceContainerWriter w;
        w.Add("main.dlg", Dialog()).Add("other.dlg", std::string(5000, 'x'));
        const std::vector<uint8_t> bytes = w.Build();
        // Two entries were added, so index 2 is one past the last name.
        s.entryOffset = static_cast<uint32_t>(w.NameOffset(2));  // main.dlg's data comes first
        s.containerPath = (s.folder / "c.res").string();
        std::FILE* f = std::fopen(s.containerPath.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return s;
    }();
    return setup;
}

template <class ReadInt, class ReadFloat, class ReadBool, class ReadString, class ReadShort>
int64_t ReadControls(ReadInt readInt, ReadFloat readFloat, ReadBool readBool, ReadString readString,
                     ReadShort readShort) {
    // Every value goes into the sum so that no read can be dropped as unused. Control 0 adds -18,
    // 180, 1000, 1 and 0 before its string.
    int64_t sum = 0;
    const int32_t count = readInt();
    for (int i = 0; i < count; ++i) {
        sum += readInt() + readInt();
        // Each float is truncated on its own; the values written are whole numbers, so nothing is
        // lost.
        for (int k = 0; k < 4; ++k) sum += static_cast<int64_t>(readFloat());
        sum += readInt();
        for (int k = 0; k < 5; ++k) sum += readBool();
        sum += readInt() + readInt();
        sum += readString();
        sum += readInt() + readShort();
    }
    return sum;
}

void BM_ReaderFromContainer(benchmark::State& state) {
    (void)Files();
    // Files() has already written c.res and set the device root; the path and name given below
    // hold no host folder.
    CGUIResourceFileHandler& handler = *CGUIResourceFileHandler::CreateInstance();
    handler.SetResourcePath(CGUIString("\\"));
    handler.SetResourceData(CGUIString("c.res"));
    (void)CGUIBinaryStreamReader::CreateInstance();
    // The reader is used through its base class, and GetInstance relies on the CreateInstance call
    // just above.
    CGUIStreamReader& r = *CGUIStreamReader::GetInstance();
    int64_t sum = 0;
    for (auto _ : state) {
        CGUIStream* stream = handler.Open(CGUIString("main.dlg"));
        r.SetStream(stream);
        sum += ReadControls([&] { return r.ReadInt(); }, [&] { return r.ReadFloat(); },
                            [&] { return r.ReadBool() ? 1 : 0; },
                            [&] { return static_cast<int64_t>(r.ReadString().GetByteLength()); },
                            [&] { return r.ReadShort(); });
        // The reader lets go of the stream before the handler closes it, so it is never left
        // holding a closed one.
        r.ReleaseStream();
        (void)handler.Close(stream);
    }
    benchmark::DoNotOptimize(sum);
    // The benchmark library may call this function several times while it settles the iteration
    // count, so each call creates and deletes its own instances.
    CGUIBinaryStreamReader::DeleteInstance();
    CGUIResourceFileHandler::DeleteInstance();
}
BENCHMARK(BM_ReaderFromContainer)->Unit(benchmark::kMicrosecond);

void BM_BufferedStdio(benchmark::State& state) {
    const Setup& s = Files();
    std::vector<char> buffer(kStdioBuffer);
    int64_t sum = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(s.containerPath.c_str(), "rb");
        // setvbuf has to come before any other operation on the stream, and the buffer must
        // outlive fclose, which is why the vector is declared outside the loop.
        std::setvbuf(f, buffer.data(), _IOFBF, buffer.size());
        std::fseek(f, static_cast<long>(s.entryOffset), SEEK_SET);
        // Puts four bytes together lowest first: C8 00 00 00 gives 200. A short read gives 0, so a
        // missing count makes ReadControls do no controls at all. The top byte is widened to
        // unsigned before the shift so that it cannot run into the sign bit of an int.
        const auto word = [&] {
            uint8_t b[4] = {};
            if (std::fread(b, 1, 4, f) != 4) return uint32_t{0};
            return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
        };
        sum += ReadControls([&] { return static_cast<int32_t>(word()); },
                            [&] {
                                const uint32_t w = word();
                                float v;
                                // Copies the bits instead of converting the number: 0x41200000
                                // becomes 10.0f.
                                std::memcpy(&v, &w, sizeof v);
                                return v;
                            },
                            [&] { return std::fgetc(f) != 0 ? 1 : 0; },
                            [&] {
                                int64_t n = 0;
                                // The test c > 0 ends the loop at a zero byte and at end of file
                                // alike. The terminator is consumed but not counted, so the next
                                // read starts on the following field; "Button label 0" gives 14.
                                for (int c = std::fgetc(f); c > 0 && c != '\r' && c != '\n'; c = std::fgetc(f)) ++n;
                                return n;
                            },
                            [&] {
                                uint8_t b[2] = {};
                                (void)std::fread(b, 1, 2, f);
                                return static_cast<int16_t>(b[0] | b[1] << 8);
                            });
        std::fclose(f);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_BufferedStdio)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The two names must match the functions registered with BENCHMARK.
    return bench::RunWithRatios(argc, argv,
                                {{"binary dialog 200 controls vs 64 KiB stdio", "BM_ReaderFromContainer",
                                  "BM_BufferedStdio"}});
}
