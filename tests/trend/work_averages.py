#!/usr/bin/env python3
"""Works out the averages screen's label texts independently of the program,
for the cases of tests/trend/averages_test.cpp. Prints one 'name<TAB>text' line
per label; the texts were copied into the test's tables.

Arithmetic: sums and quotients in double precision (Python floats), earnings
changes rounded to four decimals half to even (the currency conversion), masks
rendered from the number's 15-significant-digit text, rounded half away from zero.

usage: work_averages.py CASE    (CASE: five, eight_up, eight_flat, drop, rise,
                                 three_years, sample)
"""
import decimal
import pathlib
import sys

D = decimal.Decimal


def digits15(x):
    return D(format(x, ".15g")) if isinstance(x, float) else D(x)


def fmt(x, mask):
    """The program's numeric masks, enough of them for this screen."""
    percent = "%" in mask
    value = digits15(x)
    if percent:
        value = value * 100
    places = len(mask.split(".")[1].rstrip("%")) if "." in mask else 0
    q = value.copy_abs().quantize(D(1).scaleb(-places), rounding=decimal.ROUND_HALF_UP)
    whole, _, frac = f"{q:f}".partition(".")
    whole = whole.lstrip("0")
    if "," in mask.split(".")[0] and whole:
        whole = f"{int(whole):,}"
    text = ("-" if value < 0 and q != 0 else "") + whole + ("." + frac if "." in mask else "")
    return text + ("%" if percent else "")


def currency(x):
    """The conversion to the currency type: x * 10000 in double precision, rounded half to even."""
    return float(D(x * 10000).quantize(D(1), rounding=decimal.ROUND_HALF_EVEN) / 10000)


def labels(values, years, earnings, factor, title="T", symbol="$"):
    n = len(values)
    out = {"Label2": title}
    last = values[0]
    high = low = last
    s = 0.0
    sums = {}
    for r, v in enumerate(values, start=1):
        s += v
        high = max(high, v)
        low = min(low, v)
        if r in (2, 4, 6, 8, 26, 52, 104):
            sums[r] = s
        if r == n:
            s_all = s
    spans = [("Label11", 2), ("Label12", 4), ("Label13", 6), ("Label14", 8), ("Label15", 26),
             ("Label35", 52), ("Label29", 104)]
    avg = {k: sums.get(k, 0.0) / k for _, k in spans}
    for name, k in spans:
        out[name] = fmt(avg[k], "####,,###.00") + " "
    out["Label53"] = fmt(s_all / n, "####,,###.00") + " "
    a2, a8 = avg[2], avg[8]
    direction = "Upswing" if a2 > a8 else ("Downswing" if a2 < a8 else "Sideways")
    if a8 == 0:
        direction = "Need 8 Points"
    out["Label16"] = direction + " "
    out["Label41"] = fmt(last, "####,,###.00") + "  "
    out["Label19"] = fmt(high, "####,,###.00") + "  "
    out["Label20"] = fmt(low, "####,,###.00") + "  "
    out["Label27"] = fmt(high / low - 1, "###,,###.00%")
    out["Label37"] = fmt(last / high - 1, "#,,###.00%")
    out["Label38"] = fmt(last / low - 1, "####.00%")
    y = years + [0] * (6 - len(years))
    e = earnings + [0.0] * (6 - len(earnings))
    if y[0]:
        out["Label42"] = " Annual Earnings " + str(y[0])
        out["Label43"] = symbol + fmt(e[0], "#,,###.00") + "  "
    else:
        out["Label42"] = " Annual Earnings "
        out["Label43"] = ""
    growth = [currency(e[i] / e[i + 1] - 1) for i in range(len(earnings) - 1)]
    rows = [("Label23", "Label24"), ("Label44", "Label31"), ("Label46", "Label32"), ("Label47", "Label33")]
    for k in range(2, 6):
        cap, val = rows[k - 2]
        if y[k - 1]:
            out[cap] = f" Change {y[k - 1]} - {y[k - 2]}"
            out[val] = fmt(growth[k - 2], "###.00%")
        else:
            out[cap] = out[val] = ""
    if e[0]:
        pe = last / e[0]
        risk = -1 * ((pe - factor) / pe)
        out["Label17"] = fmt(risk, "###.00%") + ("  [red]" if risk < 0 else "")
        out["Label49"] = " Could Rise to:" if risk > 0 else (" Could Drop to:" if risk < 0 else " Could Remain at:")
        out["Label50"] = fmt(last + risk * last, "##,,###.00") + "  "
        out["Label10"] = f" Risk at {factor:g} times Earnings"
        out["Label22"] = fmt(pe, "###,,###.00") + "  "
    else:
        out["Label17"] = ""
        for name in ("Label49", "Label50", "Label10", "Label22"):
            out[name] = ""
    return out


def sample():
    lines = (pathlib.Path(__file__).resolve().parents[2] / "data" / "Sample.zph").read_text().splitlines()
    head = lines[0].split(",")
    ecount = int(head[1])
    factor = float(head[-1])
    years = [int(l.split(",")[0]) for l in lines[1:1 + ecount]]
    eps = [float(l.split(",")[1]) for l in lines[1:1 + ecount]]
    values = [float(l.split(",")[2]) for l in lines[1 + ecount:]]
    return labels(values, years, eps, factor)


CASES = {
    "five": lambda: labels([10.0, 12.0, 14.0, 16.0, 18.0], [], [], 10.0),
    "eight_up": lambda: labels([20.0, 18.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0], [], [], 10.0),
    "eight_flat": lambda: labels([10.0] * 8, [], [], 10.0),
    "drop": lambda: labels([30.0, 28.5, 27.25], [1997], [2.0], 10.0),
    "rise": lambda: labels([15.0, 16.0, 17.5], [1997], [2.0], 10.0),
    "three_years": lambda: labels([12.34, 11.99, 13.01, 12.5], [1997, 1996, 1995], [2.2, 2.0, 1.6], 10.0),
    "sample": sample,
}

if __name__ == "__main__":
    for name, text in CASES[sys.argv[1]]().items():
        print(f"{name}\t{text!r}")
