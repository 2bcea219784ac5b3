#pragma once
// Composes a junction view from the map's junction pictures into a target bitmap: the
// background (entry number), the overlays (by file position, each at its stored anchor),
// the mirror and the extra overlay, all seen from the layout's origins. Every rectangle is
// cut to both pictures, so no placement in the file reaches outside a bitmap.
#include <climits>
#include <cstdint>
#include <memory>

#include "engine/render/junction/JunctionLayout.h"
#include "foundation/gfx/Forward.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/sfs/SfsArchiveMount.h"

class JunctionBitmapFile;
struct JunctionViewRecord;

class JunctionPicturePainter {
public:
    JunctionPicturePainter();
    virtual ~JunctionPicturePainter();
    JunctionPicturePainter(const JunctionPicturePainter&) = delete;
    JunctionPicturePainter& operator=(const JunctionPicturePainter&) = delete;

    // Opens the picture file, inside the archive when one is given (it is mounted until
    // Close); true when the file holds a valid picture set.
    [[nodiscard]] virtual bool Open(const wchar_t* picturesPath, const wchar_t* archivePath);
    virtual void Close();
    // False without target, picture set or junction, or when a required picture is missing,
    // the target cannot be mirrored or a blit fails.
    [[nodiscard]] virtual bool Draw(const JunctionViewRecord& info, IBitmapContext* target);
    virtual void SetLayout(const JunctionLayout& layout) { layout_ = layout; }
    const JunctionLayout& Layout() const { return layout_; }

private:
    struct Extent {
        int32_t width = 0;
        int32_t height = 0;
    };
    [[nodiscard]] bool Background(int32_t entry, IBitmapContext& target, Extent& composed);
    [[nodiscard]] bool Overlay(int32_t position, int32_t originX, int32_t originY, IBitmapContext& target,
                               const Extent& composed);

    static constexpr int32_t kNoBackground = INT32_MIN;

    JunctionLayout layout_;
    std::unique_ptr<JunctionBitmapFile> pictures_;
    // The background drawn last and its entry number.
    IBitmapContextFPtr background_;
    int32_t backgroundEntry_ = kNoBackground;
    SfsArchiveMount mount_;
};
