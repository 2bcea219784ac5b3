#include "foundation/errors/CGUIException.h"

CGUIException& CGUIException::operator=(const CGUIException& other) {
    if (this != &other) reason_ = other.reason_;
    return *this;
}

CGUIException::~CGUIException() = default;
