#pragma once
// The junction picture file ("JCBBF" 0x0A, version 1000): a table of at most nine indexed
// pictures (the junction view backgrounds) and pictures addressed by their byte offset
// (the overlays, each with the anchor it is drawn at). The header is read once, at
// construction; every request reads the picture's bytes anew and hands them to
// DecodePicture, which a derived class supplies. Failures give IsValid false or an empty
// handle, nothing else.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/files/Forward.h"
#include "foundation/gfx/Forward.h"

// The anchor stored with an overlay: where it lies in the picture set's coordinates.
struct JunctionPicturePlacement {
    uint32_t x = 0;
    uint32_t y = 0;
};

class JunctionPictureFile {
public:
    static constexpr uint16_t kVersion = 1000;
    static constexpr int32_t kMaxIndexCount = 9;
    static constexpr uint32_t kMaxPictureBytes = 1048576;
    static constexpr size_t kHeaderSize = 12;

    // The file is owned, or (a plain pointer) kept open by the caller for the object's
    // life; null or closed gives an object that is not valid.
    explicit JunctionPictureFile(std::unique_ptr<IDataFile> file);
    explicit JunctionPictureFile(IDataFile* file);
    virtual ~JunctionPictureFile();
    JunctionPictureFile(const JunctionPictureFile&) = delete;
    JunctionPictureFile& operator=(const JunctionPictureFile&) = delete;

    // The header was accepted and its table read whole.
    virtual bool IsValid() const;
    // The indexed picture, read without a placement; empty for an index outside the table.
    virtual IBitmapContextFPtr GetPicture(int32_t index);
    // The picture whose record starts at the byte offset; with a placement, the record
    // carries the anchor after its size and the anchor is stored there.
    virtual IBitmapContextFPtr GetPictureAt(uint32_t offset, JunctionPicturePlacement* placement);
    // The picture from its image bytes (valid only during the call).
    virtual IBitmapContextFPtr DecodePicture(const uint8_t* bytes, uint32_t size) = 0;

private:
    void ReadHeader();

    std::unique_ptr<IDataFile> ownedFile_;
    IDataFile* file_ = nullptr;
    std::array<uint8_t, kHeaderSize> header_{};
    std::optional<std::vector<uint32_t>> table_;  // none unless the header was accepted
};
