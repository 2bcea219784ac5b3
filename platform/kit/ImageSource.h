#pragma once
// The bytes of one image file, held or borrowed, for the decoders to read through the
// bounds-checked cursor.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace kit {

class ImageSource {
public:
    // Borrowed: the bytes must outlive the source and every decoder opened on it.
    ImageSource(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}
    explicit ImageSource(std::vector<uint8_t> bytes) : owned_(std::move(bytes)), data_(owned_.data()), size_(owned_.size()) {}
    ImageSource(const ImageSource&) = delete;
    ImageSource& operator=(const ImageSource&) = delete;

    const uint8_t* Data() const { return data_; }
    size_t Size() const { return size_; }
    ByteReader Reader() const { return ByteReader(data_, size_); }

private:
    std::vector<uint8_t> owned_;
    const uint8_t* data_;
    size_t size_;
};

}  // namespace kit
