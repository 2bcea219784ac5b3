#include "engine/render/poipages/PoiPageBitmapBlock.h"

#include "engine/render/poipages/DynamicImageRegistry.h"
#include "engine/render/poipages/IPoiPageSource.h"
#include "engine/render/poipages/PoiPageKeys.h"
#include "foundation/paths/PathHelpers.h"

namespace {

using Document = IPoiPageSource::Document;

struct PositionName {
    const wchar_t* text;
    int32_t position;
};
constexpr PositionName kPositionNames[] = {{L"Left", PoiPageBitmapBlock::kLeft},
                                           {L"Right", PoiPageBitmapBlock::kRight},
                                           {L"Top", PoiPageBitmapBlock::kTop},
                                           {L"Bottom", PoiPageBitmapBlock::kBottom}};

}  // namespace

PoiPageBitmapBlock::~PoiPageBitmapBlock() {
    if (imageId_ == 0) return;
    if (DynamicImageRegistry* images = DynamicImageRegistry::GetInstance()) (void)images->ReleaseDynamicImage(path_);
}

void PoiPageBitmapBlock::SetPosition(const std::wstring& text) {
    position_ = kLeft;
    for (const PositionName& name : kPositionNames) {
        if (text == name.text) position_ = name.position;
    }
}

bool PoiPageBitmapBlock::LoadPicture(const std::wstring& fileName) {
    // The name comes from the overmap's XML: it must stay inside the data folder.
    if (!IsSafeRelativePath(fileName)) return false;
    path_ = source_.GetDataFolder() + L"\\" + fileName;
    DynamicImageRegistry* images = DynamicImageRegistry::GetInstance();
    imageId_ = images != nullptr ? images->GetDynamicImageID(path_) : 0;
    return imageId_ != 0;
}

void PoiPageBitmapBlock::TakeFile(const std::wstring& file) {
    if (!file.empty()) (void)LoadPicture(file);
}

bool PoiPageBitmapBlock::Load(int32_t poi, int32_t page, int32_t, int32_t blockIndex, int32_t picture) {
    using namespace overmapkeys;
    std::wstring file;
    std::wstring position;
    bool found = source_.GetText(Document::kPage, Format(kPageBitmapFile, page, blockIndex, picture), file);
    if (found) {
        (void)source_.GetText(Document::kPage, Format(kPageBitmapPosition, page, blockIndex, picture), position);
        SetPosition(position);
    } else {
        int32_t pictureId = 0;
        found = source_.GetInt(Document::kPage, Format(kPagePoiBitmapId, page, blockIndex, picture), pictureId);
        if (found) {
            found = source_.GetText(Document::kPoi, Format(kPoiBitmap, poi, pictureId), file);
            if (found) {
                (void)source_.GetText(Document::kPage, Format(kPagePoiBitmapPosition, page, blockIndex, picture),
                                      position);
                SetPosition(position);
            }
        }
    }
    TakeFile(file);
    return found;
}

bool PoiPageBitmapBlock::LoadForPoi(int32_t poi, int32_t page, int32_t, int32_t blockIndex, int32_t picture) {
    using namespace overmapkeys;
    std::wstring file;
    const bool found =
        source_.GetText(Document::kPoi, Format(kPoiPageBitmapFile, poi, page, blockIndex, picture), file);
    if (found) {
        std::wstring position;
        (void)source_.GetText(Document::kPoi, Format(kPoiPageBitmapPosition, poi, page, blockIndex, picture),
                              position);
        SetPosition(position);
    }
    TakeFile(file);
    return found;
}
