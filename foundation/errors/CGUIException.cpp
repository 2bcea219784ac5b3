#include "foundation/errors/CGUIException.h"

CGUIException::~CGUIException() = default;
