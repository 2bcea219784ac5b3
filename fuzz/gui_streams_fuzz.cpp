// libFuzzer entry for the GUI stream readers and the global properties loader. The first
// byte picks the reader (bit 0: tagged text) and the use (bit 1: the properties loader,
// else a run of typed reads whose kinds cycle through the next bytes); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "fuzz/FuzzInputFiles.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"

namespace {

constexpr uint8_t kStreamsFuzzTagged = 1;
constexpr uint8_t kStreamsFuzzProperties = 2;
// Bounds the reads of one input: every read takes at least a byte, but the cheap ones may
// take none (binary ReadComment).
constexpr int kStreamsFuzzMostReads = 4096;

void ReadValues(CGUIStreamReader& reader, const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
    reader.SetStream(&stream);
    try {
        for (int i = 0; i < kStreamsFuzzMostReads; ++i) {
            switch (size > 0 ? data[static_cast<size_t>(i) % size] % 7 : 0) {
            case 0: (void)reader.ReadInt(); break;
            case 1: (void)reader.ReadHex(); break;
            case 2: (void)reader.ReadFloat(); break;
            case 3: (void)reader.ReadString(); break;
            case 4: (void)reader.ReadShort(); break;
            case 5: (void)reader.ReadBool(); break;
            default: reader.ReadComment(); break;
            }
            if (stream.GetRemaining() == 0) break;
        }
    } catch (const CGUIException&) {
    }
    reader.ReleaseStream();
}

void ReadPropertiesFile(const uint8_t* data, size_t size) {
    fuzzinput::MakeDeviceFolder("gui");
    fuzzinput::WriteDeviceFile("gui/p.prp", data, size);
    CGUIResourceFileHandler::CreateInstance()->SetResourcePath(CGUIString("\\gui\\"));
    CGUIProperties& properties = *CGUIProperties::CreateInstance();
    try {
        properties.ReadGlobalPropertiesFromFile(CGUIString("p.prp"));
    } catch (const CGUIException&) {
    }
    CGUIProperties::DeleteInstance();
    CGUIResourceFileHandler::DeleteInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > UINT32_MAX) return 0;
    const uint8_t mode = data[0];
    if (mode & kStreamsFuzzTagged) {
        (void)CGUITaggedTextStreamReader::CreateInstance();
    } else {
        (void)CGUIBinaryStreamReader::CreateInstance();
    }
    if (mode & kStreamsFuzzProperties) {
        ReadPropertiesFile(data + 1, size - 1);
    } else {
        ReadValues(*CGUIStreamReader::GetInstance(), data + 1, size - 1);
    }
    CGUITaggedTextStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::DeleteInstance();
    return 0;
}
