#ifndef UTILITIES_PLATFORM_CASECOMPARE_H
#define UTILITIES_PLATFORM_CASECOMPARE_H

#include <cstddef>

namespace utilities {
namespace platform {

// Compares two texts byte by byte after tolower of each byte taken as unsigned char; answers
// below, at or above zero like strcmp: ("ABC", "abd") => negative.
int compareIgnoreCase(const char* a, const char* b);

// The same over at most count bytes.
int compareIgnoreCaseN(const char* a, const char* b, std::size_t count);

// The wide-character form: towlower of each character, compared as unsigned values; answers
// -1, 0 or 1 (L"Straße", L"STRASSE") => positive.
int compareIgnoreCaseWide(const wchar_t* a, const wchar_t* b);

}  // namespace platform
}  // namespace utilities

#endif
