// The debug trace.
#pragma once

/// Prints nothing; a place to hang a breakpoint on.
[[gnu::format(printf, 1, 2)]] void DEBUG_Trace(const char* pszFormat, ...);
