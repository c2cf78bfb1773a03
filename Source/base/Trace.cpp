/*
 * Discards every trace message, though callers still evaluate the arguments.
 */
#include "base/Trace.h"

void DEBUG_Trace(const char*, ...) {}
