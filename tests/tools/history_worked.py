#!/usr/bin/env python3
"""Independent worked values for a retirement plan tested against history.

Follows the stated rules with Python floats, straight from the returns file:
year t of a period from Y uses the data of Y + t - 1; r = s*Stocks + b*Bonds +
c*Bills - f; the withdrawal is taken at the start of the year (w * V, or the
yearly amount, raised by the price rise of the years before when it keeps pace
with prices); a withdrawal above the value fails the period with t - 1 years
paid; V = (V - W) * (1 + r); the value in today's money is V divided by the
product of 1 + Inflation over the period's years.

usage: history_worked.py FILE start=Y years=N capital=V [percent=W | yearly=A]
                         [stocks=S bonds=B costs=F] [nominal]     (percentages)
       history_worked.py FILE table ...   every start year, as zephora-cli prints it
"""
import sys
from decimal import Decimal, ROUND_HALF_UP


def read(path):
    rows = []
    head = None
    for line in open(path):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        items = [x.strip() for x in line.split(",")]
        if head is None:
            head = items
            continue
        rows.append({k: float(v) for k, v in zip(head, items)})
    return rows


def period(rows, first, n, capital, s, b, f, percent, yearly, rises):
    c = 1 - s - b
    v = capital
    rise = 1.0
    for t in range(1, n + 1):
        y = rows[first + t - 1]
        if percent is not None:
            w = percent * v
        else:
            w = yearly * (rise if rises else 1.0)
        if w > v:
            return t - 1, 0.0, 0.0
        r = s * y.get("Stocks", 0) + b * y.get("Bonds", 0) + c * y.get("Bills", 0) - f
        v = (v - w) * (1 + r)
        rise *= 1 + y["Inflation"]
    return n, v, v / rise


def two(x):
    """Two decimals from the value's 15-digit decimal text, half away from zero."""
    return str(Decimal("%.15g" % x).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


def median(values):
    v = sorted(values)
    n = len(v)
    return v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2


def main():
    rows = read(sys.argv[1])
    args = dict(a.split("=") for a in sys.argv[2:] if "=" in a)
    flags = [a for a in sys.argv[2:] if "=" not in a]
    n = int(args.get("years", 30))
    capital = float(args["capital"])
    s = float(args.get("stocks", 60)) / 100
    b = float(args.get("bonds", 40)) / 100
    f = float(args.get("costs", 0)) / 100
    percent = float(args["percent"]) / 100 if "percent" in args else None
    yearly = float(args.get("yearly", 0))
    rises = "nominal" not in flags
    firsts = range(len(rows) - n + 1)
    if "table" in flags:
        results = []
        for i in firsts:
            paid, end, today = period(rows, i, n, capital, s, b, f, percent, yearly, rises)
            results.append((int(rows[i]["Year"]), paid, today))
            print("%d\t%d\t%s\t%s" % (int(rows[i]["Year"]), paid, two(end), two(today)))
        ok = sum(1 for r in results if r[1] == n)
        # The worst: fewest years paid, then the lowest value today, then the earliest start.
        worst = min(results, key=lambda r: (r[1], r[2], r[0]))
        print()
        print("periods\t%d" % len(results))
        print("succeeded\t%d" % ok)
        print("success_pct\t%s" % two(100.0 * ok / len(results)))
        print("worst_start\t%d" % worst[0])
        print("worst_years_paid\t%d" % worst[1])
        print("median_end_today\t%s" % two(median([r[2] for r in results])))
        return
    start = int(args["start"])
    i = [int(r["Year"]) for r in rows].index(start)
    paid, end, today = period(rows, i, n, capital, s, b, f, percent, yearly, rises)
    print("%d %.10f %.10f" % (paid, end, today))


main()
