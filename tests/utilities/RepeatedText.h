#ifndef TESTS_UTILITIES_REPEATEDTEXT_H
#define TESTS_UTILITIES_REPEATEDTEXT_H

#include <string>

namespace testing_support {

// The text written times times in a row: ("ab", 3) => "ababab".
inline std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

}  // namespace testing_support

#endif
