#pragma once
// A user factory that stretches the geometry of every control it loads by its two scale
// factors, after the control has read its attributes.
#include <cstdint>
#include <memory>

#include "app/shell/factories/ControlScaling.h"
#include "gui/framework/CGUIObject.h"

template <class Base>
class TScaledUserFactory : public Base {
public:
    TScaledUserFactory(int32_t scaleX, int32_t scaleY) : scaleX_(scaleX), scaleY_(scaleY) {}

    CGUIObject* LoadControl(int32_t controlId) override {
        std::unique_ptr<CGUIObject> control(Base::LoadControl(controlId));
        if (control) ScaleControl(control.get());
        return control.release();
    }
    void ScaleControl(CGUIObject* control) const { ScaleGeometry(*control, scaleX_, scaleY_); }

    int32_t GetScaleX() const { return scaleX_; }
    int32_t GetScaleY() const { return scaleY_; }

private:
    int32_t scaleX_;
    int32_t scaleY_;
};
