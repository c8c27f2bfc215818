#!/usr/bin/env python3
"""Writes the standard 24-hour rain tables (Type I, IA, II and III) every 0.1 hour.

The published tables give the cumulative fraction of the 24-hour depth at the hours below.
The 0.1-hour ordinates come from a monotone piecewise-cubic curve through every published
point. A published point that falls between two 0.1-hour ordinates (9.75 and 11.75 hours)
must be met by straight-line interpolation between those two ordinates, as the model reads
the table; there the two ordinates are put on the curve's tangent at the published point,
so that their mean is the published fraction.

Run from the top of the repository:  python3 tools/rain_tables.py
"""
import os

HOURS = [0, 2, 4, 6, 7, 8, 8.5, 9, 9.5, 9.75, 10, 10.5, 11, 11.5, 11.75,
         12, 12.5, 13, 13.5, 14, 16, 20, 24]

# Cumulative fraction of the 24-hour depth at HOURS, as published.
PUBLISHED = {
    "Type I": [0, .035, .076, .125, .156, .194, .219, .254, .303, .362, .515, .583, .624,
               .654, .669, .682, .706, .727, .748, .767, .830, .926, 1],
    "Type IA": [0, .050, .116, .206, .268, .425, .480, .520, .550, .564, .577, .601, .624,
                .645, .655, .664, .683, .701, .719, .736, .800, .906, 1],
    "Type II": [0, .022, .048, .080, .098, .120, .133, .147, .163, .172, .181, .204, .235,
                .283, .357, .663, .735, .772, .799, .820, .880, .952, 1],
    "Type III": [0, .020, .043, .072, .089, .115, .130, .148, .167, .178, .189, .216, .250,
                 .298, .339, .500, .702, .751, .785, .811, .886, .957, 1],
}

FILES = {"Type I": "TypeI.tbl", "Type IA": "TypeIA.tbl", "Type II": "TypeII.tbl", "Type III": "TypeIII.tbl"}

STEP = 0.1
COUNT = 241  # 0 to 24 hours

OUT = os.path.join("data", "shared", "Ostrel", "Shared Engineering Data", "Sylvanor", "RainfallDistributions")


def slopes(x, y):
    """Fritsch-Carlson slopes of a monotone piecewise-cubic curve through the points."""
    n = len(x)
    h = [x[i + 1] - x[i] for i in range(n - 1)]
    d = [(y[i + 1] - y[i]) / h[i] for i in range(n - 1)]
    m = [0.0] * n
    for i in range(1, n - 1):
        if d[i - 1] * d[i] <= 0:
            continue
        w1 = 2 * h[i] + h[i - 1]
        w2 = h[i] + 2 * h[i - 1]
        m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])

    def end(h0, h1, d0, d1):
        v = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1)
        if v * d0 <= 0:
            return 0.0
        if d0 * d1 <= 0 and abs(v) > abs(3 * d0):
            return 3 * d0
        return v

    m[0] = end(h[0], h[1], d[0], d[1])
    m[-1] = end(h[-1], h[-2], d[-1], d[-2])
    return m


def curve(x, y, m, t):
    i = 0
    while i < len(x) - 2 and t > x[i + 1] + 1e-9:
        i += 1
    h = x[i + 1] - x[i]
    s = (t - x[i]) / h
    return ((2 * s**3 - 3 * s**2 + 1) * y[i] + (s**3 - 2 * s**2 + s) * h * m[i]
            + (-2 * s**3 + 3 * s**2) * y[i + 1] + (s**3 - s**2) * h * m[i + 1])


def ordinates(name):
    y = PUBLISHED[name]
    m = slopes(HOURS, y)
    o = [round(curve(HOURS, y, m, k * STEP), 4) for k in range(COUNT)]
    for k, hour in enumerate(HOURS):
        step = hour / STEP
        if abs(step - round(step)) < 1e-9:
            o[round(step)] = y[k]  # a published point on the 0.1-hour grid
            continue
        below = int(step)
        o[below] = round(y[k] - (hour - below * STEP) * m[k], 4)
        o[below + 1] = round(2 * y[k] - o[below], 4)
    for k in range(1, COUNT):
        assert o[k - 1] <= o[k], f"{name}: not monotone at {k * STEP:.1f} h"
    for k, hour in enumerate(HOURS):
        below = int(hour / STEP + 1e-9)
        frac = hour / STEP - below
        at = o[below] if frac < 1e-9 else o[below] + frac * (o[below + 1] - o[below])
        assert abs(at - y[k]) < 5e-5, f"{name}: {at} at {hour} h, published {y[k]}"
    return o


def field(text, width=10):
    return text.ljust(width)


def write(name):
    o = ordinates(name)
    lines = [" " * 10 + field(name) + " " * 10 + field("0.1")]
    for first in range(0, COUNT, 5):
        lines.append(" " * 20 + "".join(field(f"{v:.4f}") for v in o[first:first + 5]))
    with open(os.path.join(OUT, FILES[name]), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


if __name__ == "__main__":
    for table in PUBLISHED:
        write(table)
