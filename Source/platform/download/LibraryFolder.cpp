#include "platform/download/LibraryFolder.h"

#include <dlfcn.h>
#include <filesystem>

namespace {

std::string FindFolder()
{
    Dl_info library{};
    if (!dladdr(reinterpret_cast<void*>(&FindFolder), &library) || !library.dli_fname)
        return "./";
    std::error_code ignored;
    return (std::filesystem::absolute(library.dli_fname, ignored).parent_path() / "").string();
}

// Found while loading, since the library may have been named by a relative path.
const std::string libraryFolder = FindFolder();

} // namespace

const std::string& Library_GetFolder()
{
    return libraryFolder;
}
