/*
 * Classifies the start of a path by comparing characters alone, without asking the file system;
 * the drive test runs first and the network test sees only what it leaves.
 */
#include "utilities/platform/rootNames.h"

#include <algorithm>

namespace utilities {
namespace platform {

namespace {

const char separators[] = "/\\";

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

}  // namespace

bool isDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool startsWithDriveRoot(const std::string& text)
{
    return text.size() >= 2 && isDriveLetter(text[0]) && text[1] == ':';
}

std::size_t rootNameLength(const std::string& text)
{
    if (startsWithDriveRoot(text)) {
        return 2;
    }
    if (text.size() >= 3 && isSeparator(text[0]) && isSeparator(text[1]) && !isSeparator(text[2])) {
        // Without a further separator find_first_of gives npos, which min turns into the whole
        // length: '//ab' => 4.
        return std::min(text.find_first_of(separators, 2), text.size());
    }
    return 0;
}

}  // namespace platform
}  // namespace utilities
