#include "foundation/errors/CGUILogFileObserver.h"

#include <cstring>

#include "foundation/streams/CGUIFile.h"

CGUILogFileObserver::CGUILogFileObserver(std::unique_ptr<CGUIFile> file) : file_(std::move(file)) {}

CGUILogFileObserver::~CGUILogFileObserver() = default;

void CGUILogFileObserver::OnNotification(const char* text) {
    if (text == nullptr || !file_) return;
    file_->WriteBytes(text, static_cast<uint32_t>(std::strlen(text)));
}
