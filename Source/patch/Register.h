/* The interface of libregister.so, for C and C++: fetches one patch file over HTTP behind a progress dialog. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Sent to the owner once, just before the dialog closes; wParam is a PatchOutcome and lParam is 0. */
enum { WM_PATCH_DONE = 2025 };

enum PatchOutcome { PATCH_FAILED = -1, PATCH_SUCCEEDED = 1, PATCH_CANCELLED = 1011 };

/** The caller's window. */
typedef struct PatchOwner {
    /** Its window procedure, called on the calling thread; may be null. */
    void (*pfnWindowProc)(struct PatchOwner* pOwner, uint32_t message, intptr_t wParam, intptr_t lParam);
    /** The caller's own; the library never touches it. */
    void* pUserData;
    /** The window system's id of the window that the dialog stays above, or 0. */
    uintptr_t parentWindow;
} PatchOwner;

/**
 * Downloads the named patch as "register.ini" beside the library directs, and returns when the dialog has closed:
 * 1 when the file was saved, otherwise 0 with any earlier file untouched. `pOwner` may be null.
 *
 * A caller that has a Qt application must have a QApplication and call from its thread. When the dialog can't be
 * shown, nothing is fetched and no message is sent.
 */
int32_t DownloadPatchFile(const char* pszName, PatchOwner* pOwner);

#ifdef __cplusplus
}
#endif
