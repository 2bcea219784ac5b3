#pragma once
// A picture of a POI information page, with its place beside the text. The picture is a
// GUI image registered for its file; the block releases it when it goes.
#include <cstdint>
#include <string>

#include "engine/render/poipages/PoiPageElement.h"

class IPoiPageSource;

class PoiPageBitmapBlock : public PoiPageElement {
public:
    static constexpr int32_t kLeft = 1;
    static constexpr int32_t kRight = 2;
    static constexpr int32_t kTop = 3;
    static constexpr int32_t kBottom = 4;

    explicit PoiPageBitmapBlock(IPoiPageSource& source) : PoiPageElement(kPicture), source_(source) {}
    ~PoiPageBitmapBlock() override;

    // A general page, whose picture may be one of the POI's own; the language is not used.
    [[nodiscard]] bool Load(int32_t poi, int32_t page, int32_t language, int32_t blockIndex,
                            int32_t picture) override;
    // A page of the POI itself.
    [[nodiscard]] bool LoadForPoi(int32_t poi, int32_t page, int32_t language, int32_t blockIndex, int32_t picture);

    // "Left", "Right", "Top", "Bottom" (exact); anything else is left.
    void SetPosition(const std::wstring& text);
    // The file below the data folder; names that would leave it are refused. True when the
    // picture could be made into an image.
    [[nodiscard]] bool LoadPicture(const std::wstring& fileName);

    int32_t GetPosition() const { return position_; }
    int32_t GetImageId() const { return imageId_; }
    const std::wstring& GetPath() const { return path_; }

private:
    void TakeFile(const std::wstring& file);

    IPoiPageSource& source_;
    int32_t position_ = kLeft;
    int32_t imageId_ = 0;
    std::wstring path_;
};
