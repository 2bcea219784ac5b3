#pragma once
// A dialog file read once and built into a fresh object tree on every Build, as loading
// the file again would give: the lists that stamp one row dialog per entry open the file
// once per run instead of once per row.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/strings/CGUIString.h"

class CGUIObject;

class CachedDialogFile {
public:
    // Reads the file through the resource file handler; a file that does not open is
    // logged and thrown as CGUIFactory::LoadDialogFromFile does.
    explicit CachedDialogFile(const CGUIString& fileName);

    // A new tree, the caller's; a file of another version or one that does not stream is
    // logged and thrown as the factory's file loader does.
    CGUIObject* Build() const;

private:
    CGUIString fileName_;
    std::vector<uint8_t> bytes_;
};
