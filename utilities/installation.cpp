/*
 * Locates the running executable, derives the installation root from its path and searches for
 * other executables by name. installRootOf does the derivation, installRoot caches its result, and
 * the tcl, doc and normalised forms build on that cached text. findExecutable looks in one
 * directory for a complete name, otherwise in the current directory and then along PATH;
 * findExecutableInDir tries the suffixes in each place.
 */
#include "utilities/installation.h"

#include "utilities/environment.h"
#include "utilities/pathFileSystem.h"
#include "utilities/pathNormalization.h"
#include "utilities/pathText.h"
#include "utilities/platform/process.h"

#include <algorithm>

namespace utilities {

namespace {

const std::size_t executablePathBufferSize = 2048;
const std::size_t executableDirectoryBufferSize = 260;
const char* const executableSuffixes[] = {"", ".exe", ".com", ".bat"};

std::string& installRootCache()
{
    static std::string cache;
    return cache;
}

bool isExecutableFile(const Path& candidate)
{
    return pathExists(candidate) && !pathIsDirectory(candidate);
}

}  // namespace

Path executablePath()
{
    std::string path;
    platform::executablePath(executablePathBufferSize, path);
    return Path(path);
}

std::string executableName()
{
    return stripExtension(leafOf(executablePath()));
}

Path executableDirectory()
{
    std::string path;
    if (!platform::executablePath(executableDirectoryBufferSize, path)) {
        return Path();
    }
    return directoryOf(normalizePath(path));
}

std::string installRootOf(const Path& executable)
{
    Path directory = directoryOf(executable);
    // Each pass drops one trailing element, so mixed endings are climbed too: 'D:/t/bin/.' becomes
    // 'D:/t/bin', then 'D:/t', where the leaf 't' ends the loop.
    for (std::string last = leafOf(directory); last == "." || last == "bin";
         last = leafOf(directory)) {
        directory = directoryOf(directory);
    }
    std::string root = nativePath(directory);
    // The first two characters are left alone so that a network share keeps its leading '\\'. The
    // size test keeps begin() + 2 within the text.
    if (root.size() > 2) {
        std::replace(root.begin() + 2, root.end(), '\\', '/');
    }
    return withTrailingSlash(root);
}

std::string installRoot()
{
    std::string& cache = installRootCache();
    // Empty means not computed yet, the state that resetInstallRootCache restores.
    if (cache.empty()) {
        cache = installRootOf(executablePath());
    }
    return cache;
}

Path normalizedInstallRoot()
{
    return normalizePath(installRoot());
}

std::string tclDirectory()
{
    return installRoot() + "tcl/";
}

std::string docDirectory()
{
    return installRoot() + "doc/";
}

bool isPlatformHome()
{
    const std::string extension = extensionOf(Path(getEnv("ZAV_HOME")));
    return extension == "pvz" || extension == "pvn";
}

Path findExecutableInDir(const Path& directory, const std::string& name)
{
    const Path bare = directory / normalizePath(name);
    for (const char* suffix : executableSuffixes) {
        // The suffix is added to the whole name and replaces no extension: 'tool.v2' is tried as
        // 'tool.v2.exe'. The bare name comes first and wins over the others.
        const Path candidate = *suffix == '\0' ? bare : normalizePath(nativePath(bare) + suffix);
        if (isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return normalizePath("");
}

Path findInPath(const std::string& name)
{
    std::string searchPath;
    if (!readEnv("PATH", searchPath)) {
        return Path();
    }
    // For "a;;b" start takes the values 0, 2 and 3, giving 'a', an empty entry and 'b'. After the
    // last entry find gives npos, which min cuts to the size, so start passes the end and the loop
    // stops. A trailing ';' adds no entry.
    std::size_t start = 0;
    while (start < searchPath.size()) {
        const std::size_t end = std::min(searchPath.find(';', start), searchPath.size());
        const Path candidate =
            findExecutableInDir(normalizePath(searchPath.substr(start, end - start)), name);
        // A miss also comes back as a Path, so the result has to be tested again before it counts
        // as a hit.
        if (isExecutableFile(candidate)) {
            return candidate;
        }
        start = end + 1;
    }
    return Path();
}

Path findExecutable(const std::string& name)
{
    const Path normalized = normalizePath(name);
    if (!name.empty() && normalized.isComplete()) {
        const Path candidate = findExecutableInDir(directoryOf(normalized), leafOf(normalized));
        return isExecutableFile(candidate) ? directoryOf(candidate) : Path();
    }
    if (!name.empty()) {
        const Path candidate = findExecutableInDir(currentDirectory(), name);
        if (isExecutableFile(candidate)) {
            return directoryOf(candidate);
        }
    }
    const Path candidate = findInPath(name);
    return pathExists(candidate) ? candidate.rootPath() : candidate;
}

void resetInstallRootCache()
{
    installRootCache().clear();
}

}  // namespace utilities
