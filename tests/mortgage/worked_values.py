#!/usr/bin/env python3
"""Independent working of the amortisation figures the mortgage tests expect.

Follows the stated arithmetic step by step: the annual rate held as a single
(emulated through struct), a = 1 + r / CP in double precision, the periodic
rate and the discount factor rounded to 8 decimals half away from zero on
their 15-digit decimal text, currency as integers of ten-thousandths rounded
half to even, and the payment loop in doubles.

Run: python3 tests/mortgage/worked_values.py
"""
import struct
from decimal import Decimal, ROUND_HALF_UP, ROUND_HALF_EVEN
from fractions import Fraction


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def round_text(x, places):
    """Round the 15-significant-digit text of x, half away from zero."""
    d = Decimal('%.14e' % x)
    return d.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)


def round8(x):
    return float(round_text(x, 8))


def cur(x):
    """Conversion to currency: x * 10000 rounded half to even (in double)."""
    return round(x * 10000)  # Python's round is half to even


def cur_d(c):
    return c / 10000


def fmt2(x):
    return str(round_text(x, 2))


FACTORS = {365.25: (26.08928571, 52.17857143), 365: (26.07142857, 52.14285714),
           364: (26.0, 52.0), 363: (25.92857143, 51.85714286), 362: (25.85714286, 51.71428571),
           361: (25.78571429, 51.57142857), 360: (25.71428571, 51.42857143)}
CP_OF = {'Monthly': 12, 'Bimonthly': 6, 'Quarterly': 3, 'Semiannual': 2, 'Annual': 1}


def frequency(name, days):
    bi, wk = FACTORS[days]
    return {'Monthly': (12, 12, 1.0, 12), 'Semimonthly': (24, 24, 1 / 2, 26),
            '2Weeks': (26, bi, 12 / 26, 26), '1Week': (52, wk, 12 / 52, 52),
            'BiweeklyAcc': (26, bi, 1 / 2, 26), 'WeeklyAcc': (52, wk, 1 / 4, 52)}[name]


def amortise(P, rate, T_scaled, comp='Monthly', freq='Monthly', days=365, extra=None):
    """T_scaled: the term as currency (years * 10000)."""
    extra = extra or {}
    ppy, B, f, k = frequency(freq, days)
    CP = CP_OF[comp]
    r = single(cur_d(cur(rate)) / 100)
    a = 1 + r / CP
    i_m = a ** (CP / 12) - 1
    i_p = a ** (CP / B) - 1
    i = round8(i_p)
    V = round8(1 / a ** (cur_d(CP * T_scaled)))
    Z = cur_d(12 * T_scaled) * P * i_m / (1 - V)
    A = P * f * i_m / (1 - V)
    N = round(k * T_scaled / 10000)  # k*T exact in currency, then half to even
    rows = []
    Bal = P
    Qprev = 0.0
    I = i * P
    Q = A - I
    cumI = cumQ = 0.0
    applied = []
    L = 0
    negative = False
    for n in range(1, N + 1):
        if (n - 1) % ppy == 0:
            y = (n - 1) // ppy + 1
            E = extra.get(y, 0)
            if not (cur_d(E) >= Bal - Qprev):
                Q = cur_d(cur(Q) + E)
                if E > 0:
                    applied.append((y, E))
        if I < 0:
            negative = True
            break
        Bal = Bal - Q
        cumI += I
        cumQ += Q
        rows.append([n, I, Q, Bal, cumI, cumQ])
        L = n
        Qprev = Q
        I = i * Bal
        Q = A - I
    if negative or rows[-1][3] < 2:
        before = rows[-2][3] if L > 1 else P
        last = rows[-1]
        old_balance = last[3]
        last[2] = before
        last[4] = (rows[-2][4] if L > 1 else 0) + last[1]
        last[5] = last[5] + old_balance
        last[3] = before - last[2]
    years = single(L / ppy)
    total = rows[-1][4] + rows[-1][5]
    savings = Z - total
    return dict(i_p=i_p, i=i, A=A, Z=Z, N=N, L=L, years=years, rows=rows, total=total,
                savings=savings, applied=applied, ppy=ppy)


def show(title, res, loan=False):
    print('==', title)
    print('  i_p %.17g  i %.17g' % (res['i_p'], res['i']))
    print('  PeriodicR', str(round_text(res['i_p'], 8)).rstrip('0'))
    print('  A', fmt2(res['A']), ' Z %.6f' % res['Z'])
    print('  N', res['N'], ' L', res['L'], ' years', fmt2(res['years']),
          ' months', fmt2(single(res['years'] * 12)))
    print('  total', fmt2(res['total']), ' savings', fmt2(res['savings']))
    for r in res['rows'][:2] + res['rows'][-2:]:
        print('   row', r[0], *(fmt2(v) for v in r[1:]))
    if res['applied']:
        print('  applied', res['applied'])


if __name__ == '__main__':
    show('10.125% monthly 25 years', amortise(100000, 10.125, 250000))
    show('10.125% semiannual monthly', amortise(100000, 10.125, 250000, 'Semiannual'))
    show('10% semiannual biweekly acc', amortise(100000, 10, 250000, 'Semiannual', 'BiweeklyAcc'))
    show('10.125% monthly, 2 Weeks, 360 days', amortise(100000, 10.125, 250000, freq='2Weeks', days=360))
    show('10.125% semimonthly', amortise(100000, 10.125, 250000, freq='Semimonthly'))
    show('loan default 20000 48 months', amortise(20000, 10.125, cur(48 / 12)), loan=True)
    show('loan 1 month', amortise(20000, 10.125, cur(1 / 12)), loan=True)
    show('extra 5000 in year 3', amortise(100000, 10.125, 250000, extra={3: cur(5000)}))
    show('weekly 40 years', amortise(100000, 10.125, 400000, freq='1Week'))


def money(x):
    """"####,,###.00" on the 15-digit text of x."""
    d = round_text(x, 2)
    sign = '-' if d < 0 and d != 0 else ''
    d = abs(d)
    whole = int(d)
    frac = ('%.2f' % d).split('.')[1]
    return sign + ('{:,}'.format(whole) if whole else '') + '.' + frac


def grid(res, view='annual', loan=False, extra_count=0):
    """The grid rows 1.. as the CLI prints them (cells joined by tabs)."""
    rows = res['rows']
    ppy = res['ppy']
    L = res['L']
    out = []
    if view == 'all':
        year = 0
        for n, I, Q, B, cI, cQ in rows:
            if (n - 1) % ppy == 0:
                year = single(single(n / ppy) + 1)
            y = int(round_text(year, 0))
            out.append(['%4d' % n + '%8s' % (y if y else '')] + [money(v) for v in (I, Q, B, cI, cQ)])
        last = rows[-1]
    else:
        Y = round(float(res['years']) + 0.49)
        tot = []
        stop = False
        for k in range(1, Y + 1):
            t = [k, 0, 0, 0, 0, 0]
            for j in range((k - 1) * ppy + 1, min(k * ppy, L) + 1):
                if stop:
                    break
                r = rows[j - 1]
                t[1] += cur(r[1])
                t[2] += cur(r[2])
                t[3], t[4], t[5] = cur(r[3]), cur(r[4]), cur(r[5])
                if r[3] <= 0:
                    stop = True
            tot.append(t)
        for t in tot:
            out.append(['%4d' % t[0]] + [money(cur_d(v)) for v in t[1:]])
        last = [0] + [cur_d(v) for v in tot[-1][1:]]
    out.append([''] * 6)
    out.append(['Total:', '', ''] + ['$' + money(v) for v in last[3:6]])
    return ['\t'.join(r) for r in out]


def boxes(res, freq='Monthly', days=365, loan=False, view='annual'):
    ind = 'Normal' if freq == 'Monthly' else ('365.25' if days == 365.25 else str(days))
    pr = str(round_text(res['i_p'], 8)).rstrip('0')
    t = single(res['years'] * 12) if loan else res['years']
    total = res['total']
    sav = res['Z'] - total
    if view == 'annual':
        # the year rows hold currency: their sum is currency, and so is Z less it
        last = res['rows'][-1]
        total = cur_d(cur(last[4]) + cur(last[5]))
        sav = cur_d(cur(res['Z']) - cur(total))
    sav = 0 if sav < 10 else sav
    return [('InDays', ind), ('PeriodicR', pr), ('NumPmtsYear', '%12s' % res['ppy']),
            ('EndMortYear', '%12s' % money(t).replace(',', '')), ('InMonthPI', '%12s' % ('$' + money(res['A']))),
            ('AllPayments', '%12s' % ('$' + money(total))), ('TotSavd', '%12s' % ('$' + money(sav)))]
