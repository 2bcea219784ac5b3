#include "foundation/errors/ErrorInfo.h"

#include <functional>
#include <new>

namespace {

// One record per thread, owned by the thread; freed when replaced, cleared or when the
// thread ends. thread_local needs no process-wide slot reservation, so the first call
// may come from any thread.
thread_local std::unique_ptr<IErrorInfo> t_errorInfo;

}  // namespace

ErrorInfo::ErrorInfo(int component, int code, int severity, const wchar_t* description, const wchar_t* detail,
                     int line)
    : component_(component),
      code_(code),
      severity_(severity),
      description_(description ? description : L""),
      detail_(detail ? detail : L""),
      line_(line) {}

std::unique_ptr<IErrorInfo> ErrorInfo::Clone() const {
    try {
        return std::make_unique<ErrorInfo>(*this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool ErrorInfo::Refill(int component, int code, int severity, const wchar_t* description, const wchar_t* detail,
                       int line) {
    const auto inside = [](const wchar_t* p, const std::wstring& text) {
        const std::less_equal<const wchar_t*> le;
        return p != nullptr && le(text.data(), p) && le(p, text.data() + text.size());
    };
    for (const wchar_t* p : {description, detail})
        if (inside(p, description_) || inside(p, detail_)) return false;
    description_.assign(description ? description : L"");
    detail_.assign(detail ? detail : L"");
    component_ = component;
    code_ = code;
    severity_ = severity;
    line_ = line;
    return true;
}

const IErrorInfo* GetThreadErrorInfo() { return t_errorInfo.get(); }

void SetThreadErrorInfo(int component, int code, int severity, const wchar_t* description, const wchar_t* detail,
                        int line) {
    // The record there is refilled, so that a failure recorded again and again (a frame's
    // roads without a label class) allocates nothing; only SetThreadErrorInfo puts records
    // there, all of them ErrorInfo.
    if (t_errorInfo) {
        try {
            if (static_cast<ErrorInfo&>(*t_errorInfo).Refill(component, code, severity, description, detail, line)) return;
        } catch (const std::bad_alloc&) {
            t_errorInfo.reset();
            return;
        }
    }
    // Built before the old record goes: the texts may point into it.
    std::unique_ptr<IErrorInfo> record;
    try {
        record = std::make_unique<ErrorInfo>(component, code, severity, description, detail, line);
    } catch (const std::bad_alloc&) {
        record.reset();
    }
    t_errorInfo = std::move(record);
}

void ClearThreadErrorInfo() { t_errorInfo.reset(); }
