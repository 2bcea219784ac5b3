#pragma once
// What the drawing context asks of a style sheet: the styles of a class (type code) and the
// background colour. Colours are 0x00BBGGRR.
#include <cstdint>

class ILineStyle {
public:
    virtual ~ILineStyle() = default;
    virtual int16_t GetInnerWidth() const = 0;
    virtual int16_t GetWidth() const = 0;
    virtual uint32_t GetInnerColour() const = 0;
    virtual uint32_t GetColour() const = 0;
    virtual bool HasInner() const = 0;
};

class IIconStyle {
public:
    virtual ~IIconStyle() = default;
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
};

class IAreaStyle {
public:
    virtual ~IAreaStyle() = default;
    virtual uint32_t GetColour() const = 0;
};

class IMapStyleSheet {
public:
    virtual ~IMapStyleSheet() = default;
    virtual uint32_t GetBackgroundColour() const = 0;
    // Null when the class has no style of that kind.
    virtual const IIconStyle* FindIconStyle(uint32_t styleClass) const = 0;
    virtual const ILineStyle* FindLineStyle(uint32_t styleClass) const = 0;
    virtual const IAreaStyle* FindAreaStyle(uint32_t styleClass) const = 0;
};
