#pragma once
// Anything a dialog stream can create.
class CGUIStreamableObject {
public:
    CGUIStreamableObject() = default;
    CGUIStreamableObject(const CGUIStreamableObject&) = delete;
    CGUIStreamableObject& operator=(const CGUIStreamableObject&) = delete;
    virtual ~CGUIStreamableObject() = default;
    // Reads nothing.
    virtual void ReadFromStream() {}
};
