#!/usr/bin/python3
"""Writes the markdown tables of a benchmark run.

usage: table.py STATISTICS.json RUN.json OPTIMAL.jsonl [SCALE.jsonl]

STATISTICS.json and RUN.json are the JSON outputs of statistics_bench and run_bench,
OPTIMAL.jsonl the lines of optimal.py, SCALE.jsonl those of scale-figure; any of them may be
missing or empty.
"""

import json
import os
import sys

VARIANTS = ["fpga", "fpga+unused", "kxb", "kxb+unused"]


def load_benchmarks(path):
    """name without its "/real_time" suffix => the benchmark's record."""
    if not os.path.exists(path) or os.path.getsize(path) == 0:
        return {}
    with open(path) as source:
        records = json.load(source).get("benchmarks", [])
    return {record["name"].replace("/real_time", ""): record for record in records}


def load_lines(path):
    """The JSON object of each line of the file; none when it is missing."""
    if not os.path.exists(path):
        return []
    with open(path) as source:
        return [json.loads(line) for line in source if line.strip()]


def load_optimal(path):
    """(family, connections) => the line of optimal.py."""
    optimal = {}
    for record in load_lines(path):
        family, connections, _ = record["model"].rsplit("-", 2)
        optimal[(family, int(connections))] = record
    return optimal


def milliseconds(record):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[record.get("time_unit", "ns")]
    return record["real_time"] * scale


def models_of(benchmarks, prefix):
    """(family, connections) of the benchmarks named prefix/family/connections, in order."""
    models = []
    for name in benchmarks:
        parts = name.split("/")
        if parts[0] == prefix:
            model = (parts[-2], int(parts[-1]))
            if model not in models:
                models.append(model)
    return models


def number(value, digits=0):
    return f"{value:,.{digits}f}"


def ratio(value):
    return f"{value:.3g}"


def statistics_table(statistics):
    lines = ["## Statistics: the model's count against testing all pairs", "",
             "| model | connections | crossings | total length | getStatistics ms | all pairs ms | all pairs / getStatistics |",
             "|---|---:|---:|---:|---:|---:|---:|"]
    for family, connections in models_of(statistics, "statistics"):
        fast = statistics[f"statistics/{family}/{connections}"]
        every = statistics.get(f"allPairs/{family}/{connections}")
        row = [family, number(connections), number(fast["crossings"]), number(fast["length"]),
               number(milliseconds(fast), 3)]
        if every:
            row += [number(milliseconds(every), 3), ratio(milliseconds(every) / milliseconds(fast))]
        else:
            row += ["", ""]
        lines.append("| " + " | ".join(row) + " |")
    return lines


def run_table(runs, optimal):
    lines = ["## Runs with an allow-all checker", "",
             "| model | connections | run | result | ms | peak MiB | crossings before → after | length before → after | length / optimal | crossings optimal | time / solver |",
             "|---|---:|---|---|---:|---:|---:|---:|---:|---:|---:|"]
    for family, connections in models_of(runs, "run"):
        best = optimal.get((family, connections))
        for variant in VARIANTS:
            record = runs.get(f"run/{variant}/{family}/{connections}")
            if not record:
                continue
            row = [family, number(connections), variant,
                   "true" if record["result"] else "false",
                   number(milliseconds(record), 1), number(record["peakBytes"] / 2**20, 2),
                   f"{number(record['crossingsBefore'])} → {number(record['crossingsAfter'])}",
                   f"{number(record['lengthBefore'])} → {number(record['lengthAfter'])}"]
            if best:
                row += [ratio(record["lengthAfter"] / best["optimalLength"]),
                        number(best["optimalCrossings"]),
                        ratio(milliseconds(record) / (1000 * best["solverSeconds"]))]
            else:
                row += ["", "", ""]
            lines.append("| " + " | ".join(row) + " |")
    return lines


def growth_table(runs):
    """Time ratios between sizes ten times apart; above 100 the run grows faster than n²."""
    lines = ["## Growth of the run time", "",
             "| family | run | 100 → 1,000 | 1,000 → 10,000 | faster than n² |",
             "|---|---|---:|---:|---|"]
    families = []
    for family, _ in models_of(runs, "run"):
        if family not in families:
            families.append(family)
    for family in families:
        for variant in VARIANTS:
            times = {}
            for connections in (100, 1000, 10000):
                record = runs.get(f"run/{variant}/{family}/{connections}")
                if record:
                    times[connections] = milliseconds(record)
            steps = [times[big] / times[small] for small, big in ((100, 1000), (1000, 10000))
                     if small in times and big in times]
            if not steps:
                continue
            cells = [ratio(step) for step in steps] + [""] * (2 - len(steps))
            lines.append(f"| {family} | {variant} | {cells[0]} | {cells[1]} | "
                         f"{'yes' if any(step > 100 for step in steps) else ''} |")
    return lines


def optimal_table(optimal):
    lines = ["## The optimal assignment (scipy linear_sum_assignment)", "",
             "| model | connections | length before | optimal length | crossings before | optimal crossings | solver ms |",
             "|---|---:|---:|---:|---:|---:|---:|"]
    for (family, connections), record in optimal.items():
        lines.append(f"| {family} | {number(connections)} | {number(record['lengthBefore'])} | "
                     f"{number(record['optimalLength'])} | {number(record['crossingsBefore'])} | "
                     f"{number(record['optimalCrossings'])} | {number(1000 * record['solverSeconds'], 1)} |")
    return lines


def scale_table(scales):
    """Each model against the same model with its coordinates multiplied: the final lengths
    in the model's own unit and their ratio, and the crossings of both runs."""
    lines = ["## Scale: the same model with every coordinate multiplied (an FPGA run of each)", "",
             "| model | connections | factor | result, scaled | crossings before → after | scaled: crossings before → after | length after | scaled: length after / factor | ratio |",
             "|---|---:|---:|---|---:|---:|---:|---:|---:|"]
    for record in scales:
        plain, scaled, factor = record["plain"], record["scaled"], record["factor"]
        result = "true" if plain["result"] else "false"
        result += " / " + ("true" if scaled["result"] else "false")
        row = [record["family"], number(record["connections"]), number(factor), result,
               f"{number(plain['crossingsBefore'])} → {number(plain['crossingsAfter'])}",
               f"{number(scaled['crossingsBefore'])} → {number(scaled['crossingsAfter'])}",
               number(plain["lengthAfter"]), number(scaled["lengthAfter"] / factor, 1),
               f"{scaled['lengthAfter'] / (factor * plain['lengthAfter']):.4f}"]
        lines.append("| " + " | ".join(row) + " |")
    return lines


def main(statistics_path, run_path, optimal_path, scale_path=""):
    statistics = load_benchmarks(statistics_path)
    runs = load_benchmarks(run_path)
    optimal = load_optimal(optimal_path)
    scales = load_lines(scale_path)
    sections = []
    if statistics:
        sections.append(statistics_table(statistics))
    if runs:
        sections.append(run_table(runs, optimal))
        sections.append(growth_table(runs))
    if optimal:
        sections.append(optimal_table(optimal))
    if scales:
        sections.append(scale_table(scales))
    print("\n\n".join("\n".join(section) for section in sections))


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    main(*sys.argv[1:])
