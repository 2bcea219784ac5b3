#pragma once
// An object that a positioner record carries and owns (the byte source of the combined
// receiver); records are duplicated with clones of it.
#include <memory>

class GpsTmcByteSource;

class PositionerAttachment {
public:
    virtual ~PositionerAttachment() = default;
    // Null when it cannot be duplicated.
    virtual std::unique_ptr<PositionerAttachment> Clone() const = 0;
    // The byte source the connection source reads; valid while the attachment lives, null
    // when it offers none.
    virtual const GpsTmcByteSource* GetByteSource() const { return nullptr; }
};
