#ifndef UTILITIES_PLATFORM_ROOTNAMES_H
#define UTILITIES_PLATFORM_ROOTNAMES_H

#include <cstddef>
#include <string>

namespace utilities {
namespace platform {

// A letter that can name a drive: A to Z and a to z, whatever the locale counts as a letter.
bool isDriveLetter(char c);

// The text begins with a drive root: a drive letter and ':'. 'D:' and 'd:x' yes; '\xE9:', '1:'
// and 'D' no.
bool startsWithDriveRoot(const std::string& text);

// The length of the root name at the start of the text, '/' and '\' both separating: 2 for a
// drive root; for a network name up to the next separator ('//srv/x' and '\\srv' => 5); else 0
// ('/x', '///srv', '//').
std::size_t rootNameLength(const std::string& text);

}  // namespace platform
}  // namespace utilities

#endif
