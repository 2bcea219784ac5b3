/*
 * Defines the default error lookup here, so the header needs only a declaration of IErrorInfo.
 */
#include "engine/mapdb/advice/IAdviceGenerator.h"

#include "foundation/errors/ErrorInfo.h"

const IErrorInfo* IAdviceGenerator::GetErrorInfo() const { return GetThreadErrorInfo(); }
