// Path values, path texts, path normalisation and relative paths on arbitrary texts. Nothing here writes to
// the file system; the long-name lookup only asks whether a path exists.

#include "fuzz/fuzzCheck.h"
#include "utilities/Path.h"
#include "utilities/pathNormalization.h"
#include "utilities/pathText.h"
#include "utilities/relativePaths.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace utilities;

bool holds(const std::string& text, char c)
{
    return text.find(c) != std::string::npos;
}

// Both spellings of one value are checked, each free of the other's separator, and then the parts
// against each other. The calls cast to void have no property to compare; they run so that a crash
// inside them surfaces.
void checkPathValue(const std::string& text)
{
    const Path path(text);
    FUZZ_CHECK(!holds(path.genericString(), '\\'));
    FUZZ_CHECK(!holds(path.nativeString(), '/'));
    FUZZ_CHECK(path.isComplete() == (path.hasRootName() && path.hasRootDirectory()));

    const std::vector<std::string> elements = path.elements();
    FUZZ_CHECK(elements.empty() == path.empty());
    // back() on an empty vector is undefined, so a path without elements is expected to have an
    // empty leaf instead.
    FUZZ_CHECK(path.leaf() == (elements.empty() ? std::string() : elements.back()));
    // Every walk up a path by its parents ends.
    if (!path.empty()) {
        // Strictly shorter, so a root too must have a shorter parent. The empty path is left out
        // because nothing is shorter than it.
        FUZZ_CHECK(path.parentPath().genericString().size() < path.genericString().size());
    }
    (void)path.rootPath();
    (void)path.relativePart();
    (void)path.completedAgainst(Path("D:/base"));
}

void checkPathTexts(const std::string& text, const std::string& other)
{
    FUZZ_CHECK(!holds(toBackslashes(text), '/'));
    FUZZ_CHECK(!holds(toForwardSlashes(text), '\\'));
    (void)withTrailingSlash(text);
    (void)replaceExtension(text, other);
    (void)extensionWithDot(text);
    (void)stripTilde(text);
    (void)isValidPath(text);
    (void)isAbsolutePath(text);
    // Equality must ignore the direction of the slashes: "a/b" equals "a\b".
    FUZZ_CHECK(pathsEqual(text, text) && pathsEqual(text, toBackslashes(text)));
    FUZZ_CHECK(pathsEqual(text, other) == pathsEqual(other, text));
    FUZZ_CHECK(pathsDiffer(text, other) == !pathsEqual(text, other));
}

void checkNormalisation(const std::string& text, const std::string& other)
{
    const Path path = normalizePath(text);
    FUZZ_CHECK(!holds(path.genericString(), '\\'));
    FUZZ_CHECK(!holds(nativePath(path), '/'));
    FUZZ_CHECK(!holds(normalizeNativePath(text), '/'));
    (void)normalizePath(text.c_str());
    (void)directoryName(text);
    (void)directoryWithSlash(text);
    (void)fileName(text);
    (void)fileStem(text);
    (void)sanitizePath(text);

    // The default extension is only for a path that has none: one that already has an extension
    // must come back unchanged, whatever other holds.
    const Path extended = withDefaultExtension(path, other);
    if (!extension(nativePath(path)).empty()) {
        FUZZ_CHECK(extended == path);
    }

    // Without a ':' no element can turn into a root name when the answer is joined up again
    // ('../X:../' gives 'X:..', the drive X: and '..').
    const std::vector<std::string> normalElements = lexicallyNormal(path).elements();
    // No ".." may be left, not even a leading one such as in "../a", which has no element before
    // it to cancel.
    if (!holds(path.genericString(), ':')) {
        FUZZ_CHECK(std::count(normalElements.begin(), normalElements.end(), "..") == 0);
    }

    // The list starts with an entry to show that nativePathStrings appends: "kept" must stay first
    // and the path come second.
    std::vector<std::string> destination = {"kept"};
    nativePathStrings(PathList{path}, destination);
    FUZZ_CHECK(destination.size() == 2 && destination[0] == "kept");
    // Two texts give two strings even when they are equal or empty; nothing is merged or dropped.
    FUZZ_CHECK(pathStrings(normalizePaths({text, other})).size() == 2);
}

// True for one or more whole "../": "../../" passes, while "" and "../.." (5 characters) fail the
// size test.
bool isOnlyUpLevels(const std::string& text)
{
    if (text.empty() || text.size() % 3 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); i += 3) {
        if (text.compare(i, 3, "../") != 0) {
            return false;
        }
    }
    return true;
}

void checkRelativePaths(const std::string& text, const std::string& other)
{
    const Path base = normalizePath(other);
    const Path target = normalizePath(text);
    for (const bool belowOnly : {false, true}) {
        Path result;
        const bool related = relativePath(base, target, result, belowOnly);
        // Unless both paths have a root name and a root directory there is nothing to relate: the
        // answer must be false, with the target handed back as the result.
        if (!base.isComplete() || !target.isComplete()) {
            FUZZ_CHECK(!related && result == target);
        }
        (void)makeRelativeTo(text, other, belowOnly);
    }
    (void)absolutePath(target, base);
    (void)resolveRelativeTo(text, other);

    // popFirstComponent shortens its argument in place, so it works on a copy and text stays
    // available for the length comparison.
    std::string rest = text;
    const std::string first = RelativePathBuilder::popFirstComponent(rest);
    FUZZ_CHECK(first.find_first_of("/\\") == std::string::npos);
    // Each call must take something off a non-empty text, otherwise a loop that pops components
    // until none are left would not end.
    FUZZ_CHECK(rest.size() < text.size() || text.empty());
    // The answer must hold at least one "../", even for an empty text, since isOnlyUpLevels
    // refuses an empty string.
    FUZZ_CHECK(isOnlyUpLevels(RelativePathBuilder::upLevels(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // This string ends at a '\' followed by a character other than '\', and a doubled '\' stands
    // for one. The rest is taken raw, so text can hold backslashes freely; without such an end,
    // other takes all the input and text is empty.
    const std::string other = input.ConsumeRandomLengthString();
    const std::string text = input.ConsumeRemainingBytesAsString();
    checkPathValue(text);
    checkPathTexts(text, other);
    checkNormalisation(text, other);
    checkRelativePaths(text, other);
    return 0;
}
