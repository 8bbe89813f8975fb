/*
 * Answers where the current user's directories are and what the user is called, from environment
 * variables and the platform layer. The name, home and profile functions each keep their result in
 * a function-local static, and an empty value there means not computed yet. When USERPROFILE gives
 * nothing, the profile path is built with userName, which fills the name cache on the way.
 */
#include "utilities/locations.h"

#include "utilities/environment.h"
#include "utilities/pathFileSystem.h"
#include "utilities/platform/process.h"
#include "utilities/strings.h"

namespace utilities {

namespace {

const std::size_t userNameBufferSize = 1024;

std::string& userNameCache()
{
    static std::string cache;
    return cache;
}

Path& homeDirectoryCache()
{
    static Path cache;
    return cache;
}

Path& userProfileCache()
{
    static Path cache;
    return cache;
}

Path windowsProfileDirectory()
{
    std::string windows;
    if (!platform::windowsDirectory(windows)) {
        windows = "c:\\windows";
    }
    // With no Windows directory and the user name 'ann', the parts joined are 'c:\windows',
    // 'Profiles' and 'ann'.
    return normalizePath(windows) / normalizePath("Profiles") / normalizePath(userName());
}

}  // namespace

std::string userName()
{
    std::string& cache = userNameCache();
    if (cache.empty()) {
        platform::userName(userNameBufferSize, cache);
    }
    return cache;
}

std::string homeDirectory()
{
    Path& cache = homeDirectoryCache();
    if (cache.empty()) {
        std::string home;
        readEnv("HOME", home);
        cache = normalizePath(home);
    }
    return nativePath(cache);
}

std::string userProfileDirectory()
{
    Path& cache = userProfileCache();
    if (cache.empty()) {
        std::string profile;
        readEnv("USERPROFILE", profile);
        // The cache is set before the directory is made, so an exception from createDirectory
        // leaves the path in place and later calls skip this block.
        cache = profile.empty() ? windowsProfileDirectory() : normalizePath(profile);
        if (!pathExists(cache)) {
            createDirectory(cache);
        }
    }
    return nativePath(cache);
}

PathList workingDirectories()
{
    std::string directories;
    if (!readEnv("WDIR", directories)) {
        return PathList();
    }
    StringList pieces;
    split(pieces, directories, ';');
    return normalizePaths(pieces);
}

void resetLocationCaches()
{
    userNameCache().clear();
    // An empty Path is what the functions above take as a cache still to be filled.
    homeDirectoryCache() = Path();
    userProfileCache() = Path();
}

}  // namespace utilities
