#pragma once
// The process-wide table of global GUI properties: 33 typed slots, IDs -29 to 3, filled
// from the global properties file at start-up and read by the controls.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/strings/CGUIString.h"

class CGUIProperties {
public:
    static constexpr int32_t kFirstID = -29;
    static constexpr int32_t kLastID = 3;
    static constexpr uint32_t kSlotCount = kLastID - kFirstID + 1;
    static constexpr int32_t kFileVersion = 1;

    // Slot types.
    static constexpr int32_t kInteger = 0;
    static constexpr int32_t kFloat = 1;
    static constexpr int32_t kText = 2;
    static constexpr int32_t kColor = 3;

    // Creates the table unless it exists; returns it.
    static CGUIProperties* CreateInstance();
    static CGUIProperties* GetInstance();
    static void DeleteInstance();

    ~CGUIProperties();
    CGUIProperties(const CGUIProperties&) = delete;
    CGUIProperties& operator=(const CGUIProperties&) = delete;

    // Fills the slots the file names through the current stream reader. Any failure logs
    // and throws CGUIException; slots set before it keep their new values.
    void ReadGlobalPropertiesFromFile(const CGUIString& fileName);

    // Each logs and throws CGUIException for an ID outside -29..3 or a slot of another type.
    int32_t GetGlobalIntegerProperty(int32_t id) const;
    float GetGlobalFloatProperty(int32_t id) const;
    // Owned by the table, valid until the slot changes.
    const char* GetGlobalTextProperty(int32_t id) const;
    uint32_t GetGlobalColorProperty(int32_t id) const;

    struct Slot {
        int32_t id = 0;
        int32_t type = kInteger;
        uint32_t bits = static_cast<uint32_t>(-1);  // integer, float or colour
        std::unique_ptr<char[]> text;               // Latin-1, for a text slot
    };

    // Each logs and throws CGUIException for an ID outside -29..3; may change the slot's type.
    Slot& SetGlobalIntegerProperty(int32_t id, int32_t value);
    Slot& SetGlobalFloatProperty(int32_t id, float value);
    Slot& SetGlobalTextProperty(int32_t id, const CGUIString& value);
    Slot& SetGlobalColorProperty(int32_t id, uint32_t value);

private:
    CGUIProperties() = default;

    const Slot& Checked(int32_t id, int32_t type, const char* getter, const char* typeWord) const;
    Slot& SetSlot(int32_t id, int32_t type, uint32_t bits, const char* setter);
    void ReadEntries();

    std::array<Slot, kSlotCount> slots_;
};
