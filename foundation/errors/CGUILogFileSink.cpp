#include "foundation/errors/CGUILogFileSink.h"

#include <cstring>

#include "foundation/streams/CGUIFile.h"

CGUILogFileSink::CGUILogFileSink(std::unique_ptr<CGUIFile> file) : file_(std::move(file)) {}

CGUILogFileSink::~CGUILogFileSink() = default;

void CGUILogFileSink::OnNotification(const char* text) {
    if (text == nullptr || !file_) return;
    file_->WriteBytes(text, static_cast<uint32_t>(std::strlen(text)));
}
