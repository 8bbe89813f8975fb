/*
 * Tests, compares, copies, renames and removes files and directories, keeping nothing between
 * calls. The functions on names go to the platform layer, directly or through open, whose handle
 * closes the file when it goes out of scope. The functions on paths build on helpers such as
 * pathExists and pathIsDirectory; a filesystem_error from these becomes the answer false, except
 * in removeTree and ensureDirectories, which pass it on.
 */
#include "utilities/fileOperations.h"

#include "utilities/pathFileSystem.h"
#include "utilities/pathNormalization.h"
#include "utilities/platform/files.h"
#include "utilities/platform/systemPaths.h"

#include <boost/filesystem.hpp>

#include <cstdio>
#include <memory>

namespace utilities {

namespace {

const std::size_t shortPathLimit = 260;

// unique_ptr calls its deleter only for a non-null pointer, so fclose does not receive the null of
// a failed open.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle open(const std::string& name, const char* mode)
{
    return FileHandle(platform::openFile(name, mode));
}

// The next character as a text stream gives it: CR LF comes as one LF. EOF at the end.
int getTextChar(std::FILE* file)
{
    const int c = std::fgetc(file);
    if (c != '\r') {
        return c;
    }
    // A CR needs one character of lookahead, which is pushed back unless it is LF: "\r\r\n" gives
    // CR first, then the second CR joins the LF into one LF.
    const int next = std::fgetc(file);
    if (next == '\n') {
        return next;
    }
    if (next != EOF) {
        std::ungetc(next, file);
    }
    return c;
}

int changeReadOnly(const std::string& name, bool readOnly)
{
    const std::uint32_t attributes = platform::fileAttributes(name);
    // The failure value has to be caught before the bit arithmetic below, which would turn it into
    // attributes to be written. The arithmetic changes the read-only bit and keeps the others.
    if (attributes == platform::invalidFileAttributes) {
        return 0;
    }
    const std::uint32_t changed = readOnly ? attributes | platform::readOnlyAttribute
                                           : attributes & ~platform::readOnlyAttribute;
    return platform::setFileAttributes(name, changed) ? 1 : 0;
}

Path foundIn(const std::string& directory, const std::string& name)
{
    return normalizePath((Path(directory) / Path(name)).genericString());
}

}  // namespace

bool fileExists(const std::string& name)
{
    return !name.empty() && open(name, "r") != nullptr;
}

int isReadWritable(const std::string& name)
{
    return platform::hasReadWriteAccess(name) ? 1 : 0;
}

int isReadOnly(const std::string& name)
{
    return static_cast<int>(platform::fileAttributes(name) & platform::readOnlyAttribute);
}

int setReadOnly(const std::string& name)
{
    return changeReadOnly(name, true);
}

int clearReadOnly(const std::string& name)
{
    return changeReadOnly(name, false);
}

bool deleteFile(const std::string& name)
{
    return platform::deleteFile(name);
}

int makeDirectory(const std::string& name)
{
    return platform::makeDirectory(name) ? 1 : 0;
}

std::string shortPathName(const std::string& name)
{
    std::string shortName;
    // A short name of 259 characters is still taken; one of 260, an empty one or a failed call
    // gives back the name as it came.
    if (platform::shortPathName(name, shortName) && !shortName.empty()
        && shortName.size() < shortPathLimit) {
        return shortName;
    }
    return name;
}

bool filesEqual(const std::string& name1, const std::string& name2)
{
    const FileHandle first = open(name1, "r");
    const FileHandle second = open(name2, "r");
    if (first == nullptr || second == nullptr) {
        return false;
    }
    while (true) {
        const int a = getTextChar(first.get());
        const int b = getTextChar(second.get());
        if (a != b) {
            return false;
        }
        // a equals b here, so both files ended together. If one were shorter, its EOF would
        // already have differed from the other's character.
        if (a == EOF) {
            return true;
        }
    }
}

bool appendFile(const std::string& source, const std::string& destination)
{
    const FileHandle in = open(source, "r");
    FileHandle out = open(destination, "a");
    // A file appended to itself would read what it writes until the disk is full.
    if (in == nullptr || out == nullptr || platform::isSameFile(in.get(), out.get())) {
        return false;
    }
    char buffer[8192];
    bool written = true;
    std::size_t count;
    while (written && (count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        written = std::fwrite(buffer, 1, count, out.get()) == count;
    }
    // fread gives 0 at the end of the file and also on an error; ferror tells the two apart.
    const bool read = std::ferror(in.get()) == 0;
    // fclose writes out what is still buffered, so a full disk may show up only here. release()
    // gives up ownership first, or the handle's deleter would close the file a second time.
    const bool closed = std::fclose(out.release()) == 0;
    return written && read && closed;
}

Path findFileInDirs(const std::string& dir1, const std::string& dir2, const std::string& dir3,
                    const std::string& name)
{
    // dir1 wins when both directories hold the file. dir3 stays out of the loop because its path
    // is the answer without a test.
    for (const std::string* directory : {&dir1, &dir2}) {
        if (!directory->empty() && fileExists(*directory + "/" + name)) {
            return foundIn(*directory, name);
        }
    }
    return foundIn(dir3, name);
}

bool renameIfAbsent(const std::string& source, const std::string& destination)
{
    try {
        const Path from = normalizePath(source);
        const Path to = normalizePath(destination);
        // The destination is tested as well because a file-system rename can replace an existing
        // file.
        if (!pathExists(from) || pathExists(to)) {
            return false;
        }
        renamePath(from, to);
        return true;
    } catch (const boost::filesystem::filesystem_error&) {
        return false;
    }
}

bool removeTree(const std::string& text)
{
    // The count of removed entries decides: a path that does not exist gives 0 and so false.
    return removeAll(Path(text)) > 0;
}

bool isDirectory(const Path& path)
{
    try {
        // The catch below takes any exception, while isRegularFile stops only filesystem_error and
        // lets others through.
        return pathExists(path) && pathIsDirectory(path);
    } catch (...) {
        return false;
    }
}

bool isDirectory(const std::string& text)
{
    return isDirectory(Path(text));
}

bool isRegularFile(const Path& path)
{
    try {
        return pathExists(path) && !pathIsDirectory(path);
    } catch (const boost::filesystem::filesystem_error&) {
        return false;
    }
}

bool isRegularFile(const std::string& text)
{
    return isRegularFile(Path(text));
}

int isRegularFileFlag(const Path& path)
{
    return isRegularFile(path) ? 1 : 0;
}

bool ensureDirectory(const Path& path)
{
    try {
        // Only an existing non-directory is refused here. An existing directory goes on to
        // createDirectories, which then has nothing to make.
        if (pathExists(path) && !pathIsDirectory(path)) {
            return false;
        }
        createDirectories(path);
        return true;
    } catch (const boost::filesystem::filesystem_error&) {
        return false;
    }
}

Path ensureDirectories(const Path& path)
{
    if (!pathExists(path)) {
        createDirectories(path);
    }
    return path;
}

}  // namespace utilities
