/*
 * Checks how much of a path text is its root name, either a drive such as "D:" or a network name
 * such as "//srv", and whether it starts with a drive. Both questions are put to the same table,
 * since a network name is a root name but no drive.
 */
#include "utilities/platform/rootNames.h"

#include <gtest/gtest.h>

namespace utilities {
namespace platform {
namespace {

TEST(RootNames, DrivesAreAsciiLettersAndNetworkNamesRunToTheNextSeparator)
{
    // '@', '[', '`' and '{' are the direct neighbours of the two ASCII letter ranges and catch a
    // bound that is off by one. A network name needs exactly two leading separators, of either
    // kind, and then a name: "///srv" and "//" have none.
    const struct {
        const char* text;
        const char* rootName;
        bool drive;
    } rows[] = {
        {"D:",          "D:",       true},
        {"d:x",         "d:",       true},
        {"A:/",         "A:",       true},
        {"Z:\\",        "Z:",       true},
        {"a:",          "a:",       true},
        {"z:",          "z:",       true},
        {"D://srv",     "D:",       true},
        {"@:",          "",         false},
        {"[:",          "",         false},
        {"`:",          "",         false},
        {"{:",          "",         false},
        {"\xE9:",       "",         false},
        {"\xC9:/x",     "",         false},
        {"1:",          "",         false},
        {"D",           "",         false},
        {":D",          "",         false},
        {"",            "",         false},
        {"//srv",       "//srv",    false},
        {"//srv/x",     "//srv",    false},
        {"\\\\srv\\x",  "\\\\srv",  false},
        {"/\\srv",      "/\\srv",   false},
        {"//srv\\x",    "//srv",    false},
        {"///srv",      "",         false},
        {"//",          "",         false},
        {"/x",          "",         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const std::string text = row.text;
        // A length of 0 yields the empty text, which stands for "no root name" in the table.
        EXPECT_EQ(text.substr(0, rootNameLength(text)), row.rootName);
        EXPECT_EQ(startsWithDriveRoot(text), row.drive);
    }
}

}  // namespace
}  // namespace platform
}  // namespace utilities
