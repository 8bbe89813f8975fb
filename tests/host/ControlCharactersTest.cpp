/*
 * Checks the two text helpers that keep a name or message on one line: one rewrites control
 * characters, line and paragraph separators and bytes that are not valid UTF-8 as visible escapes,
 * the other reports the first character that would break a line. Both go by decoded UTF-8, so a C1
 * control such as U+0085 counts in its two-byte form c2 85. The escaping must also be reversible,
 * which a test over pairs of look-alike names checks.
 */
#include "host/ControlCharacters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using detwist::escapedForMessage;
using detwist::findLineBreakingCharacter;

struct EscapeCase {
    const char* what;
    // Held as std::string since a text may contain NUL; such a row gives its length, 6 for the
    // escape sequence with 01 and 00, because a plain literal would end at the NUL.
    std::string text;
    std::string escaped;
};

TEST(EscapedForMessage, WritesTextAsOneLineOfValidUtf8EscapedAsInJson)
{
    const EscapeCase cases[] = {
        {"empty",                       "",                       ""},
        {"plain",                       "U1: A9 -> B2",           "U1: A9 -> B2"},
        {"backslash and n",             "B\\n",                   "B\\\\n"},
        {"line feed",                   "B\n",                    "B\\n"},
        {"tab and carriage return",     "\t\r",                   "\\t\\r"},
        {"escape and other controls",   std::string("\x1b[2J\x01\0", 6),
                                        "\\u001b[2J\\u0001\\u0000"},
        {"delete",                      "\x7f",                   "\\u007f"},
        {"quote and slash as they are", "'\"/",                   "'\"/"},
        {"two-byte sequence",           "\xc3\xa9",               "\xc3\xa9"},
        {"three-byte sequence",         "\xe2\x82\xac",           "\xe2\x82\xac"},
        {"four-byte sequence",          "\xf0\x9f\x98\x80",       "\xf0\x9f\x98\x80"},
        {"least and greatest",          "\xc2\x80\xf4\x8f\xbf\xbf", "\\u0080\xf4\x8f\xbf\xbf"},
        {"next line and the last C1",   "A\xc2\x85" "B\xc2\x9f",   "A\\u0085B\\u009f"},
        {"first after the C1 controls", "\xc2\xa0",               "\xc2\xa0"},
        {"line and paragraph separator", "\xe2\x80\xa8\xe2\x80\xa9", "\\u2028\\u2029"},
        {"around the separators",       "\xe2\x80\xa7\xe2\x80\xaa", "\xe2\x80\xa7\xe2\x80\xaa"},
        {"last before the surrogates",  "\xed\x9f\xbf",           "\xed\x9f\xbf"},
        {"lone byte FF",                "U\xff",                  "U\\xFF"},
        {"lone continuation byte",      "\x80" "A",               "\\x80A"},
        {"overlong two bytes",          "\xc0\xaf",               "\\xC0\\xAF"},
        {"overlong three bytes",        "\xe0\x80\xaf",           "\\xE0\\x80\\xAF"},
        {"overlong four bytes",         "\xf0\x8f\xbf\xbf",       "\\xF0\\x8F\\xBF\\xBF"},
        {"surrogate",                   "\xed\xa0\x80",           "\\xED\\xA0\\x80"},
        {"above U+10FFFF",              "\xf4\x90\x80\x80",       "\\xF4\\x90\\x80\\x80"},
        {"lead byte F5",                "\xf5\x80\x80\x80",       "\\xF5\\x80\\x80\\x80"},
        {"cut short by the end",        "A\xe2\x82",              "A\\xE2\\x82"},
        {"cut short by a character",    "\xe2\x82" "A\xc3\xa9",   "\\xE2\\x82A\xc3\xa9"},
        {"cut short by a lead byte",    "\xf0\x9f\xc3\xa9",       "\\xF0\\x9F\xc3\xa9"},
        {"backslash before a bad byte", "\\\xff",                 "\\\\\\xFF"},
    };
    for (const EscapeCase& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(escapedForMessage(row.text), row.escaped);
    }
}

// Two names that differ never print alike, since the escaping can be read back.
TEST(EscapedForMessage, KeepsNamesThatDifferApart)
{
    // Real characters stand beside names that spell out their escapes: a line feed prints as \n,
    // so a name holding a backslash and an n must print as \\n. Without the doubled backslash the
    // two would look the same.
    const std::string names[] = {"B\\n",       "B\n",         "B\\u000a", "U\xff",
                                 "U\\xFF",      "U\\\xff",      "N\xc2\x85", "N\\u0085",
                                 "L\xe2\x80\xa8", "L\\u2028"};
    for (const std::string& first : names) {
        for (const std::string& second : names) {
            SCOPED_TRACE(escapedForMessage(first) + " / " + escapedForMessage(second));
            EXPECT_EQ(escapedForMessage(first) == escapedForMessage(second), first == second);
        }
    }
}

struct LineBreakCase {
    const char* what;
    std::string text;
    // Empty when nothing is found; a plain number could not serve, since the NUL row finds code
    // point 0.
    std::optional<unsigned> found;
};

TEST(FindLineBreakingCharacter, FindsTheFirstControlCharacterOrSeparator)
{
    // A byte counts by its part in a sequence: 85 after ff is a stray byte and not U+0085, while
    // in c2 c2 85 the first c2 is passed over and the other two decode to U+0085.
    const LineBreakCase cases[] = {
        {"empty",                       "",                          std::nullopt},
        {"plain and multibyte",         "U1 \xc3\xa9\xe2\x82\xac\xc2\xa0", std::nullopt},
        {"line feed",                   "A\nB",                      0x0a},
        {"NUL",                         std::string("A\0", 2),       0x00},
        {"delete",                      "A\x7f",                     0x7f},
        {"first C1",                    "A\xc2\x80",                 0x80},
        {"next line",                   "A\xc2\x85" "B",             0x85},
        {"last C1",                     "\xc2\x9f",                  0x9f},
        {"line separator",              "A\xe2\x80\xa8",             0x2028},
        {"paragraph separator",         "A\xe2\x80\xa9",             0x2029},
        {"the first of two",            "\xe2\x80\xa9\t",            0x2029},
        {"next to the separators",      "\xe2\x80\xa7\xe2\x80\xaa",  std::nullopt},
        {"bytes that are not UTF-8",    "\xff\x85\xc2",              std::nullopt},
        {"after a byte that is not",    "\xc2\xc2\x85",              0x85},
    };
    for (const LineBreakCase& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(findLineBreakingCharacter(row.text), row.found);
    }
}

}  // namespace
