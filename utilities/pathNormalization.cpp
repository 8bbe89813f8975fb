/*
 * Turns path texts into path values and back, with both directions going through longPathName so
 * that an existing path takes its long form. The text functions for directory, file name and stem
 * normalise their argument and then work on the path value, while the list functions apply the
 * single-path conversions in order. Since the long form is asked of the system, results can depend
 * on what exists on disk.
 */
#include "utilities/pathNormalization.h"

#include "utilities/pathText.h"
#include "utilities/strings.h"

namespace utilities {

Path normalizePath(const std::string& text)
{
    return longPathName(Path(unquote(text)));
}

Path normalizePath(const char* text)
{
    // Constructing a std::string from a null pointer is undefined, so null is replaced before the
    // conversion.
    return normalizePath(std::string(text ? text : ""));
}

std::string nativePath(const Path& path)
{
    return longPathName(path).nativeString();
}

std::string normalizeNativePath(const std::string& text)
{
    return nativePath(normalizePath(toBackslashes(text)));
}

Path directoryOf(const Path& path)
{
    Path parent = path.parentPath();
    return parent.genericString() == "_" ? Path() : parent;
}

std::string directoryName(const std::string& text)
{
    return nativePath(directoryOf(normalizePath(text)));
}

std::string directoryWithSlash(const std::string& text)
{
    const std::string directory = directoryName(text);
    // An empty directory is returned as it is, because withTrailingSlash would turn it into "/",
    // which names the root.
    return directory.empty() ? directory : withTrailingSlash(directory);
}

std::string fileName(const std::string& text)
{
    return leafOf(normalizePath(text));
}

std::string fileStem(const std::string& text)
{
    return stripExtension(fileName(text));
}

Path withDefaultExtension(const Path& path, const std::string& extensionText)
{
    const std::string native = nativePath(path);
    // The test is for text after the last '.', so a native text that ends in '.' still gets the
    // extension: 'a.' with 'txt' gives 'a.txt'.
    if (!extension(native).empty()) {
        return path;
    }
    return normalizePath(replaceExtension(native, extensionText));
}

Path sanitizePath(const std::string& text)
{
    Path sanitized;
    const SanitizingAppender append(sanitized);
    // Works on single elements because the separators are reserved characters too and would be
    // replaced in the joined text.
    for (const std::string& element : normalizePath(text).elements()) {
        append(element);
    }
    return sanitized;
}

Path lexicallyNormal(const Path& path)
{
    Path rest = path;
    Path answer;
    int pending = 0;
    // Walks from the last element to the first, with pending counting the ".." elements that still
    // have to cancel a name. For 'a/b/../../c', 'c' is kept, pending rises to 2, then 'b' and 'a'
    // bring it back to 0, leaving 'c'. Elements arrive in reverse, so each kept one is put in
    // front of the answer.
    for (std::string element = leafOf(rest); !element.empty(); element = leafOf(rest)) {
        rest = directoryOf(rest);
        if (element == "..") {
            ++pending;
        } else if (element != "." && pending > 0) {
            --pending;
        } else if (element != ".") {
            answer = answer.empty() ? Path(element) : Path(element) / answer;
        }
    }
    return answer;
}

std::vector<std::string> pathStrings(const PathList& paths)
{
    std::vector<std::string> strings;
    pathStrings(paths, strings);
    return strings;
}

void pathStrings(const PathList& paths, std::vector<std::string>& destination)
{
    destination.clear();
    for (const Path& path : paths) {
        destination.push_back(path.genericString());
    }
}

std::vector<std::string> nativePathStrings(const PathList& paths)
{
    std::vector<std::string> strings;
    nativePathStrings(paths, strings);
    return strings;
}

void nativePathStrings(const PathList& paths, std::vector<std::string>& destination)
{
    for (const Path& path : paths) {
        destination.push_back(nativePath(path));
    }
}

PathList normalizePaths(const std::vector<std::string>& texts)
{
    PathList paths;
    normalizePaths(texts, paths);
    return paths;
}

void normalizePaths(const std::vector<std::string>& texts, PathList& destination)
{
    destination.clear();
    for (const std::string& text : texts) {
        destination.push_back(normalizePath(text));
    }
}

}  // namespace utilities
