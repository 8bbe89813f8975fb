#include "bench/ResultsInput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace dtwst2 {
namespace bench {
namespace {

using nlohmann::json;

// A field's value as a fault shows it, cut short: a damaged file can hold megabytes there.
std::string shown(const json& value)
{
    const std::size_t longest = 40;
    const std::string text = value.dump();
    return text.size() <= longest ? text : text.substr(0, longest) + "...";
}

[[noreturn]] void failField(const SInputRecord& record, const std::string& key,
                            const std::string& expected, const json& value)
{
    failAt(record.place, "'" + key + "' is " + expected + ": " + shown(value));
}

// The text of the file; false, said on standard error, when it does not open. A fault when it
// opens but cannot be read, as a folder.
bool readInput(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "results-table: " << path << ": " << std::strerror(errno)
                  << " (its tables are left out)\n";
        return false;
    }
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        failAt(path, "cannot be read");
    }
    return true;
}

// Follows the parser through a text to where it stops, for the faults that do not say where:
// the offset of the token it stopped at.
class CStopFinder : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    // The parser stands just past the token.
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const json::exception&) override
    {
        tokenStart = position - std::min(position, lastToken.size());
        return false;
    }

    std::size_t tokenStart = 0;
};

// "line 2, column 7": the place of the offset in the text, counted from 1.
std::string lineAndColumn(const std::string& text, std::size_t offset)
{
    const std::string before = text.substr(0, offset);
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t lineStart = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    return "line " + std::to_string(1 + std::count(before.begin(), before.end(), '\n')) +
           ", column " + std::to_string(offset - lineStart + 1);
}

// The parser's reason without its fault's name: "parse error at line 1, column 5: ...".
std::string reasonOf(const json::exception& error)
{
    const std::string what = error.what();
    const std::size_t nameEnd = what.find("] ");
    return what[0] == '[' && nameEnd != std::string::npos ? what.substr(nameEnd + 2) : what;
}

// The JSON value of the text; the parser reads a NUL byte as the end of its input.
json parsed(const std::string& place, const std::string& text)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        failAt(place, "not JSON: a NUL byte at offset " + std::to_string(nul));
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        failAt(place, "not JSON: " + reasonOf(error));
    } catch (const json::exception& error) {
        // Such as "number overflow parsing '1e400'", a number beyond the range of a double.
        CStopFinder finder;
        json::sax_parse(text, &finder);
        failAt(place, reasonOf(error) + " at " + lineAndColumn(text, finder.tokenStart));
    }
}

}  // namespace

void failAt(const std::string& place, const std::string& fault)
{
    throw CInputFault(place + ": " + fault);
}

const json& fieldOf(const SInputRecord& record, const std::string& key)
{
    if (!record.value.is_object()) {
        failAt(record.place, "not an object");
    }
    const json::const_iterator found = record.value.find(key);
    if (found == record.value.end()) {
        failAt(record.place, "no '" + key + "'");
    }
    return *found;
}

double numberOf(const SInputRecord& record, const std::string& key)
{
    const json& field = fieldOf(record, key);
    if (!field.is_number() || field.get<double>() < 0) {
        failField(record, key, "not a number of at least 0", field);
    }
    return field.get<double>();
}

std::uint64_t wholeNumberOf(const SInputRecord& record, const std::string& key,
                            std::uint64_t least)
{
    const std::uint64_t most = 9223372036854775807u;
    const json& field = fieldOf(record, key);
    std::uint64_t value = 0;
    bool fits = false;
    if (field.is_number_unsigned()) {
        value = field.get<std::uint64_t>();
        fits = value <= most;
    } else if (field.is_number_float()) {
        // Below 2^63, which a double holds exactly, a whole double converts exactly.
        const double number = field.get<double>();
        fits = number >= 0 && number < 9223372036854775808.0 && std::floor(number) == number;
        value = fits ? static_cast<std::uint64_t>(number) : 0;
    }
    if (!fits || value < least) {
        failField(record, key,
                  "not a whole number from " + std::to_string(least) + " to " +
                      std::to_string(most),
                  field);
    }
    return value;
}

std::string textOf(const SInputRecord& record, const std::string& key)
{
    const json& field = fieldOf(record, key);
    if (!field.is_string()) {
        failField(record, key, "not a text", field);
    }
    return field.get<std::string>();
}

bool resultOf(const SInputRecord& record, const std::string& key)
{
    const json& field = fieldOf(record, key);
    const bool isCounter = field.is_number() && (field == 0 || field == 1);
    if (!field.is_boolean() && !isCounter) {
        failField(record, key, "no result (true, false, 1 or 0)", field);
    }
    return field.is_boolean() ? field.get<bool>() : field == 1;
}

SInputRecord memberOf(const SInputRecord& record, const std::string& key)
{
    return SInputRecord{record.place + ": " + key, fieldOf(record, key)};
}

bool loadDocument(const std::string& path, SInputRecord& document)
{
    std::string text;
    if (!readInput(path, text) || text.empty()) {
        return false;
    }
    document = SInputRecord{path, parsed(path, text)};
    return true;
}

std::vector<SInputRecord> loadLines(const std::string& path)
{
    std::vector<SInputRecord> lines;
    std::string text;
    if (!readInput(path, text)) {
        return lines;
    }
    std::istringstream in(text);
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            const std::string place = path + ": line " + std::to_string(number);
            lines.push_back(SInputRecord{place, parsed(place, line)});
        }
    }
    return lines;
}

}  // namespace bench
}  // namespace dtwst2
