#include "patch/Register.h"

#include "patch/Config.h"
#include "patch/DownloadDialog.h"
#include "patch/Http.h"
#include "platform/download/LibraryFolder.h"

#include <exception>

int32_t DownloadPatchFile(const char* pszName, PatchOwner* pOwner)
{
    try {
        const std::string fileName = Patch_MakeFileName(pszName ? pszName : "");
        const PatchConfig config = Patch_ReadConfig(Library_GetFolder() + "register.ini");
        return Patch_RunDownloadDialog(config, Patch_MakeRequestPath(config.directory, fileName), pOwner);
    } catch (const std::exception&) {
        // Out of memory or threads; the caller may be written in C.
        return 0;
    }
}
