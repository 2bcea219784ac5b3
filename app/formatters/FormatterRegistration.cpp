#include "app/formatters/FormatterRegistration.h"

void RegisterFormatters() {}

void UnregisterFormatters() {}
