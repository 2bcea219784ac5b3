#pragma once
// The kit factory for screens that the dialogs were not laid out for: the kit's controls and
// texts, stretched by two 16.16 scale factors after they have read their attributes.
#include <cstdint>

#include "gui/framework/CGUIFactory.h"

class CScaledGUIFactory : public CGUIFactory {
public:
    // Installs a new scaled kit factory unless a kit factory exists already.
    static void CreateInstance(int32_t scaleX, int32_t scaleY);

    CScaledGUIFactory(int32_t scaleX, int32_t scaleY) : scaleX_(scaleX), scaleY_(scaleY) {}

    // Offsets, text width and text height scaled.
    CGUIText* LoadTextFromStream() override;
    CGUIObject* LoadControl(int32_t controlId) override;
    // The geometry; an image button's label offsets and a scrollable list's visible height,
    // item height and gap besides.
    void ScaleControl(CGUIObject* control, int32_t controlId) const;

    int32_t GetScaleX() const { return scaleX_; }
    int32_t GetScaleY() const { return scaleY_; }

private:
    int32_t scaleX_;
    int32_t scaleY_;
};
