#!/usr/bin/env python3
"""Writes large-board.json: an FPGA of four 8 x 8 banks whose pins are wired in a scrambled
order to four connectors, one connector per bank. Run it again to get the same file."""

import json
import sys

ROWS = "ABCDEFGHJKLMNPRT"  # 16 rows, without I, O, Q and S
PITCH = 10
UNUSED_PER_BANK = 4
PAIRS_PER_BANK = 2


class Scrambler:
    """A fixed linear congruential sequence, so that the file is the same everywhere."""

    def __init__(self, seed):
        self.state = seed

    def below(self, bound):
        self.state = (self.state * 1103515245 + 12345) % 2**31
        return self.state % bound

    def shuffle(self, items):
        for index in range(len(items) - 1, 0, -1):
            other = self.below(index + 1)
            items[index], items[other] = items[other], items[index]


def bank_pins(bank):
    """The pin names of one bank in row order: bank 0 is the top left quadrant."""
    row_start = (bank // 2) * 8
    column_start = (bank % 2) * 8
    return [(ROWS[row] + str(column + 1), column * PITCH, row * PITCH)
            for row in range(row_start, row_start + 8)
            for column in range(column_start, column_start + 8)]


def connector(bank, count):
    """A connector of count pins on the side of the bank's quadrant."""
    positions = {
        0: lambda i: (-150, -60 + i * 5),
        1: lambda i: (300, -60 + i * 5),
        2: lambda i: (-60 + i * 5, 300),
        3: lambda i: (-60 + i * 5, -150),
    }[bank]
    points = []
    for index in range(count):
        x, y = positions(index)
        points.append({"name": str(index + 1), "x": x, "y": y})
    return {"name": "J" + str(bank + 1), "points": points}


def packed(words, inner):
    """Words joined by ", " in lines of at most 96 characters."""
    lines, line = [], inner
    for word in words:
        if line != inner and len(line) + len(word) + 2 > 96:
            lines.append(line.rstrip())
            line = inner
        line += word + ", "
    lines.append(line[:-2])
    return "\n".join(lines)


def layout(value, depth):
    """JSON with every value that fits in a short line on one line."""
    flat = json.dumps(value)
    if len(flat) <= 96 or not isinstance(value, (dict, list)):
        return flat
    inner = "  " * (depth + 1)
    if isinstance(value, dict):
        items = ['%s%s: %s' % (inner, json.dumps(key), layout(item, depth + 1))
                 for key, item in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * depth + "}"
    if not any(isinstance(item, (dict, list)) for item in value):
        return "[\n" + packed([json.dumps(item) for item in value], inner) + "\n" + \
            "  " * depth + "]"
    items = [inner + layout(item, depth + 1) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + "  " * depth + "]"


def main():
    scrambler = Scrambler(2027)
    nets, points, pairs, connections, groups = [], [], [], [], []
    partners, locked = {}, []
    connectors = []
    for bank in range(4):
        pins = bank_pins(bank)
        names = [name for name, _, _ in pins]
        unused = set(names[-UNUSED_PER_BANK:])
        paired = names[8:8 + 2 * PAIRS_PER_BANK]
        used = [name for name in names if name not in unused]
        far_pins = list(range(1, len(used) + 1))
        scrambler.shuffle(far_pins)
        for name, x, y in pins:
            point = {"name": name, "x": x, "y": y}
            if name not in unused:
                point["net"] = "B%d_%s" % (bank, name)
                nets.append(point["net"])
            points.append(point)
        for index in range(0, len(paired), 2):
            net = "B%d_DP%d" % (bank, index // 2)
            nets.append(net)
            pairs.append({"first": paired[index], "second": paired[index + 1], "net": net})
        unused_names = sorted(unused)
        for index, name in enumerate(unused_names):
            others = [other for other in unused_names if other != name]
            partners[name] = [[float(rank + 1), other] for rank, other in enumerate(others)]
        locked.append(names[0])
        for name, far in zip(used, far_pins):
            connections.append([["U1", name], ["J" + str(bank + 1), str(far)]])
        groups.append({"points": names})
        connectors.append(connector(bank, len(used)))

    model = {
        "model": "large-board",
        "flavour": "fpga",
        "components": [{
            "name": "U1",
            "nets": nets,
            "points": points,
            "pairs": pairs,
            "checker": {"locked": locked, "keepPairs": True, "refuseHash": 7,
                        "partners": partners},
        }] + connectors,
        "connections": connections,
        "runs": [
            {"requests": {"U1": groups}},
            {"requests": {"U1": groups}, "useUnusedPoints": True},
        ],
    }
    sys.stdout.write(layout(model, 0) + "\n")


if __name__ == "__main__":
    main()
