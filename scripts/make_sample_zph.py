#!/usr/bin/env python3
"""Writes data/Sample.zph: five years of weekly closing prices of an invented
share with three years of earnings. The price series comes from a fixed
pseudo-random walk, so running the script again gives the same file."""
import datetime
import pathlib

TITLE = "Brightwater Cables plc - weekly close"
FACTOR = "12"
EARNINGS = [("2025", "2.48"), ("2024", "2.21"), ("2023", "1.95")]
WEEKS = 260
LATEST = datetime.date(2025, 12, 26)  # a Friday


def walk():
    """Closing prices, oldest first, in cents."""
    state = 20240601
    cents = 2875
    prices = []
    for week in range(WEEKS):
        state = (state * 1103515245 + 12345) % 2**31
        step = (state >> 8) % 181 - 84  # -84 .. +96 cents: a slow rise
        if week in range(150, 170):
            step -= 40  # a sharp fall in the fourth year
        cents = max(900, cents + step)
        prices.append(cents)
    return prices


def number(cents):
    whole, part = divmod(cents, 100)
    if part == 0:
        return str(whole)
    return f"{whole}.{part:02d}".rstrip("0")


def main():
    prices = walk()
    lines = [f'{WEEKS},{len(EARNINGS)},"{TITLE}",{FACTOR}']
    lines += [f"{year},{eps}" for year, eps in EARNINGS]
    for r in range(1, WEEKS + 1):
        day = LATEST - datetime.timedelta(weeks=r - 1)
        lines.append(f"{r},#{day.isoformat()}#,{number(prices[WEEKS - r])}")
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "Sample.zph"
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
