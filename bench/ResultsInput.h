#ifndef BENCH_RESULTSINPUT_H
#define BENCH_RESULTSINPUT_H

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {

// The inputs of results-table: the JSON files of the bench programs read into records that
// know their place, and the fields of the records, each refused by its place when it is not
// what a bench program writes.

// What is wrong with an input file, with its path and the place in it:
// "build/bench/run.json: benchmarks[3]: 'real_time' is not a number of at least 0: "fast"".
class CInputFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void failAt(const std::string& place, const std::string& fault);

// A JSON value of an input file and its place there: "build/bench/optimal.jsonl: line 3".
struct SInputRecord {
    std::string place;
    nlohmann::json value;
};

// The field of the record; a fault when the record is no object or has no such field.
const nlohmann::json& fieldOf(const SInputRecord& record, const std::string& key);

// A number of at least 0, such as a time.
double numberOf(const SInputRecord& record, const std::string& key);

// A whole number from least to 2^63 - 1, such as a count or a length: every length a run
// gives is a sum of whole lengths.
std::uint64_t wholeNumberOf(const SInputRecord& record, const std::string& key,
                            std::uint64_t least = 0);

std::string textOf(const SInputRecord& record, const std::string& key);

// A run's result: true or false, or a counter of 1 or 0 in the benchmarks.
bool resultOf(const SInputRecord& record, const std::string& key);

// The object of the field, as a record of its own: "scale.jsonl: line 2: plain".
SInputRecord memberOf(const SInputRecord& record, const std::string& key);

// The JSON value of the whole file; false when the file is empty, or missing, which is said on
// standard error.
bool loadDocument(const std::string& path, SInputRecord& document);

// The JSON value of each line of the file that is not blank; none when the file is missing,
// which is said on standard error.
std::vector<SInputRecord> loadLines(const std::string& path);

}  // namespace bench
}  // namespace dtwst2

#endif
