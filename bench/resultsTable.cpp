// results-table STATISTICS.json RUN.json OPTIMAL.jsonl [SCALE.jsonl]
// Writes the markdown tables of a benchmark run. STATISTICS.json and RUN.json are the JSON
// outputs of statistics_bench and run_bench, OPTIMAL.jsonl the lines of optimal-figure,
// SCALE.jsonl those of scale-figure. Any of them may be missing (said on standard error, its
// tables left out) or empty, as a benchmark program that matched no benchmark leaves its
// output; a file that is not JSON or not of the shape its program writes is refused, by path
// and place, and so are inputs that give no table at all.

#include "bench/CommandLine.h"
#include "utilities/strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

const char* const program = "results-table";

const char* const usage =
    "usage: results-table STATISTICS.json RUN.json OPTIMAL.jsonl [SCALE.jsonl]\n"
    "Writes the markdown tables of a benchmark run to standard output, from the JSON outputs\n"
    "of statistics_bench and run_bench and the lines of optimal-figure and scale-figure. A\n"
    "missing or empty file gives no tables of its own; a damaged file, or files that give no\n"
    "table at all, fail with exit status 1.\n"
    "  -h, --help  prints this usage\n";

const int failedStatus = 1;

const char* const variants[] = {"fpga", "fpga+unused", "kxb", "kxb+unused"};

// What is wrong with an input file, with its path and the place in it:
// "build/bench/run.json: benchmarks[3]: 'real_time' is not a number".
class CInputFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& place, const std::string& fault)
{
    throw CInputFault(place + ": " + fault);
}

// A JSON value of an input file and its place there: "build/bench/optimal.jsonl: line 3".
struct SRecord {
    std::string place;
    json value;
};

// The field of the record; a fault when the record is no object or has no such field.
const json& fieldOf(const SRecord& record, const std::string& key)
{
    if (!record.value.is_object()) {
        fail(record.place, "not an object");
    }
    const json::const_iterator found = record.value.find(key);
    if (found == record.value.end()) {
        fail(record.place, "no '" + key + "'");
    }
    return *found;
}

double numberOf(const SRecord& record, const std::string& key)
{
    const json& field = fieldOf(record, key);
    if (!field.is_number()) {
        fail(record.place, "'" + key + "' is not a number");
    }
    return field.get<double>();
}

// A whole number of at least 0, such as a connection count.
long countOf(const SRecord& record, const std::string& key)
{
    const json& field = fieldOf(record, key);
    if (!field.is_number_unsigned() ||
        field.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) {
        fail(record.place, "'" + key + "' is not a whole number");
    }
    return field.get<long>();
}

std::string textOf(const SRecord& record, const std::string& key)
{
    const json& field = fieldOf(record, key);
    if (!field.is_string()) {
        fail(record.place, "'" + key + "' is not a text");
    }
    return field.get<std::string>();
}

// A run's result, a counter of 1 or 0 in the benchmarks and true or false elsewhere.
std::string yesNo(const SRecord& record, const std::string& key)
{
    const json& field = fieldOf(record, key);
    if (!field.is_boolean() && !field.is_number()) {
        fail(record.place, "'" + key + "' is no result");
    }
    const bool result = field.is_boolean() ? field.get<bool>() : field.get<double>() != 0;
    return result ? "true" : "false";
}

// The object of the field, as a record of its own: "scale.jsonl: line 2: plain".
SRecord memberOf(const SRecord& record, const std::string& key)
{
    return SRecord{record.place + ": " + key, fieldOf(record, key)};
}

// Records by name, the first of each name, in the order of the file.
class CRecords {
public:
    void add(const std::string& name, const SRecord& record)
    {
        if (byName_.emplace(name, record).second) {
            names_.push_back(name);
        }
    }

    const SRecord* find(const std::string& name) const
    {
        const std::map<std::string, SRecord>::const_iterator found = byName_.find(name);
        return found == byName_.end() ? nullptr : &found->second;
    }

    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::map<std::string, SRecord> byName_;
};

// A model as the benchmarks name it: its family and connection count.
typedef std::pair<std::string, long> Model;

std::string modelKey(const Model& model)
{
    return model.first + "/" + std::to_string(model.second);
}

// The text of the file; false, said on standard error, when it does not open. A fault when
// it opens but cannot be read, as a folder.
bool readInput(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << program << ": " << path << ": " << std::strerror(errno)
                  << " (its tables are left out)\n";
        return false;
    }
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        fail(path, "cannot be read");
    }
    return true;
}

// The parser's reason without its error's name: "parse error at line 1, column 5: ...".
std::string reasonOf(const json::parse_error& error)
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
        fail(place, "not JSON: a NUL byte at offset " + std::to_string(nul));
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        fail(place, "not JSON: " + reasonOf(error));
    }
}

// The benchmarks by name without the "/real_time" suffix; none when the file is missing or
// empty.
CRecords loadBenchmarks(const std::string& path)
{
    CRecords records;
    std::string text;
    if (!readInput(path, text) || text.empty()) {
        return records;
    }
    const SRecord document = {path, parsed(path, text)};
    const json& benchmarks = fieldOf(document, "benchmarks");
    if (!benchmarks.is_array()) {
        fail(path, "'benchmarks' is not an array");
    }
    for (std::size_t index = 0; index < benchmarks.size(); ++index) {
        const SRecord record = {path + ": benchmarks[" + std::to_string(index) + "]",
                                benchmarks[index]};
        std::string name = textOf(record, "name");
        const std::string suffix = "/real_time";
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.erase(name.size() - suffix.size());
        }
        records.add(name, record);
    }
    return records;
}

// The JSON value of each line of the file that is not blank; none when it is missing.
std::vector<SRecord> loadLines(const std::string& path)
{
    std::vector<SRecord> lines;
    std::string text;
    if (!readInput(path, text)) {
        return lines;
    }
    std::istringstream in(text);
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            const std::string place = path + ": line " + std::to_string(number);
            lines.push_back(SRecord{place, parsed(place, line)});
        }
    }
    return lines;
}

// The lines of optimal-figure by model.
CRecords loadOptimal(const std::string& path)
{
    CRecords optimal;
    for (const SRecord& line : loadLines(path)) {
        optimal.add(modelKey(Model(textOf(line, "family"), countOf(line, "connections"))), line);
    }
    return optimal;
}

double milliseconds(const SRecord& record)
{
    const std::string unit =
        record.value.contains("time_unit") ? textOf(record, "time_unit") : "ns";
    const std::map<std::string, double> perUnit = {
        {"ns", 1e-6}, {"us", 1e-3}, {"ms", 1.0}, {"s", 1e3}};
    const std::map<std::string, double>::const_iterator scale = perUnit.find(unit);
    if (scale == perUnit.end()) {
        fail(record.place, "unknown time_unit '" + unit + "'");
    }
    return numberOf(record, "real_time") * scale->second;
}

// Appends value unless list holds it already.
template <typename T>
void appendOnce(std::vector<T>& list, const T& value)
{
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

// The connection count that ends a benchmark's name, as the benchmarks write it: "1000",
// not "01000"; false for other text.
bool readModelSize(const std::string& text, long& connections)
{
    const bool decimal = !text.empty() && text.size() <= 9 &&
                         text.find_first_not_of("0123456789") == std::string::npos &&
                         (text[0] != '0' || text.size() == 1);
    if (decimal) {
        connections = std::stol(text);
    }
    return decimal;
}

// The models of the benchmarks named prefix/family/connections, or prefix/variant/family/
// connections with partCount 4, in order; names of another shape are no model's.
std::vector<Model> modelsOf(const CRecords& benchmarks, const std::string& prefix,
                            std::size_t partCount)
{
    std::vector<Model> models;
    for (const std::string& name : benchmarks.names()) {
        utilities::StringList parts;
        utilities::split(parts, name, '/');
        long connections = 0;
        if (parts.size() == partCount && parts[0] == prefix &&
            readModelSize(parts.back(), connections)) {
            appendOnce(models, Model(parts[partCount - 2], connections));
        }
    }
    return models;
}

// 1234567.891 with 1 digit => "1,234,567.9".
std::string number(double value, int digits = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    std::string fixed = text;
    const std::size_t sign = fixed[0] == '-' ? 1 : 0;
    std::size_t point = fixed.find('.');
    if (point == std::string::npos) {
        point = fixed.size();
    }
    for (std::size_t cut = point; cut > sign + 3; cut -= 3) {
        fixed.insert(cut - 3, ",");
    }
    return fixed;
}

std::string formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string ratio(double value)
{
    return formatted("%.3g", value);
}

// A ratio of lengths, which lie close to each other: 1.000115 => "1.0001".
std::string lengthRatio(double value)
{
    return formatted("%.4f", value);
}

std::string row(const std::vector<std::string>& cells)
{
    std::string line = "|";
    for (const std::string& cell : cells) {
        line += " " + cell + " |";
    }
    return line;
}

std::string beforeAfter(const SRecord& record, const std::string& before,
                        const std::string& after)
{
    return number(numberOf(record, before)) + " → " + number(numberOf(record, after));
}

typedef std::vector<std::string> Lines;

// The section of a table: its title, a blank line, the heading and the rows; none without
// rows.
Lines section(const std::string& title, const std::string& heading,
              const std::string& alignment, const Lines& rows)
{
    if (rows.empty()) {
        return Lines();
    }
    Lines lines = {"## " + title, "", heading, alignment};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

Lines statisticsTable(const CRecords& statistics)
{
    Lines rows;
    for (const Model& model : modelsOf(statistics, "statistics", 3)) {
        const SRecord& fast = *statistics.find("statistics/" + modelKey(model));
        const SRecord* every = statistics.find("allPairs/" + modelKey(model));
        std::vector<std::string> cells = {model.first, number(model.second),
                                          number(numberOf(fast, "crossings")),
                                          number(numberOf(fast, "length")),
                                          number(milliseconds(fast), 3)};
        if (every) {
            cells.push_back(number(milliseconds(*every), 3));
            cells.push_back(ratio(milliseconds(*every) / milliseconds(fast)));
        } else {
            cells.insert(cells.end(), {"", ""});
        }
        rows.push_back(row(cells));
    }
    return section("Statistics: the model's count against testing all pairs",
                   "| model | connections | crossings | total length | getStatistics ms | "
                   "all pairs ms | all pairs / getStatistics |",
                   "|---|---:|---:|---:|---:|---:|---:|", rows);
}

Lines runTable(const CRecords& runs, const CRecords& optimal)
{
    Lines rows;
    for (const Model& model : modelsOf(runs, "run", 4)) {
        const SRecord* best = optimal.find(modelKey(model));
        for (const char* variant : variants) {
            const SRecord* record =
                runs.find(std::string("run/") + variant + "/" + modelKey(model));
            if (!record) {
                continue;
            }
            std::vector<std::string> cells = {
                model.first, number(model.second), variant, yesNo(*record, "result"),
                number(milliseconds(*record), 1),
                number(numberOf(*record, "peakBytes") / (1024.0 * 1024.0), 2),
                beforeAfter(*record, "crossingsBefore", "crossingsAfter"),
                beforeAfter(*record, "lengthBefore", "lengthAfter")};
            if (best) {
                const double solverMilliseconds = 1000 * numberOf(*best, "solverSeconds");
                cells.push_back(lengthRatio(numberOf(*record, "lengthAfter") /
                                            numberOf(*best, "optimalLength")));
                cells.push_back(number(numberOf(*best, "optimalCrossings")));
                cells.push_back(number(solverMilliseconds, 1));
                cells.push_back(ratio(milliseconds(*record) / solverMilliseconds));
            } else {
                cells.insert(cells.end(), {"", "", "", ""});
            }
            rows.push_back(row(cells));
        }
    }
    return section("Runs with an allow-all checker",
                   "| model | connections | run | result | ms | peak MiB | "
                   "crossings before → after | length before → after | length / optimal | "
                   "crossings optimal | solver ms | time / solver |",
                   "|---|---:|---|---|---:|---:|---:|---:|---:|---:|---:|---:|", rows);
}

// Time ratios between sizes ten times apart; above 100 the run grows faster than n².
Lines growthTable(const CRecords& runs)
{
    std::vector<std::string> families;
    for (const Model& model : modelsOf(runs, "run", 4)) {
        appendOnce(families, model.first);
    }
    Lines rows;
    for (const std::string& family : families) {
        for (const char* variant : variants) {
            std::vector<std::string> cells = {family, variant};
            bool faster = false;
            const std::pair<long, long> steps[] = {{100, 1000}, {1000, 10000}};
            for (const std::pair<long, long>& step : steps) {
                const std::string prefix = std::string("run/") + variant + "/" + family + "/";
                const SRecord* small = runs.find(prefix + std::to_string(step.first));
                const SRecord* big = runs.find(prefix + std::to_string(step.second));
                if (small && big) {
                    const double growth = milliseconds(*big) / milliseconds(*small);
                    cells.push_back(ratio(growth));
                    faster = faster || growth > 100;
                }
            }
            if (cells.size() == 2) {
                continue;
            }
            cells.resize(4);
            cells.push_back(faster ? "yes" : "");
            rows.push_back(row(cells));
        }
    }
    return section("Growth of the run time",
                   "| family | run | 100 → 1,000 | 1,000 → 10,000 | faster than n² |",
                   "|---|---|---:|---:|---|", rows);
}

Lines optimalTable(const CRecords& optimal)
{
    Lines rows;
    for (const std::string& name : optimal.names()) {
        const SRecord& record = *optimal.find(name);
        rows.push_back(row({textOf(record, "family"), number(countOf(record, "connections")),
                            number(numberOf(record, "lengthBefore")),
                            number(numberOf(record, "optimalLength")),
                            number(numberOf(record, "crossingsBefore")),
                            number(numberOf(record, "optimalCrossings")),
                            number(1000 * numberOf(record, "solverSeconds"), 1)}));
    }
    return section("The optimal assignment (shortest augmenting path)",
                   "| model | connections | length before | optimal length | crossings before | "
                   "optimal crossings | solver ms |",
                   "|---|---:|---:|---:|---:|---:|---:|", rows);
}

// Each model against the same model with its coordinates multiplied: the final lengths in the
// model's own unit and their ratio, and the crossings of both runs.
Lines scaleTable(const std::vector<SRecord>& scales)
{
    Lines rows;
    for (const SRecord& record : scales) {
        const SRecord plain = memberOf(record, "plain");
        const SRecord scaled = memberOf(record, "scaled");
        const double factor = numberOf(record, "factor");
        const double plainLength = numberOf(plain, "lengthAfter");
        const double scaledLength = numberOf(scaled, "lengthAfter");
        rows.push_back(row({textOf(record, "family"), number(countOf(record, "connections")),
                            number(factor),
                            yesNo(plain, "result") + " / " + yesNo(scaled, "result"),
                            beforeAfter(plain, "crossingsBefore", "crossingsAfter"),
                            beforeAfter(scaled, "crossingsBefore", "crossingsAfter"),
                            number(plainLength), number(scaledLength / factor, 1),
                            lengthRatio(scaledLength / (factor * plainLength))}));
    }
    return section(
        "Scale: the same model with every coordinate multiplied (an FPGA run of each)",
        "| model | connections | factor | result, scaled | crossings before → after | "
        "scaled: crossings before → after | length after | scaled: length after / factor | "
        "ratio |",
        "|---|---:|---:|---|---:|---:|---:|---:|---:|", rows);
}

// Every table the inputs give, in order; a fault when an input is damaged.
std::vector<Lines> sectionsOf(int argc, char** argv)
{
    const CRecords statistics = loadBenchmarks(argv[1]);
    const CRecords runs = loadBenchmarks(argv[2]);
    const CRecords optimal = loadOptimal(argv[3]);
    const std::vector<SRecord> scales = argc == 5 ? loadLines(argv[4]) : std::vector<SRecord>();
    std::vector<Lines> sections;
    for (const Lines& lines : {statisticsTable(statistics), runTable(runs, optimal),
                               growthTable(runs), optimalTable(optimal), scaleTable(scales)}) {
        if (!lines.empty()) {
            sections.push_back(lines);
        }
    }
    return sections;
}

}  // namespace

int main(int argc, char** argv)
{
    if (dtwst2::bench::asksForHelp(argc, argv)) {
        return dtwst2::bench::printHelp(usage);
    }
    if (argc != 4 && argc != 5) {
        return dtwst2::bench::refuseCommandLine(program, "three or four files needed", usage);
    }
    std::vector<Lines> sections;
    try {
        sections = sectionsOf(argc, argv);
    } catch (const CInputFault& fault) {
        std::cerr << program << ": " << fault.what() << '\n';
        return failedStatus;
    }
    if (sections.empty()) {
        std::cerr << program << ": none of the files holds a benchmark or figure of the bench programs\n";
        return failedStatus;
    }
    for (std::size_t index = 0; index < sections.size(); ++index) {
        std::cout << (index == 0 ? "" : "\n");
        for (const std::string& line : sections[index]) {
            std::cout << line << '\n';
        }
    }
    return std::cout.flush() ? 0 : failedStatus;
}
