#!/usr/bin/python3
"""The optimal assignment of a generated model's connections to the pins of its groups.

usage: optimal.py MODEL.json...

MODEL.json is a model file of the host program (as generate-model writes it). For the groups
of its first run, the connections that leave the group's pins are assigned to those pins
(unused pins included) so that the total of the rounded lengths is least: unpaired pins take
the connections of unpaired pins, pairs those of pairs, member by member. Prints one JSON
object per model on its own line: the model, its connection count, the total length and
crossings before and with the optimal assignment, and the seconds the solver took.
"""

import json
import sys
import time

import numpy
from scipy.optimize import linear_sum_assignment


def rounded_distances(xs, ys, far_x, far_y):
    """The library's rounded distance of each pin (columns) to each far end (rows)."""
    dx = numpy.subtract.outer(far_x, xs).astype(numpy.float64)
    dy = numpy.subtract.outer(far_y, ys).astype(numpy.float64)
    return numpy.floor((numpy.sqrt(dx * dx + dy * dy) + 0.5) - 0.000001)


def total_length(ends):
    dx = (ends[:, 0] - ends[:, 2]).astype(numpy.float64)
    dy = (ends[:, 1] - ends[:, 3]).astype(numpy.float64)
    return float(numpy.floor((numpy.sqrt(dx * dx + dy * dy) + 0.5) - 0.000001).sum())


def non_negative_area(ax, ay, bx, by, cx, cy):
    return ax * (by - cy) + bx * (cy - ay) + cx * (ay - by) >= 0


def crossing_count(ends):
    """Pairs of connections that cross by the library's test: overlapping boxes, then each
    connection's ends on different sides of the other's line, a point on a line counting as
    the non-negative side."""
    if len(ends) and numpy.abs(ends).max() > 2**30:
        # The side test's products and their sum can pass 64 bits: Python's exact integers.
        ends = ends.astype(object)
    x1, y1, x2, y2 = (ends[:, k] for k in range(4))
    left, right = numpy.minimum(x1, x2), numpy.maximum(x1, x2)
    low, high = numpy.minimum(y1, y2), numpy.maximum(y1, y2)
    count = 0
    for i in range(len(ends) - 1):
        j = slice(i + 1, None)
        boxes = ((numpy.maximum(left[i], left[j]) <= numpy.minimum(right[i], right[j])) &
                 (numpy.maximum(low[i], low[j]) <= numpy.minimum(high[i], high[j])))
        first_sides = (non_negative_area(x1[j], y1[j], x2[j], y2[j], x1[i], y1[i]) !=
                       non_negative_area(x1[j], y1[j], x2[j], y2[j], x2[i], y2[i]))
        second_sides = (non_negative_area(x1[i], y1[i], x2[i], y2[i], x1[j], y1[j]) !=
                        non_negative_area(x1[i], y1[i], x2[i], y2[i], x2[j], y2[j]))
        count += int(numpy.count_nonzero(boxes & first_sides & second_sides))
    return count


class Model:
    def __init__(self, document):
        self.name = document.get("model", "")
        self.locations = {}
        self.pairs = {}
        for component in document.get("components", []):
            for point in component.get("points", []):
                self.locations[(component["name"], point["name"])] = (point["x"], point["y"])
            self.pairs[component["name"]] = [(pair["first"], pair["second"])
                                             for pair in component.get("pairs", [])]
        self.connections = [[tuple(first), tuple(second)]
                            for first, second in document.get("connections", [])]
        runs = document.get("runs", [])
        self.requests = runs[0].get("requests", {}) if runs else {}

    def ends(self):
        return numpy.array([self.locations[first] + self.locations[second]
                            for first, second in self.connections], dtype=numpy.int64)

    def units(self, component, names, is_diff_only):
        """The group's unpaired pins and its pairs, each as a tuple of member names."""
        paired = {}
        for pair in self.pairs.get(component, []):
            paired[pair[0]] = pair
            paired[pair[1]] = pair
        singles, pairs = [], []
        for name in sorted(names):
            if (component, name) not in self.locations:
                continue
            pair = paired.get(name)
            if pair is None:
                singles.append((name,))
            elif (is_diff_only or (pair[0] in names and pair[1] in names)) and pair not in pairs:
                pairs.append(pair)
        return singles, pairs

    def assign(self, component, units):
        """Moves the connections of the units onto the units that make them shortest."""
        if not units:
            return
        width = len(units[0])
        leaving = {}
        for index, (first, _) in enumerate(self.connections):
            if first[0] == component:
                leaving.setdefault(first[1], []).append(index)
        loads = [unit for unit in units if any(member in leaving for member in unit)]
        if not loads:
            return
        cost = numpy.zeros((len(loads), len(units)))
        for member in range(width):
            xs = numpy.array([self.locations[(component, unit[member])][0] for unit in units])
            ys = numpy.array([self.locations[(component, unit[member])][1] for unit in units])
            rows, far_x, far_y = [], [], []
            for row, load in enumerate(loads):
                for index in leaving.get(load[member], []):
                    far = self.locations[self.connections[index][1]]
                    rows.append(row)
                    far_x.append(far[0])
                    far_y.append(far[1])
            if rows:
                numpy.add.at(cost, numpy.array(rows),
                             rounded_distances(xs, ys, numpy.array(far_x), numpy.array(far_y)))
        rows, columns = linear_sum_assignment(cost)
        moves = []
        for row, column in zip(rows, columns):
            for member in range(width):
                for index in leaving.get(loads[row][member], []):
                    moves.append((index, (component, units[column][member])))
        for index, pin in moves:
            self.connections[index][0] = pin

    def solve(self):
        for component in sorted(self.requests):
            for spec in self.requests[component]:
                singles, pairs = self.units(component, set(spec.get("points", [])),
                                            spec.get("isDiffOnly", False))
                self.assign(component, singles)
                self.assign(component, pairs)


def main(paths):
    for path in paths:
        with open(path) as source:
            model = Model(json.load(source))
        before = model.ends()
        started = time.perf_counter()
        model.solve()
        seconds = time.perf_counter() - started
        after = model.ends()
        print(json.dumps({
            "model": model.name,
            "connections": len(model.connections),
            "lengthBefore": total_length(before),
            "crossingsBefore": crossing_count(before),
            "optimalLength": total_length(after),
            "optimalCrossings": crossing_count(after),
            "solverSeconds": seconds,
        }), flush=True)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
