#include "host/ControlCharacters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using detwist::escapedForMessage;

struct EscapeCase {
    const char* what;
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
        {"least and greatest",          "\xc2\x80\xf4\x8f\xbf\xbf", "\xc2\x80\xf4\x8f\xbf\xbf"},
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
    const std::string names[] = {"B\\n", "B\n", "B\\u000a", "U\xff", "U\\xFF", "U\\\xff"};
    for (const std::string& first : names) {
        for (const std::string& second : names) {
            SCOPED_TRACE(escapedForMessage(first) + " / " + escapedForMessage(second));
            EXPECT_EQ(escapedForMessage(first) == escapedForMessage(second), first == second);
        }
    }
}

}  // namespace
