#pragma once
// The one-shot commands that hand the map control manager a new screen rectangle of the
// map or of a schematic view. The commands switching to the map dialog or between map
// modes make and queue them; each removes itself after its run.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CMapControlManager;

namespace NavigationManagement {

class CSetViewSizeCmd : public CGUICommand {
public:
    CSetViewSizeCmd(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : left_(left), top_(top), right_(right), bottom_(bottom) {}
    void Do() override;

protected:
    // False when the rectangle is unchanged.
    virtual bool Apply(CMapControlManager& manager, int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual const wchar_t* FailureText() const = 0;

private:
    int32_t left_;
    int32_t top_;
    int32_t right_;
    int32_t bottom_;
};

class CSetMapSizeCmd : public CSetViewSizeCmd {
public:
    using CSetViewSizeCmd::CSetViewSizeCmd;

protected:
    bool Apply(CMapControlManager& manager, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    const wchar_t* FailureText() const override {
        return L"NavigationManagement::CSetMapSizeCmd failed, no change of mapsize occured.\n";
    }
};

class CSetMainSchematicSizeCmd : public CSetViewSizeCmd {
public:
    using CSetViewSizeCmd::CSetViewSizeCmd;

protected:
    bool Apply(CMapControlManager& manager, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    const wchar_t* FailureText() const override {
        return L"NavigationManagement::CSetMainSchematicSizeCmd failed, no change of MainSchematicSize occured.\n";
    }
};

class CSetSecondarySchematicSizeCmd : public CSetViewSizeCmd {
public:
    using CSetViewSizeCmd::CSetViewSizeCmd;

protected:
    bool Apply(CMapControlManager& manager, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    const wchar_t* FailureText() const override {
        return L" NavigationManagement::CSetSecondarySchematicSizeCmd failed, no change of SecondarySchematicSize "
               L"occured.\n";
    }
};

}  // namespace NavigationManagement
