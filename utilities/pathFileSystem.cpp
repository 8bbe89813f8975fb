/*
 * Carries out file-system operations by turning each portable path into its system name and
 * handing that name to Boost.Filesystem, whose exceptions pass through to the caller. The current
 * directory travels the other way, from system text back to portable text. Completion makes a path
 * absolute first and folds its dots second, because folding discards a surplus ".." only when the
 * path has a root directory.
 */
#include "utilities/pathFileSystem.h"

#include "utilities/platform/systemPaths.h"

#include <boost/filesystem.hpp>

#include <vector>

namespace utilities {

namespace fs = boost::filesystem;

namespace {

fs::path systemPathOf(const Path& path)
{
    return fs::path(platform::systemPath(path.genericString()));
}

Path absoluteForm(const Path& path)
{
    if (path.hasRootDirectory()) {
        return path;
    }
    if (path.hasRootName()) {
        return Path(path.rootName() + "/") / path.relativePart();
    }
    return currentDirectory() / path;
}

Path foldedDots(const Path& path)
{
    std::vector<std::string> names;
    for (const std::string& name : path.relativePart().elements()) {
        if (name == ".") {
            continue;
        }
        // A ".." cancels the name before it, but not an earlier ".." that was kept. Without a root
        // directory 'a/../../b' becomes '../b': 'a' is cancelled, the second ".." finds nothing to
        // cancel and stays.
        if (name == ".." && !names.empty() && names.back() != "..") {
            names.pop_back();
        } else if (name != ".." || !path.hasRootDirectory()) {
            names.push_back(name);
        }
    }
    Path result = path.rootPath();
    for (const std::string& name : names) {
        result /= Path(name);
    }
    return result;
}

}  // namespace

bool pathExists(const Path& path)
{
    return fs::exists(systemPathOf(path));
}

bool pathIsDirectory(const Path& path)
{
    return fs::is_directory(systemPathOf(path));
}

bool createDirectories(const Path& path)
{
    return fs::create_directories(systemPathOf(path));
}

bool createDirectory(const Path& path)
{
    return fs::create_directory(systemPathOf(path));
}

void renamePath(const Path& from, const Path& to)
{
    fs::rename(systemPathOf(from), systemPathOf(to));
}

std::uintmax_t removeAll(const Path& path)
{
    return fs::remove_all(systemPathOf(path));
}

Path currentDirectory()
{
    return Path(platform::portablePath(fs::current_path().string()));
}

Path systemComplete(const Path& path)
{
    // Tested first, since an empty path would otherwise complete to the current directory.
    if (path.empty()) {
        return path;
    }
    return foldedDots(absoluteForm(path));
}

}  // namespace utilities
