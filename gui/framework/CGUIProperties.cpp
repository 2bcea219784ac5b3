#include "gui/framework/CGUIProperties.h"

#include <cstring>

#include "foundation/errors/CGUIStreamingException.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUIStreamReader.h"

namespace {

std::unique_ptr<CGUIProperties> g_properties;

constexpr char kReadPrefix[] = "CGUIProperties::ReadGlobalPropertiesFromFile: ";
constexpr char kCouldNotRead[] = "CGUIProperties::ReadGlobalPropertiesFromFile: Could not read properties.\n";

CGUIException LogPropertyError(const CGUIString& message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }

CGUIString PropertyNumber(int32_t value) { return CGUIString(static_cast<int>(value)); }

uint32_t FloatBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

CGUIProperties* CGUIProperties::CreateInstance() {
    if (!g_properties) g_properties.reset(new CGUIProperties());
    return g_properties.get();
}

CGUIProperties* CGUIProperties::GetInstance() { return g_properties.get(); }

void CGUIProperties::DeleteInstance() { g_properties.reset(); }

CGUIProperties::~CGUIProperties() = default;

const CGUIProperties::Slot& CGUIProperties::Checked(int32_t id, int32_t type, const char* getter,
                                                    const char* typeWord) const {
    const CGUIString name = CGUIString("CGUIProperties::") + getter;
    if (id < kFirstID || id > kLastID) throw LogPropertyError(name + ": Invalid property ID " + PropertyNumber(id) + ".\n");
    const Slot& slot = slots_[static_cast<size_t>(id - kFirstID)];
    if (slot.type != type) throw LogPropertyError(name + ": Invalid " + typeWord + " type " + PropertyNumber(slot.type) + ".\n");
    return slot;
}

int32_t CGUIProperties::GetGlobalIntegerProperty(int32_t id) const {
    return static_cast<int32_t>(Checked(id, kInteger, "GetGlobalIntegerProperty", "property").bits);
}

float CGUIProperties::GetGlobalFloatProperty(int32_t id) const {
    const uint32_t bits = Checked(id, kFloat, "GetGlobalFloatProperty", "property").bits;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const char* CGUIProperties::GetGlobalTextProperty(int32_t id) const {
    return Checked(id, kText, "GetGlobalTextProperty", "property").text.get();
}

uint32_t CGUIProperties::GetGlobalColorProperty(int32_t id) const {
    return Checked(id, kColor, "GetGlobalColorProperty", "Property").bits;
}

// A slot that held a text gives it up when it is set again.
CGUIProperties::Slot& CGUIProperties::SetSlot(int32_t id, int32_t type, uint32_t bits, const char* setter) {
    if (id < kFirstID || id > kLastID) {
        throw LogPropertyError(CGUIString("CGUIProperties::") + setter + ": Invalid property ID " + PropertyNumber(id) + ".\n");
    }
    Slot& slot = slots_[static_cast<size_t>(id - kFirstID)];
    slot.id = id;
    slot.type = type;
    slot.bits = bits;
    slot.text.reset();
    return slot;
}

CGUIProperties::Slot& CGUIProperties::SetGlobalIntegerProperty(int32_t id, int32_t value) {
    return SetSlot(id, kInteger, static_cast<uint32_t>(value), "SetGlobalIntegerProperty");
}

CGUIProperties::Slot& CGUIProperties::SetGlobalFloatProperty(int32_t id, float value) {
    return SetSlot(id, kFloat, FloatBits(value), "SetGlobalFloatProperty");
}

CGUIProperties::Slot& CGUIProperties::SetGlobalTextProperty(int32_t id, const CGUIString& value) {
    std::unique_ptr<char[]> text = value.ToLatin1Alloc();
    Slot& slot = SetSlot(id, kText, 0, "SetGlobalTextProperty");
    slot.text = std::move(text);
    return slot;
}

CGUIProperties::Slot& CGUIProperties::SetGlobalColorProperty(int32_t id, uint32_t value) {
    return SetSlot(id, kColor, value, "SetGlobalColorProperty");
}

void CGUIProperties::ReadEntries() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    reader.ReadComment();
    const int32_t version = reader.ReadInt();
    if (version != kFileVersion) {
        throw LogPropertyError(kReadPrefix + ("Invalid file version, got version " + PropertyNumber(version) + ", expected version ") +
                       PropertyNumber(kFileVersion) + ".\n");
    }
    const int32_t firstId = reader.ReadInt();
    const auto count = static_cast<uint32_t>(reader.ReadInt());
    const uint32_t n = count < kSlotCount ? count : kSlotCount;
    for (uint32_t k = 0; k < n; ++k) {
        // Wraps like the device's 32-bit sum; any ID outside the table fails in the setter.
        const auto id = static_cast<int32_t>(static_cast<uint32_t>(firstId) + k);
        reader.ReadComment();
        const int32_t type = reader.ReadInt();
        switch (type) {
        case kInteger:
            SetGlobalIntegerProperty(id, reader.ReadInt());
            break;
        case kFloat:
            SetGlobalFloatProperty(id, reader.ReadFloat());
            break;
        case kText:
            SetGlobalTextProperty(id, reader.ReadString());
            break;
        case kColor:
            SetGlobalColorProperty(id, reader.ReadHex());
            break;
        default:
            throw LogPropertyError(kReadPrefix + ("Invalid property value type " + PropertyNumber(type) + ".\n"));
        }
        (void)reader.ReadString();  // the property's name
        reader.ReadComment();
    }
}

// Both handlers give the stream back before they report, so a failed read leaves nothing
// open in the resource file handler.
void CGUIProperties::ReadGlobalPropertiesFromFile(const CGUIString& fileName) {
    CGUIResourceFileHandler* handler = CGUIResourceFileHandler::GetInstance();
    CGUIStreamReader* reader = CGUIStreamReader::GetInstance();
    CGUIStream* stream = nullptr;
    const auto release = [&] {
        if (reader != nullptr) reader->ReleaseStream();
        if (stream != nullptr) (void)handler->Close(stream);
        stream = nullptr;
    };
    try {
        stream = handler != nullptr ? handler->Open(fileName) : nullptr;
        if (stream == nullptr) throw LogPropertyError(kReadPrefix + ("Could not open file " + fileName + ".\n"));
        if (reader == nullptr) throw CGUIException();
        reader->SetStream(stream);
        ReadEntries();
        release();
    } catch (CGUIStreamingException& e) {
        e.SetFileName(fileName);
        e.SetLineNumber(reader->GetLineNumber());
        e.SetErrorKind(CGUIStreamingException::kGlobalProperties);
        release();
        CGUIString message;
        e.GetErrorMessage(message);
        throw LogPropertyError(message);
    } catch (const CGUIException&) {
        release();
        throw LogPropertyError(kCouldNotRead);
    }
}
