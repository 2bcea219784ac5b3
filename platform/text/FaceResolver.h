#pragma once
// Which DejaVu file stands for a requested face: every face is DejaVu Sans, names of
// fixed-pitch faces DejaVu Sans Mono; weights from 600 take the bold file, italics the
// oblique one (or a shear when that file is missing).
#include <string>

namespace platform::text {

struct ResolvedFace {
    std::string path;
    bool bold = false;
    bool shear = false;  // italic wanted but no oblique file
};

class FaceResolver {
public:
    explicit FaceResolver(std::string fontDir) : fontDir_(std::move(fontDir)) {}
    static bool IsMonospaceName(const std::u16string& face);
    // Empty path when not even the regular file is there.
    ResolvedFace Resolve(const std::u16string& face, int weight, bool italic) const;
    const std::string& FontDir() const { return fontDir_; }

private:
    std::string fontDir_;
};

}  // namespace platform::text
