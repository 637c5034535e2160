#!/usr/bin/env python3
"""Works out the planner's figures independently, following the stated
arithmetic: currency as integer ten-thousandths, conversions to currency
rounding half to even after multiplying by 10000 in double precision, the
growth rate held as a single (emulated with struct), products with the rate
rounded to four decimals, f * W and g * A in double precision."""
import struct
from fractions import Fraction

SCALE = 10000
MAX = 2**63 - 1


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def cur(x):  # double -> scaled currency
    v = round(x * 10000.0)  # Python rounds half to even
    if not -2**63 <= v <= MAX:
        raise OverflowError
    return v


def check(v):
    if not -2**63 <= v <= MAX:
        raise OverflowError
    return v


def mul(a, b):  # currency * currency, rounded half to even on the exact product
    q = Fraction(a * b, SCALE)
    return check(round(q))


def dbl(a):
    return a / SCALE


def text(v):
    s = f"{abs(v) // SCALE:,}.{abs(v) % SCALE:04d}"
    return ('-' if v < 0 else '') + s


def plan(L, A, rate, years, inflation, increase):
    L, A = cur(L), cur(A)
    r = single(dbl(cur(rate)) / 100.0)
    f = dbl(cur(inflation)) / 100.0
    g = dbl(cur(increase)) / 100.0
    rows = []
    rc = cur(r)
    i1 = mul(L + A, rc)
    w = L + (A + i1)
    v = check(w - cur(f * dbl(w)))
    s = L + A
    rows.append((1, L + A, i1, v))
    a = A
    for y in range(2, years + 1):
        a = check(a + cur(g * dbl(a)))
        b = check(v + a)
        i = mul(b, rc)
        w = check(b + i)
        v = check(w - cur(f * dbl(w)))
        s = check(s + a)
        rows.append((y, a, i, v))
    return rows, (max(years + 1, 2) - 1, s, v - s, v)


def show(name, rows, totals, pick):
    print(name)
    for y in pick:
        row = rows[y - 1]
        print(f"  year {row[0]}: invested {text(row[1])} interest {text(row[2])} value {text(row[3])}")
    print(f"  totals: years {totals[0]} invested {text(totals[1])} interest {text(totals[2])} value {text(totals[3])}")


for name, args in [
    ("example 1", (0, 1000, 20, 25, 0, 0)),
    ("example 2", (1000, 0, 20, 25, 0, 0)),
    ("example 3", (0, 1000, 20, 25, 0, 5)),
    ("example 4", (30000, 0, 0, 25, 5, 0)),
    ("example 5", (30000, 0, 0, 25, -5, 0)),
    ("rate 17.5, increase 3, inflation 4, 30 years", (10000, 1500, 17.5, 30, 4, 3)),
    ("term 0", (10000, 1000, 20, 0, 0, 0)),
]:
    rows, totals = plan(*args)
    show(name, rows, totals, sorted({1, min(2, len(rows)), len(rows)}))

# Overflow: 50 years at 99% on huge amounts.
try:
    plan(900000000000, 900000000000, 99, 50, 0, 0)
    print("no overflow")
except OverflowError:
    print("overflow as expected")
# The year that overflows, and the rows written before it.
L, A = 900000000000, 900000000000
for years in range(1, 51):
    try:
        plan(L, A, 99, years, 0, 0)
    except OverflowError:
        print("first overflowing year:", years)
        rows, _ = plan(L, A, 99, years - 1, 0, 0)
        print("  last good row:", rows[-1][0], text(rows[-1][3]))
        break


def year_end(P, R, n):
    P = cur(P)
    R = cur(R)
    p = dbl(R) / 100.0 / n
    x = 0.0
    for i in range(1, n + 1):
        x = x + i * (p * dbl(P))
    s = n * P + cur(x)
    c = s * 100 + cur(0.5)
    c = (c // SCALE) * SCALE  # integer part, rounding down
    return cur(dbl(c) / 100.0)


for P, R, n in [(100, 12, 12), (250, 8, 4), (100, 10, 12), (333.33, 7.25, 2), (1234.56, 9.99, 12)]:
    print(f"year end {P} at {R}% x{n}: {text(year_end(P, R, n))}")
