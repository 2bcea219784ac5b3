#pragma once
// The one-shot commands that hand the map control manager a new screen rectangle of the
// map or of a schematic view. The commands switching to the map dialog or between map
// modes make and queue them; each removes itself after its run.
#include <array>
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CMapControlManager;

namespace NavigationManagement {

class CSetViewSizeCmd : public CGUICommand {
public:
    // The manager's setter of the view; false when the rectangle is unchanged.
    using Setter = bool (CMapControlManager::*)(int32_t left, int32_t top, int32_t right, int32_t bottom);

    void Do() override;
    // Left, top, right and bottom as the manager gets them.
    std::array<int32_t, 4> GetEdges() const { return {left_, top_, right_, bottom_}; }

protected:
    CSetViewSizeCmd(Setter setter, const wchar_t* failure, int32_t left, int32_t top, int32_t right, int32_t bottom)
        : setter_(setter), failure_(failure), left_(left), top_(top), right_(right), bottom_(bottom) {}

private:
    Setter setter_;
    const wchar_t* failure_;
    int32_t left_;
    int32_t top_;
    int32_t right_;
    int32_t bottom_;
};

class CSetMapSizeCmd : public CSetViewSizeCmd {
public:
    CSetMapSizeCmd(int32_t left, int32_t top, int32_t right, int32_t bottom);
};

class CSetMainSchematicSizeCmd : public CSetViewSizeCmd {
public:
    CSetMainSchematicSizeCmd(int32_t left, int32_t top, int32_t right, int32_t bottom);
};

class CSetSecondarySchematicSizeCmd : public CSetViewSizeCmd {
public:
    CSetSecondarySchematicSizeCmd(int32_t left, int32_t top, int32_t right, int32_t bottom);
};

}  // namespace NavigationManagement
