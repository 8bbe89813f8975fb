#ifndef UTILITIES_PATHNORMALIZATION_H
#define UTILITIES_PATHNORMALIZATION_H

#include "utilities/Path.h"

#include <string>
#include <vector>

namespace utilities {

using PathList = std::vector<Path>;

// Every path taken in passes through normalizePath, every path handed out as text through
// nativePath.

// One pair of enclosing double quotes removed, then the path value in its long form when it
// exists: '"D:\Dir\x"' => 'D:/Dir/x'.
Path normalizePath(const std::string& text);
// The same; a null pointer is the empty text.
Path normalizePath(const char* text);

// The long form with '\' separators.
std::string nativePath(const Path& path);

// nativePath(normalizePath(toBackslashes(text))).
std::string normalizeNativePath(const std::string& text);

// The path without its last element; a parent that is exactly '_' gives the empty path:
// 'b/_/a' => 'b/_', '_/a' => ''.
Path directoryOf(const Path& path);

// The native directory of a path text: 'D:/dir/file.txt' => 'D:\dir'.
std::string directoryName(const std::string& text);
// directoryName followed by '/', or empty when there is none: 'D:/dir/file.txt' => 'D:\dir/'.
std::string directoryWithSlash(const std::string& text);

// The last element of a path text: 'D:\dir\file.tar.gz' => 'file.tar.gz'.
std::string fileName(const std::string& text);
// Its stem: 'D:\dir\file.tar.gz' => 'file.tar'.
std::string fileStem(const std::string& text);

// The path with the extension added when its native text has no '.' anywhere (directories
// included): ('D:/dir/file', 'txt') => 'D:/dir/file.txt'; 'D:/dir.d/file' stays as it is.
Path withDefaultExtension(const Path& path, const std::string& extension);

// The normalised path rebuilt element by element with every reserved name character replaced
// by '_', root elements included: 'D:/a:b/c' => 'D_/_/a_b/c'.
Path sanitizePath(const std::string& text);

// Removes "." and ".." elements lexically, each ".." with the nearest real element before it;
// ".." left over at the start are dropped: 'a/x/../b' => 'a/b', '../a' => 'a'.
Path lexicallyNormal(const Path& path);

// The generic string of each path; the destination is emptied first.
std::vector<std::string> pathStrings(const PathList& paths);
void pathStrings(const PathList& paths, std::vector<std::string>& destination);

// nativePath of each path, appended to what the destination already holds.
std::vector<std::string> nativePathStrings(const PathList& paths);
void nativePathStrings(const PathList& paths, std::vector<std::string>& destination);

// normalizePath of each text; the destination is emptied first.
PathList normalizePaths(const std::vector<std::string>& texts);
void normalizePaths(const std::vector<std::string>& texts, PathList& destination);

}  // namespace utilities

#endif
