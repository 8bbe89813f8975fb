#ifndef UTILITIES_TCLQUOTE_H
#define UTILITIES_TCLQUOTE_H

#include <string>

namespace utilities {

// The text with a '\' before TAB, space, '$', ';', '[', '\', '{' and '}', LF, CR, VT and FF
// written as "\n", "\r", "\v" and "\f", and a '\' before a double quote or '#' only at the
// first position: "a b{" => a\ b\{, "#x" => \#x, "x#" => x#.
std::string tclEscape(const std::string& text);

// The text as exactly one Tcl list element: escaped when it holds '{', '}', '\' or LF or
// begins with a double quote or '#'; otherwise in braces when it is empty or holds space, TAB,
// CR, VT, FF, '[', '$' or ';'; otherwise unchanged: "a b" => {a b}, "" => {}, "a{b" => a\{b,
// "a]" => a].
std::string tclQuote(const std::string& text);

}  // namespace utilities

#endif
