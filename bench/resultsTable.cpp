// results-table STATISTICS.json RUN.json OPTIMAL.jsonl [SCALE.jsonl]
// Writes the markdown tables of a benchmark run. STATISTICS.json and RUN.json are the JSON
// outputs of statistics_bench and run_bench, OPTIMAL.jsonl the lines of optimal-figure,
// SCALE.jsonl those of scale-figure; any of them may be missing or empty.

#include "utilities/strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

const char* const variants[] = {"fpga", "fpga+unused", "kxb", "kxb+unused"};

// Records by name, in the order of the file.
class CRecords {
public:
    void add(const std::string& name, const json& record)
    {
        if (byName_.emplace(name, record).second) {
            names_.push_back(name);
        }
    }

    const json* find(const std::string& name) const
    {
        const std::map<std::string, json>::const_iterator found = byName_.find(name);
        return found == byName_.end() ? nullptr : &found->second;
    }

    const std::vector<std::string>& names() const { return names_; }
    bool empty() const { return names_.empty(); }

private:
    std::vector<std::string> names_;
    std::map<std::string, json> byName_;
};

// A model as the benchmarks name it: its family and connection count.
typedef std::pair<std::string, long> Model;

std::string modelKey(const Model& model)
{
    return model.first + "/" + std::to_string(model.second);
}

// The benchmarks by name without the "/real_time" suffix; none when the file is missing or
// empty.
CRecords loadBenchmarks(const std::string& path)
{
    CRecords records;
    std::ifstream in(path);
    if (!in || in.peek() == std::ifstream::traits_type::eof()) {
        return records;
    }
    const json document = json::parse(in);
    for (const json& record : document.value("benchmarks", json::array())) {
        std::string name = record.at("name").get<std::string>();
        const std::string suffix = "/real_time";
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.erase(name.size() - suffix.size());
        }
        records.add(name, record);
    }
    return records;
}

// The JSON object of each line of the file; none when it is missing.
std::vector<json> loadLines(const std::string& path)
{
    std::vector<json> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            lines.push_back(json::parse(line));
        }
    }
    return lines;
}

// The lines of optimal-figure by model.
CRecords loadOptimal(const std::string& path)
{
    CRecords optimal;
    for (const json& line : loadLines(path)) {
        optimal.add(modelKey(Model(line.at("family").get<std::string>(),
                                   line.at("connections").get<long>())),
                    line);
    }
    return optimal;
}

double milliseconds(const json& record)
{
    const std::string unit = record.value("time_unit", "ns");
    const double scale = unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "ms" ? 1.0 : 1e3;
    return record.at("real_time").get<double>() * scale;
}

// Appends value unless list holds it already.
template <typename T>
void appendOnce(std::vector<T>& list, const T& value)
{
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

// The models of the benchmarks named prefix/.../family/connections, in order.
std::vector<Model> modelsOf(const CRecords& benchmarks, const std::string& prefix)
{
    std::vector<Model> models;
    for (const std::string& name : benchmarks.names()) {
        utilities::StringList parts;
        utilities::split(parts, name, '/');
        if (parts.size() >= 3 && parts[0] == prefix) {
            appendOnce(models, Model(parts[parts.size() - 2], std::stol(parts.back())));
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

// A run's result, a counter of 1 or 0 in the benchmarks and true or false elsewhere.
std::string yesNo(const json& value)
{
    const bool result = value.is_boolean() ? value.get<bool>() : value.get<double>() != 0;
    return result ? "true" : "false";
}

std::string row(const std::vector<std::string>& cells)
{
    std::string line = "|";
    for (const std::string& cell : cells) {
        line += " " + cell + " |";
    }
    return line;
}

std::string beforeAfter(const json& record, const std::string& before, const std::string& after)
{
    return number(record.at(before).get<double>()) + " → " +
           number(record.at(after).get<double>());
}

typedef std::vector<std::string> Lines;

Lines statisticsTable(const CRecords& statistics)
{
    Lines lines = {"## Statistics: the model's count against testing all pairs", "",
                   "| model | connections | crossings | total length | getStatistics ms | "
                   "all pairs ms | all pairs / getStatistics |",
                   "|---|---:|---:|---:|---:|---:|---:|"};
    for (const Model& model : modelsOf(statistics, "statistics")) {
        const json& fast = *statistics.find("statistics/" + modelKey(model));
        const json* every = statistics.find("allPairs/" + modelKey(model));
        std::vector<std::string> cells = {model.first, number(model.second),
                                          number(fast.at("crossings").get<double>()),
                                          number(fast.at("length").get<double>()),
                                          number(milliseconds(fast), 3)};
        if (every) {
            cells.push_back(number(milliseconds(*every), 3));
            cells.push_back(ratio(milliseconds(*every) / milliseconds(fast)));
        } else {
            cells.insert(cells.end(), {"", ""});
        }
        lines.push_back(row(cells));
    }
    return lines;
}

Lines runTable(const CRecords& runs, const CRecords& optimal)
{
    Lines lines = {"## Runs with an allow-all checker", "",
                   "| model | connections | run | result | ms | peak MiB | "
                   "crossings before → after | length before → after | length / optimal | "
                   "crossings optimal | solver ms | time / solver |",
                   "|---|---:|---|---|---:|---:|---:|---:|---:|---:|---:|---:|"};
    for (const Model& model : modelsOf(runs, "run")) {
        const json* best = optimal.find(modelKey(model));
        for (const char* variant : variants) {
            const json* record = runs.find(std::string("run/") + variant + "/" + modelKey(model));
            if (!record) {
                continue;
            }
            std::vector<std::string> cells = {
                model.first, number(model.second), variant, yesNo(record->at("result")),
                number(milliseconds(*record), 1),
                number(record->at("peakBytes").get<double>() / (1024.0 * 1024.0), 2),
                beforeAfter(*record, "crossingsBefore", "crossingsAfter"),
                beforeAfter(*record, "lengthBefore", "lengthAfter")};
            if (best) {
                const double solverMilliseconds = 1000 * best->at("solverSeconds").get<double>();
                cells.push_back(ratio(record->at("lengthAfter").get<double>() /
                                      best->at("optimalLength").get<double>()));
                cells.push_back(number(best->at("optimalCrossings").get<double>()));
                cells.push_back(number(solverMilliseconds, 1));
                cells.push_back(ratio(milliseconds(*record) / solverMilliseconds));
            } else {
                cells.insert(cells.end(), {"", "", "", ""});
            }
            lines.push_back(row(cells));
        }
    }
    return lines;
}

// Time ratios between sizes ten times apart; above 100 the run grows faster than n².
Lines growthTable(const CRecords& runs)
{
    Lines lines = {"## Growth of the run time", "",
                   "| family | run | 100 → 1,000 | 1,000 → 10,000 | faster than n² |",
                   "|---|---|---:|---:|---|"};
    std::vector<std::string> families;
    for (const Model& model : modelsOf(runs, "run")) {
        appendOnce(families, model.first);
    }
    for (const std::string& family : families) {
        for (const char* variant : variants) {
            std::vector<std::string> cells = {family, variant};
            bool faster = false;
            const std::pair<long, long> steps[] = {{100, 1000}, {1000, 10000}};
            for (const std::pair<long, long>& step : steps) {
                const std::string prefix = std::string("run/") + variant + "/" + family + "/";
                const json* small = runs.find(prefix + std::to_string(step.first));
                const json* big = runs.find(prefix + std::to_string(step.second));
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
            lines.push_back(row(cells));
        }
    }
    return lines;
}

Lines optimalTable(const CRecords& optimal)
{
    Lines lines = {"## The optimal assignment (shortest augmenting path)", "",
                   "| model | connections | length before | optimal length | crossings before | "
                   "optimal crossings | solver ms |",
                   "|---|---:|---:|---:|---:|---:|---:|"};
    for (const std::string& name : optimal.names()) {
        const json& record = *optimal.find(name);
        lines.push_back(row({record.at("family").get<std::string>(),
                             number(record.at("connections").get<double>()),
                             number(record.at("lengthBefore").get<double>()),
                             number(record.at("optimalLength").get<double>()),
                             number(record.at("crossingsBefore").get<double>()),
                             number(record.at("optimalCrossings").get<double>()),
                             number(1000 * record.at("solverSeconds").get<double>(), 1)}));
    }
    return lines;
}

// Each model against the same model with its coordinates multiplied: the final lengths in the
// model's own unit and their ratio, and the crossings of both runs.
Lines scaleTable(const std::vector<json>& scales)
{
    Lines lines = {
        "## Scale: the same model with every coordinate multiplied (an FPGA run of each)", "",
        "| model | connections | factor | result, scaled | crossings before → after | "
        "scaled: crossings before → after | length after | scaled: length after / factor | "
        "ratio |",
        "|---|---:|---:|---|---:|---:|---:|---:|---:|"};
    for (const json& record : scales) {
        const json& plain = record.at("plain");
        const json& scaled = record.at("scaled");
        const double factor = record.at("factor").get<double>();
        const double plainLength = plain.at("lengthAfter").get<double>();
        const double scaledLength = scaled.at("lengthAfter").get<double>();
        lines.push_back(row({record.at("family").get<std::string>(),
                             number(record.at("connections").get<double>()), number(factor),
                             yesNo(plain.at("result")) + " / " + yesNo(scaled.at("result")),
                             beforeAfter(plain, "crossingsBefore", "crossingsAfter"),
                             beforeAfter(scaled, "crossingsBefore", "crossingsAfter"),
                             number(plainLength), number(scaledLength / factor, 1),
                             formatted("%.4f", scaledLength / (factor * plainLength))}));
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::cerr
            << "usage: results-table STATISTICS.json RUN.json OPTIMAL.jsonl [SCALE.jsonl]\n";
        return 2;
    }
    const CRecords statistics = loadBenchmarks(argv[1]);
    const CRecords runs = loadBenchmarks(argv[2]);
    const CRecords optimal = loadOptimal(argv[3]);
    const std::vector<json> scales = argc == 5 ? loadLines(argv[4]) : std::vector<json>();
    std::vector<Lines> sections;
    if (!statistics.empty()) {
        sections.push_back(statisticsTable(statistics));
    }
    if (!runs.empty()) {
        sections.push_back(runTable(runs, optimal));
        sections.push_back(growthTable(runs));
    }
    if (!optimal.empty()) {
        sections.push_back(optimalTable(optimal));
    }
    if (!scales.empty()) {
        sections.push_back(scaleTable(scales));
    }
    for (std::size_t section = 0; section < sections.size(); ++section) {
        std::cout << (section == 0 ? "" : "\n");
        for (const std::string& line : sections[section]) {
            std::cout << line << '\n';
        }
    }
    return std::cout ? 0 : 1;
}
