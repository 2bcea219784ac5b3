#pragma once
// The records of a style file: one per class (the 16-bit type code of map elements), in
// line, icon, text and area kinds. Colours are 0x00BBGGRR.
#include <cstdint>
#include <string>

#include "foundation/gfx/Forward.h"

class IDataFile;

constexpr uint16_t kNoStyleId = 0xFFFF;
// The face-name field holds 2048 bytes: longer counts fail the record.
constexpr uint16_t kMaxFaceNameCount = 2047;

class StyleRecord {
public:
    virtual ~StyleRecord() = default;
    virtual void Assign(const StyleRecord& other);
    virtual void SetDefaults() { weight = 100; }
    virtual bool IsTextRecord() const { return false; }
    // Reads the fields of this kind for the file version; false (record unusable) on a short
    // read or a kind the version cannot hold.
    virtual bool Read(IDataFile& file, uint32_t version);
    virtual bool Write(IDataFile& file, uint32_t version) const;

    uint16_t id = kNoStyleId;
    uint16_t flags = 0;
    uint16_t weight = 0xFFFF;
    float detailLimit = 0.0f;
    float displayLimit = 0.0f;
};

class LineStyleRecord : public StyleRecord {
public:
    void Assign(const StyleRecord& other) override;
    void SetDefaults() override {
        weight = 100;
        width = 1;
    }
    bool Read(IDataFile& file, uint32_t version) override;
    bool Write(IDataFile& file, uint32_t version) const override;

    int16_t width = 0;
    uint32_t colour = 0;
    int16_t innerWidth = 0;
    uint32_t innerColour = 0;
};

class IconStyleRecord : public StyleRecord {
public:
    IconStyleRecord();
    ~IconStyleRecord() override;
    void Assign(const StyleRecord& other) override;
    bool Read(IDataFile& file, uint32_t version) override;
    // Writes the kind's fields; the pictures are written as empty blocks.
    bool Write(IDataFile& file, uint32_t version) const override;

    IBitmapContextFPtr image;  // an empty context until a picture is read
    IBitmapContextFPtr mask;

private:
    bool ReadBlocks(IDataFile& file);
};

class TextStyleRecord : public StyleRecord {
public:
    void Assign(const StyleRecord& other) override;
    void SetDefaults() override {
        weight = 100;
        faceName = L"Arial";
        size = 1.0f;
    }
    bool IsTextRecord() const override { return true; }
    bool Read(IDataFile& file, uint32_t version) override;
    bool Write(IDataFile& file, uint32_t version) const override;

    std::wstring faceName;
    float size = 0.0f;
    uint8_t styleBits = 0;  // bit 0 bold, bit 1 italic, bit 2 a third style flag
    uint32_t value1 = 0;
    uint32_t textColour = 0;
    uint32_t haloColour = 0xFFFFFF;
    uint8_t value2 = 1;
    uint8_t value3 = 0;
};

class AreaStyleRecord : public StyleRecord {
public:
    void Assign(const StyleRecord& other) override;
    bool Read(IDataFile& file, uint32_t version) override;
    bool Write(IDataFile& file, uint32_t version) const override;

    uint32_t colour = 0;
};
