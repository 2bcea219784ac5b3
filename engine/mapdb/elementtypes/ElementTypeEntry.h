#pragma once
// One entry of the element-type hierarchy: a type with its name, depth and subtypes.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/pointers/RefCntPtr.h"

class IElementTypeEntry {
public:
    virtual ~IElementTypeEntry() = default;
    virtual int32_t GetTypeId() const = 0;
    // -1 for entries of types outside the hierarchy.
    virtual int32_t GetSecondField() const = 0;
    // 0 for a root type, one more per level; -1 for types outside the hierarchy.
    virtual int32_t GetDepth() const = 0;
    virtual std::wstring GetName() const = 0;
    // Valid while the entry lives.
    virtual const std::vector<int32_t>* GetSubtypes() const = 0;
};

class ElementTypeEntry final : public IElementTypeEntry {
public:
    ElementTypeEntry(int32_t typeId, int32_t secondField, std::wstring name, int32_t depth,
                     std::vector<int32_t> subtypes)
        : typeId_(typeId), secondField_(secondField), name_(std::move(name)), depth_(depth),
          subtypes_(std::move(subtypes)) {}

    int32_t GetTypeId() const override { return typeId_; }
    int32_t GetSecondField() const override { return secondField_; }
    int32_t GetDepth() const override { return depth_; }
    std::wstring GetName() const override { return name_; }
    const std::vector<int32_t>* GetSubtypes() const override { return &subtypes_; }

private:
    int32_t typeId_;
    int32_t secondField_;
    std::wstring name_;
    int32_t depth_;
    std::vector<int32_t> subtypes_;
};

using ElementTypeEntryPtr = quor::RefCntPtr<IElementTypeEntry>;
