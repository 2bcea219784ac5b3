#pragma once
// Keeps its owner in place when the owner's parent changes size. The owner owns and
// deletes its layouter.
class CGUIObject;

class CGUILayouter {
public:
    explicit CGUILayouter(CGUIObject* owner = nullptr) : owner_(owner) {}
    CGUILayouter(const CGUILayouter&) = delete;
    CGUILayouter& operator=(const CGUILayouter&) = delete;
    virtual ~CGUILayouter() = default;

    // Reads nothing in the base.
    virtual void ReadFromStream() {}
    virtual void Relayout() = 0;
    // Stores the owner; a given owner takes this layouter as its own.
    virtual void SetObject(CGUIObject* owner);
    CGUIObject* GetObject() const { return owner_; }

private:
    CGUIObject* owner_;
};
