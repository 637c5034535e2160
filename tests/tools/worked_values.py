#!/usr/bin/env python3
"""Independent worked values for the retirement, capital, 401(k) and growth grids.

Follows the stated arithmetic with Python's own numbers: currency as an integer
of ten-thousandths, conversions half to even, single precision through struct,
and mask texts from the decimal text of the value rounded half away from zero.
Prints the grid rows the program prints (tab-separated, then MESSAGE lines), so
that a test can compare them whole.

usage: worked_values.py retire|capital|401k|growth [name=value ...]
       worked_values.py --batch < cases   (one case's arguments a line; each
                                           case's output followed by "@@")
"""
import math
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP

SCALE = 10000
CS = "$"


# --- value types -------------------------------------------------------------
class WrongEntry(Exception):
    pass


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def to_cur(x):
    """double -> scaled currency: times 10000 in double, then half to even."""
    if not math.isfinite(x):
        raise WrongEntry()
    v = round(x * SCALE)
    if abs(v) >= 2**63:
        raise WrongEntry()
    return v


def cur_d(c):
    return c / SCALE


def div_half_even(p, d=SCALE):
    q, r = divmod(p, d)
    if 2 * r > d or (2 * r == d and q % 2 == 1):
        q += 1
    return q


def mul_cc(a, b):
    return div_half_even(a * b)


def to_int16(c):
    """scaled currency -> whole number, half to even."""
    return div_half_even(c)


def divide(a, b):
    if b == 0:
        raise WrongEntry()
    return a / b


# --- masks ---------------------------------------------------------------------
def decimal_of(value):
    if isinstance(value, Cur):
        return Decimal(value.scaled) / SCALE
    if value is None:
        return Decimal(0)
    if isinstance(value, int):
        return Decimal(value)
    return Decimal("%.15g" % value)


class Cur:
    def __init__(self, scaled):
        self.scaled = scaled


def fmt(value, decimals=2, zero="#", percent=False):
    d = decimal_of(value)
    if percent:
        d *= 100
    q = abs(d).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    whole, _, frac = ("%f" % q if decimals else str(q)).partition(".")
    whole = int(whole)
    text = "{:,}".format(whole) if whole or zero == "0" else ""
    if decimals:
        text += "." + frac[:decimals]
    if d < 0 and q != 0:
        text = "-" + text
    return text + ("%" if percent else "")


def money(v):
    return fmt(v)


def total(v):
    return CS + fmt(v, zero="0")


def plain(n):
    return str(n)


# --- retirement ------------------------------------------------------------------
def cut_double(x):
    # the hundredfold as it prints, 15 significant digits
    return (math.floor(float("%.15g" % (100 * x))) + 0.05) / 100


def cut_currency(c):
    cents = (c * 100) // SCALE  # exact, rounded down
    return cur_d(cents * SCALE + to_cur(0.05)) / 100


def retire(iv, fixed):
    g = single(cur_d(iv[2]) / 100)
    w = cur_d(iv[3]) / 100
    rows = []
    tg = None
    tw = None

    def add(t, kind, v):  # numeric cells: empty + currency -> currency, empty + double -> double
        if t is None:
            return (kind, v)
        if t[0] == "cur" or kind == "cur":
            a = t[1] if t[0] == "cur" else to_cur(t[1])
            b = v if kind == "cur" else to_cur(v)
            return ("cur", a + b)
        return ("dbl", t[1] + v)

    def cell(t):
        return None if t is None else (Cur(t[1]) if t[0] == "cur" else t[1])

    V = iv[1]
    if not fixed:
        N = to_int16(iv[4])
        if N >= 51:
            return None, [("Retirement Income Calculation", "Wrong entry, 50 Years limit.")]
        for k in range(1, N + 1):
            W = to_cur(cut_double(cur_d(V) * w))
            if W > V:
                return None, [("Retirement Income Calculation",
                               "Cannot withdraw Annually more than you have in Savings.")]
            E = cut_currency(V + to_cur(cur_d(V) * (g - w)))
            G = mul_cc(V, to_cur(g))
            rows.append((k, Cur(G), Cur(W), E))
            tg = add(tg, "cur", G)
            tw = add(tw, "cur", W)
            V = to_cur(E)
        n = N
    else:
        M = 100 * w
        A = 12 * M
        m = single(math.pow(single(1 + g), single(1 / 12)) - 1)
        mc = to_cur(m)
        if A > cur_d(V):
            return None, [("Retirement Income Calculation",
                           "Cannot withdraw Annually more than you have in Savings.")]
        k = 1
        state = {"V": V, "tg": None}

        def month():
            I = mul_cc(state["V"], mc)
            D = state["V"] + I - to_cur(M)
            state["V"] = D
            state["tg"] = add(state["tg"], "cur", I)
            return I, D

        while True:
            yg = 0
            for _ in range(12):
                I, D = month()
                yg += I
            rows.append((k, Cur(yg), A, Cur(D)))
            tw = add(tw, "dbl", A)
            k += 1
            if k == 51 or not (cur_d(D) > A):
                break
        if k <= 50:
            remaining = D
            yg = 0
            months = math.floor(divide(cur_d(D), M)) if M != 0 else divide(1, 0)
            for _ in range(months):
                I, D = month()
                yg += I
            rows.append((k, Cur(yg), Cur(remaining + yg), Cur(0)))
            tw = add(tw, "cur", remaining + yg)
            k += 1
        n = k - 1
        tg = state["tg"]
    grid = [[plain(r[0]), money(r[1]), money(r[2]), money(r[3])] for r in rows]
    last = rows[-1][3] if rows else None
    grid += [["", "", "", ""], ["Total:", total(cell(tg)), total(cell(tw)), total(last)]]
    return grid, []


# --- capital required ---------------------------------------------------------------
def capital(iv):
    if iv[3] > 100 * SCALE:
        return None, [("Amount of Annual Investment Required", "Wrong entry, 100 Years limit.")]
    C = cur_d(iv[1])
    r = cur_d(iv[2]) / 100
    N = to_int16(iv[3])
    P = C / (divide(math.pow(1 + r, N) - 1, r) * (1 + r)) if N != 0 else divide(1, 0)
    I = P * r
    shown = P * r
    V = ti = tp = 0.0
    grid = []
    for i in range(1, N + 1):
        V = V + P + I
        tp += P
        ti += I
        grid.append([plain(i), money(P), money(shown), money(V)])
        I = (V + P) * r
        shown = math.floor(100 * (V + P) * r + 0.5) / 100
    grid += [["", "", "", ""], ["Total:", total(tp), total(ti), total(V)]]
    return grid, []


# --- 401(k) --------------------------------------------------------------------------
def plan401k(iv):
    B, S1 = iv[1], iv[2]
    c = cur_d(iv[3]) / 100 + cur_d(iv[4]) / 100
    q = cur_d(iv[5]) / 100
    r = to_cur(single(cur_d(iv[6]) / 100))
    f = cur_d(iv[7]) / 100
    n = to_int16(iv[8])
    K = cur_d(S1) * c
    if n >= 51:
        return None, [("401(k) Investment Growth Calculations", "Wrong entry, 50 Years limit.")]
    G = mul_cc(B + to_cur(K), r)
    V = B + G + to_cur(K)
    V = V - to_cur(cur_d(V) * f)
    grid = []
    if B > 1 * SCALE:
        grid.append(["", "", "", "", money(Cur(B))])
    grid.append(["1", money(Cur(S1)), money(K), money(Cur(G)), money(Cur(V))])
    paid = B + to_cur(K)
    s = to_cur(K)
    S = S1
    for k in range(2, n + 1):
        S = S + to_cur(cur_d(S) * q)
        s = s + to_cur(cur_d(s) * q)
        G = mul_cc(V + s, r)
        V = V + s + G
        V = V - to_cur(cur_d(V) * f)
        paid += s
        grid.append([plain(k), money(Cur(S)), money(Cur(s)), money(Cur(G)), money(Cur(V))])
    grid += [[""] * 5, ["Total:", "", total(Cur(paid)), total(Cur(V - paid)), total(Cur(V))]]
    return grid, []


# --- compound growth ------------------------------------------------------------------
def growth(entries):
    grid, messages, count = [], [], 0
    C, V, T, name = 10000 * SCALE, 20000 * SCALE, 5 * SCALE, "XYZ mutual fund."
    for e in entries:
        C, V, T, name = e.get("cost", C), e.get("value", V), e.get("years", T), e.get("name", name)
        if C == 0 or V == 0 or T == 0:
            messages.append(("Help", "All three boxes must contain figures"))
            continue
        if count >= 22:
            messages.append(("Help", "Limit of 22 entries"))
            continue
        rate = math.exp(math.log(cur_d(V) / cur_d(C)) * (1 / cur_d(T))) - 1
        gain = cur_d(V - C) / cur_d(C)
        count += 1
        grid.append([name, str(Decimal(T) / SCALE).rstrip("0").rstrip(".") if T % SCALE else str(T // SCALE),
                     CS + money(Cur(C)), CS + money(Cur(V)), fmt(rate, 3, percent=True),
                     fmt(gain, 2, percent=True)])
    return grid, messages


# --- command line ------------------------------------------------------------------------
def read_field(text):
    """The leading number of a text, as a field stores it."""
    i, s = 0, text
    num = ""
    seen_point = False
    for ch in s:
        if ch.isdigit():
            num += ch
        elif ch == "." and not seen_point:
            num += ch
            seen_point = True
        else:
            break
    if num in ("", "."):
        return 0
    return to_cur(float(num))


def main(argv):
    kind, args = argv[0], argv[1:]
    fixed = False
    if args[:2] == ["--mode", "fixed"]:
        fixed, args = True, args[2:]
    names = {
        "retire": {"capital": 1, "rate": 2, "withdraw": 3, "years": 4},
        "capital": {"capital": 1, "rate": 2, "years": 3},
        "401k": {"balance": 1, "salary": 2, "employee": 3, "company": 4, "raise": 5, "return": 6,
                 "inflation": 7, "years": 8},
    }
    defaults = {
        "retire": [0, 100000 if fixed else 500000, 10, 1000 if fixed else 8, 20],
        "capital": [0, 100000, 20, 25],
        "401k": [0, 10000, 50000, 5, 4, 4, 10, 0, 25],
    }
    try:
        if kind == "growth":
            entries = []
            for a in args:
                if a == "--entry":
                    entries.append({})
                    continue
                k, v = a.split("=", 1)
                entries[-1][k] = v if k == "name" else read_field(v)
            grid, messages = growth(entries)
        else:
            iv = [d * SCALE for d in defaults[kind]]
            for a in args:
                k, v = a.split("=", 1)
                iv[names[kind][k]] = read_field(v)
            if kind == "retire":
                grid, messages = retire(iv, fixed)
            elif kind == "capital":
                grid, messages = capital(iv)
            else:
                grid, messages = plan401k(iv)
    except WrongEntry:
        grid, messages = None, [("Help", "Wrong entry, try again")]
    for row in grid or []:
        print("\t".join(row))
    for title, text in messages:
        print("MESSAGE %s: %s" % (title, text))


if __name__ == "__main__":
    if sys.argv[1:] == ["--batch"]:
        for line in sys.stdin:
            if line.strip():
                main(line.split())
                print("@@")
    else:
        main(sys.argv[1:])
