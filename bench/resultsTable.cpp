// results-table STATISTICS.json RUN.json OPTIMAL.jsonl [SCALE.jsonl]
// Writes the markdown tables of a benchmark run. STATISTICS.json and RUN.json are the JSON
// outputs of statistics_bench and run_bench, OPTIMAL.jsonl the lines of optimal-figure,
// SCALE.jsonl those of scale-figure. Any of them may be missing (said on standard error, its
// tables left out) or empty, as a benchmark program that matched no benchmark leaves its
// output. An entry of a family or a benchmark that no bench program has, or a second entry of
// the same model, is left out and said on standard error. A file that is not JSON or not of
// the shape its program writes, a number that no run gives, and inputs that give no table at
// all are refused by path and place.

#include "bench/CommandLine.h"
#include "bench/ModelGenerator.h"
#include "bench/ResultsInput.h"
#include "utilities/strings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using dtwst2::bench::SInputRecord;
using dtwst2::bench::numberOf;
using dtwst2::bench::textOf;
using dtwst2::bench::wholeNumberOf;

const char* const program = "results-table";

const char* const usage =
    "usage: results-table STATISTICS.json RUN.json OPTIMAL.jsonl [SCALE.jsonl]\n"
    "Writes the markdown tables of a benchmark run to standard output, from the JSON outputs\n"
    "of statistics_bench and run_bench and the lines of optimal-figure and scale-figure. A\n"
    "missing or empty file gives no tables of its own; an entry of an unknown family or\n"
    "benchmark, or a second one of a model, is left out; both are said on standard error. A\n"
    "damaged file, a number that no run gives, or files that give no table at all, fail with\n"
    "exit status 1.\n"
    "  -h, --help  prints this usage\n";

const int failedStatus = 1;

const char* const variants[] = {"fpga", "fpga+unused", "kxb", "kxb+unused"};

// Says on standard error that the entry is left out of the tables, and why.
void leaveOut(const SInputRecord& entry, const std::string& why)
{
    std::cerr << program << ": " << entry.place << ": " << why << " (left out)\n";
}

// The fault of a family's name, "unknown family 'nope'", or "".
std::string familyFault(const std::string& name)
{
    dtwst2::bench::LayoutFamily family;
    return dtwst2::bench::findFamily(name, family) ? "" : "unknown family '" + name + "'";
}

// Records by name, the first of each name, in the order of the file; a later one of the same
// name is left out.
class CRecords {
public:
    void add(const std::string& name, const SInputRecord& record)
    {
        const std::pair<std::map<std::string, SInputRecord>::iterator, bool> added =
            byName_.emplace(name, record);
        if (added.second) {
            names_.push_back(name);
        } else {
            leaveOut(record, "a second entry of " + name + ", after " + added.first->second.place);
        }
    }

    const SInputRecord* find(const std::string& name) const
    {
        const std::map<std::string, SInputRecord>::const_iterator found = byName_.find(name);
        return found == byName_.end() ? nullptr : &found->second;
    }

    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::map<std::string, SInputRecord> byName_;
};

// A model as the benchmarks name it: its family and connection count.
typedef std::pair<std::string, std::uint64_t> Model;

std::string modelKey(const Model& model)
{
    return model.first + "/" + std::to_string(model.second);
}

// The connection count that ends a benchmark's name, as the benchmarks write it: "1000",
// not "01000"; false for other text.
bool readModelSize(const std::string& text, std::uint64_t& connections)
{
    const bool decimal = !text.empty() && text.size() <= 9 &&
                         text.find_first_not_of("0123456789") == std::string::npos &&
                         (text[0] != '0' || text.size() == 1);
    if (decimal) {
        connections = std::stoul(text);
    }
    return decimal;
}

// The fault of a benchmark's name, or "" for one of statistics_bench,
// statistics/FAMILY/CONNECTIONS or allPairs/FAMILY/CONNECTIONS, or of run_bench,
// run/VARIANT/FAMILY/CONNECTIONS.
std::string benchmarkNameFault(const std::string& name)
{
    utilities::StringList parts;
    utilities::split(parts, name, '/');
    const bool isModel = parts.size() == 3 && (parts[0] == "statistics" || parts[0] == "allPairs");
    const bool isRun = parts.size() == 4 && parts[0] == "run" &&
                       std::find(std::begin(variants), std::end(variants), parts[1]) !=
                           std::end(variants);
    std::uint64_t connections = 0;
    if ((!isModel && !isRun) || !readModelSize(parts.back(), connections)) {
        return "'" + name + "' is no benchmark of statistics_bench or run_bench";
    }
    return familyFault(parts[parts.size() - 2]);
}

// The benchmarks by name without the "/real_time" suffix; none when the file is missing or
// empty.
CRecords loadBenchmarks(const std::string& path)
{
    CRecords records;
    SInputRecord document;
    if (!dtwst2::bench::loadDocument(path, document)) {
        return records;
    }
    const nlohmann::json& benchmarks = dtwst2::bench::fieldOf(document, "benchmarks");
    if (!benchmarks.is_array()) {
        dtwst2::bench::failAt(path, "'benchmarks' is not an array");
    }
    for (std::size_t index = 0; index < benchmarks.size(); ++index) {
        const SInputRecord record = {path + ": benchmarks[" + std::to_string(index) + "]",
                                     benchmarks[index]};
        std::string name = textOf(record, "name");
        const std::string suffix = "/real_time";
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.erase(name.size() - suffix.size());
        }
        const std::string fault = benchmarkNameFault(name);
        if (fault.empty()) {
            records.add(name, record);
        } else {
            leaveOut(record, fault);
        }
    }
    return records;
}

// The lines of optimal-figure or scale-figure of a known family.
std::vector<SInputRecord> loadFigures(const std::string& path)
{
    std::vector<SInputRecord> figures;
    for (const SInputRecord& line : dtwst2::bench::loadLines(path)) {
        const std::string fault = familyFault(textOf(line, "family"));
        if (fault.empty()) {
            figures.push_back(line);
        } else {
            leaveOut(line, fault);
        }
    }
    return figures;
}

// The model of a line of optimal-figure or scale-figure.
Model modelOf(const SInputRecord& figure)
{
    return Model(textOf(figure, "family"), wholeNumberOf(figure, "connections"));
}

// The lines of optimal-figure by model.
CRecords loadOptimal(const std::string& path)
{
    CRecords optimal;
    for (const SInputRecord& line : loadFigures(path)) {
        optimal.add(modelKey(modelOf(line)), line);
    }
    return optimal;
}

double milliseconds(const SInputRecord& record)
{
    const std::string unit =
        record.value.contains("time_unit") ? textOf(record, "time_unit") : "ns";
    const std::map<std::string, double> perUnit = {
        {"ns", 1e-6}, {"us", 1e-3}, {"ms", 1.0}, {"s", 1e3}};
    const std::map<std::string, double>::const_iterator scale = perUnit.find(unit);
    if (scale == perUnit.end()) {
        dtwst2::bench::failAt(record.place, "unknown time_unit '" + unit + "'");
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

// The models of the benchmarks named prefix/family/connections, or prefix/variant/family/
// connections with partCount 4, in order.
std::vector<Model> modelsOf(const CRecords& benchmarks, const std::string& prefix,
                            std::size_t partCount)
{
    std::vector<Model> models;
    for (const std::string& name : benchmarks.names()) {
        utilities::StringList parts;
        utilities::split(parts, name, '/');
        std::uint64_t connections = 0;
        if (parts.size() == partCount && parts[0] == prefix &&
            readModelSize(parts.back(), connections)) {
            appendOnce(models, Model(parts[partCount - 2], connections));
        }
    }
    return models;
}

// The value as the printf format with its digits writes it, however long.
std::string formatted(const char* format, int digits, double value)
{
    const int length = std::snprintf(nullptr, 0, format, digits, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, digits, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// "1234567.9" => "1,234,567.9".
std::string grouped(std::string digits)
{
    const std::size_t sign = digits[0] == '-' ? 1 : 0;
    std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        point = digits.size();
    }
    for (std::size_t cut = point; cut > sign + 3; cut -= 3) {
        digits.insert(cut - 3, ",");
    }
    return digits;
}

// 1234567.891 with 1 digit => "1,234,567.9".
std::string number(double value, int digits = 0)
{
    return grouped(formatted("%.*f", digits, value));
}

// A count or a length, every digit of it: 9223372036854775807 => "9,223,372,036,854,775,807".
std::string whole(std::uint64_t value)
{
    return grouped(std::to_string(value));
}

// Three digits, 0.0437 or 59.2; a ratio of 1,000 or more whole, not as 1.23e+03.
std::string ratio(double value)
{
    const std::string text = formatted("%.*g", 3, value);
    return value >= 1 && text.find('e') != std::string::npos ? number(value) : text;
}

// A ratio of lengths, which lie close to each other: 1.000115 => "1.0001".
std::string lengthRatio(double value)
{
    return formatted("%.*f", 4, value);
}

std::string row(const std::vector<std::string>& cells)
{
    std::string line = "|";
    for (const std::string& cell : cells) {
        line += " " + cell + " |";
    }
    return line;
}

std::string resultText(const SInputRecord& record)
{
    return dtwst2::bench::resultOf(record, "result") ? "true" : "false";
}

std::string beforeAfter(const SInputRecord& record, const std::string& before,
                        const std::string& after)
{
    return whole(wholeNumberOf(record, before)) + " → " + whole(wholeNumberOf(record, after));
}

typedef std::vector<std::string> Lines;

// The section of a table: its title, a blank line, the heading, the rows, and the note after a
// blank line when there is one; none without rows.
Lines section(const std::string& title, const std::string& heading,
              const std::string& alignment, const Lines& rows, const std::string& note = "")
{
    if (rows.empty()) {
        return Lines();
    }
    Lines lines = {"## " + title, "", heading, alignment};
    lines.insert(lines.end(), rows.begin(), rows.end());
    if (!note.empty()) {
        lines.insert(lines.end(), {"", note});
    }
    return lines;
}

Lines statisticsTable(const CRecords& statistics)
{
    Lines rows;
    for (const Model& model : modelsOf(statistics, "statistics", 3)) {
        const SInputRecord& fast = *statistics.find("statistics/" + modelKey(model));
        const SInputRecord* every = statistics.find("allPairs/" + modelKey(model));
        std::vector<std::string> cells = {model.first, whole(model.second),
                                          whole(wholeNumberOf(fast, "crossings")),
                                          whole(wholeNumberOf(fast, "length")),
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

Lines runTable(const CRecords& runs, const CRecords& optimal, const std::string& optimalPath)
{
    Lines rows;
    bool withoutOptimal = false;
    for (const Model& model : modelsOf(runs, "run", 4)) {
        const SInputRecord* best = optimal.find(modelKey(model));
        for (const char* variant : variants) {
            const SInputRecord* record =
                runs.find(std::string("run/") + variant + "/" + modelKey(model));
            if (!record) {
                continue;
            }
            std::vector<std::string> cells = {
                model.first, whole(model.second), variant,
                resultText(*record),
                number(milliseconds(*record), 1),
                number(static_cast<double>(wholeNumberOf(*record, "peakBytes")) / (1024.0 * 1024.0),
                       2),
                beforeAfter(*record, "crossingsBefore", "crossingsAfter"),
                beforeAfter(*record, "lengthBefore", "lengthAfter")};
            if (best) {
                const double solverMilliseconds = 1000 * numberOf(*best, "solverSeconds");
                cells.push_back(
                    lengthRatio(static_cast<double>(wholeNumberOf(*record, "lengthAfter")) /
                                static_cast<double>(wholeNumberOf(*best, "optimalLength"))));
                cells.push_back(whole(wholeNumberOf(*best, "optimalCrossings")));
                cells.push_back(number(solverMilliseconds, 1));
                cells.push_back(ratio(milliseconds(*record) / solverMilliseconds));
            } else {
                cells.insert(cells.end(), {"", "", "", ""});
                withoutOptimal = true;
            }
            rows.push_back(row(cells));
        }
    }
    return section("Runs with an allow-all checker",
                   "| model | connections | run | result | ms | peak MiB | "
                   "crossings before → after | length before → after | length / optimal | "
                   "crossings optimal | solver ms | time / solver |",
                   "|---|---:|---|---|---:|---:|---:|---:|---:|---:|---:|---:|", rows,
                   withoutOptimal ? "The last four columns are empty for the models that " +
                                        optimalPath + " holds no figure of."
                                  : "");
}

// The growth of one run from one size to the next, ten times as large, in each step measured.
struct SGrowth {
    std::string family;
    std::string variant;
    std::vector<std::string> ratios;  // one a step, "" where a size was not measured
    bool faster;                      // above 100 in a step: faster than n²
};

// Time ratios between sizes ten times apart, in the steps of which some run measured both
// sizes.
Lines growthTable(const CRecords& runs)
{
    const std::pair<std::uint64_t, std::uint64_t> steps[] = {{100, 1000}, {1000, 10000}};
    std::vector<std::string> families;
    for (const Model& model : modelsOf(runs, "run", 4)) {
        appendOnce(families, model.first);
    }
    std::vector<SGrowth> growths;
    std::vector<bool> measured(std::size(steps), false);
    for (const std::string& family : families) {
        for (const char* variant : variants) {
            SGrowth growth = {family, variant, {}, false};
            const std::string prefix = std::string("run/") + variant + "/" + family + "/";
            for (std::size_t step = 0; step < std::size(steps); ++step) {
                const SInputRecord* small = runs.find(prefix + std::to_string(steps[step].first));
                const SInputRecord* big = runs.find(prefix + std::to_string(steps[step].second));
                const double times = small && big ? milliseconds(*big) / milliseconds(*small) : 0;
                growth.ratios.push_back(small && big ? ratio(times) : "");
                growth.faster = growth.faster || times > 100;
                measured[step] = measured[step] || (small && big);
            }
            if (std::any_of(growth.ratios.begin(), growth.ratios.end(),
                            [](const std::string& cell) { return !cell.empty(); })) {
                growths.push_back(growth);
            }
        }
    }
    std::string heading = "| family | run |";
    std::string alignment = "|---|---|";
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        if (measured[step]) {
            heading += " " + whole(steps[step].first) + " → " + whole(steps[step].second) + " |";
            alignment += "---:|";
        }
    }
    Lines rows;
    for (const SGrowth& growth : growths) {
        std::vector<std::string> cells = {growth.family, growth.variant};
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            if (measured[step]) {
                cells.push_back(growth.ratios[step]);
            }
        }
        cells.push_back(growth.faster ? "yes" : "no");
        rows.push_back(row(cells));
    }
    return section("Growth of the run time", heading + " faster than n² |", alignment + "---|",
                   rows);
}

Lines optimalTable(const CRecords& optimal)
{
    Lines rows;
    for (const std::string& name : optimal.names()) {
        const SInputRecord& record = *optimal.find(name);
        const Model model = modelOf(record);
        rows.push_back(row({model.first, whole(model.second),
                            whole(wholeNumberOf(record, "lengthBefore")),
                            whole(wholeNumberOf(record, "optimalLength")),
                            whole(wholeNumberOf(record, "crossingsBefore")),
                            whole(wholeNumberOf(record, "optimalCrossings")),
                            number(1000 * numberOf(record, "solverSeconds"), 1)}));
    }
    return section("The optimal assignment (shortest augmenting path)",
                   "| model | connections | length before | optimal length | crossings before | "
                   "optimal crossings | solver ms |",
                   "|---|---:|---:|---:|---:|---:|---:|", rows);
}

// Each model against the same model with its coordinates multiplied: the final lengths in the
// model's own unit and their ratio, and the crossings of both runs.
Lines scaleTable(const std::vector<SInputRecord>& scales)
{
    Lines rows;
    for (const SInputRecord& record : scales) {
        const SInputRecord plain = dtwst2::bench::memberOf(record, "plain");
        const SInputRecord scaled = dtwst2::bench::memberOf(record, "scaled");
        const Model model = modelOf(record);
        const std::uint64_t factor = wholeNumberOf(record, "factor", 1);
        const std::uint64_t plainLength = wholeNumberOf(plain, "lengthAfter");
        const double scaledPerFactor = static_cast<double>(wholeNumberOf(scaled, "lengthAfter")) /
                                       static_cast<double>(factor);
        rows.push_back(row({model.first, whole(model.second), whole(factor),
                            resultText(plain) + " / " + resultText(scaled),
                            beforeAfter(plain, "crossingsBefore", "crossingsAfter"),
                            beforeAfter(scaled, "crossingsBefore", "crossingsAfter"),
                            whole(plainLength), number(scaledPerFactor, 1),
                            lengthRatio(scaledPerFactor / static_cast<double>(plainLength))}));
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
    const std::vector<SInputRecord> scales =
        argc == 5 ? loadFigures(argv[4]) : std::vector<SInputRecord>();
    std::vector<Lines> sections;
    for (const Lines& lines :
         {statisticsTable(statistics), runTable(runs, optimal, argv[3]), growthTable(runs),
          optimalTable(optimal), scaleTable(scales)}) {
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
    } catch (const dtwst2::bench::CInputFault& fault) {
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
