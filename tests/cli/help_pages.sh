#!/usr/bin/env bash
# The help pages: every link leads to a page the program carries, every page
# can be reached from the contents page, the screens' references to the help
# land on a page of their subject, and every figure a worked example quotes is
# the figure zephora-cli (the program's own engines) gives for those inputs.
set -u
cli=$1
src=$2
exec python3 - "$cli" "$src" <<'PYTHON'
import html
import html.parser
import os
import re
import shlex
import subprocess
import sys

cli, src = sys.argv[1], sys.argv[2]
help_dir = os.path.join(src, "data", "help")
contents = "how-to-use.html"
failures = []


def fail(text):
    failures.append(text)


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links, self.anchors, self.text, self.title = [], set(), [], ""
        self._in_title = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        for key in ("id", "name"):
            if key in attrs and (tag == "a" or key == "id"):
                self.anchors.add(attrs[key])
        self._in_title = tag == "title"

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False
        self.text.append(" ")

    def handle_data(self, data):
        if self._in_title:
            self.title += data
        self.text.append(data)


pages = {}
for name in sorted(os.listdir(help_dir)):
    if name.endswith(".html"):
        page = Page()
        with open(os.path.join(help_dir, name), encoding="utf-8") as f:
            page.feed(f.read())
        page.words = " ".join("".join(page.text).split())
        pages[name] = page

# --- The pages the program carries: the resource list and the folder agree,
# and every page name the code asks for exists.
with open(os.path.join(src, "data", "help.qrc"), encoding="utf-8") as f:
    in_resources = set(re.findall(r"<file>help/([^<]+)</file>", f.read()))
for name in sorted(set(pages) ^ in_resources):
    fail(f"{name} is {'not built into the program' if name in pages else 'listed but missing'} (data/help.qrc)")
with open(os.path.join(src, "src", "base", "ui_services.hpp"), encoding="utf-8") as f:
    asked_for = re.findall(r'k\w+HelpPage\s*=\s*"([^"]+)"', f.read())
if not asked_for:
    fail("no help page names found in src/base/ui_services.hpp")
for name in asked_for:
    if name + ".html" not in pages:
        fail(f"the program asks for the help page '{name}', which does not exist")

# --- Links: relative, to an existing page and an existing anchor; every page
# has a title and (but the contents page) a way back to the contents.
for name, page in pages.items():
    if not page.title.strip():
        fail(f"{name} has no title")
    if name != contents and contents not in page.links:
        fail(f"{name} has no link back to the contents page")
    for href in page.links:
        if re.match(r"^[a-z][a-z0-9+.-]*:", href, re.I):
            fail(f"{name}: '{href}' leaves the help (the help window shows only its own pages)")
            continue
        target, _, anchor = href.partition("#")
        target = target or name
        if target not in pages:
            fail(f"{name}: dead link '{href}'")
        elif anchor and anchor not in pages[target].anchors:
            fail(f"{name}: link '{href}' names an anchor its page does not have")

seen, queue = {contents}, [contents]
while queue:
    for href in pages[queue.pop()].links:
        target = href.partition("#")[0]
        if target in pages and target not in seen:
            seen.add(target)
            queue.append(target)
for name in sorted(set(pages) - seen):
    fail(f"{name} cannot be reached from the contents page")

# --- The screens send the user to "How to Use the Program" (the main menu's
# button opens the contents page) for these subjects; the contents page must
# link straight to a page on each.
references = [
    # source file, text of the reference, page the contents must link to
    ("src/mortgage/mortgage_help.cpp", "Read 'How to use Program' for explanation", "mortgage-day-count.html"),
    ("src/mortgage/mortgage_help.cpp", "Read 'How to Use Programs' for details", "mortgage.html"),
    ("src/retire/retirement_help.cpp", "for more complex retirement planning", "retirement-planning.html"),
    ("src/trend/trend_model.cpp", "Be sure to read 'How to Use the Program'", "trend-database.html"),
]
for source, text, target in references:
    with open(os.path.join(src, source), encoding="utf-8") as f:
        code = " ".join(re.sub(r'"\s*\n\s*"', "", f.read()).split())
    if text not in code:
        fail(f"{source} no longer says \"{text}\": check where it sends the user")
    if target not in pages[contents].links:
        fail(f"the contents page has no link to {target}, the subject of \"{text}\"")

# --- Worked examples: each figure quoted on a page is a cell of the line the
# engine prints for the same inputs.
examples = [
    # page, figure as the page shows it, zephora-cli arguments, the line (regex) holding it
    ("investment-planner.html", "80.00", "invest lump=0 yearly=1000 rate=8 years=10", r"^1\t"),
    ("investment-planner.html", "166.40", "invest lump=0 yearly=1000 rate=8 years=10", r"^2\t"),
    ("investment-planner.html", "1,158.93", "invest lump=0 yearly=1000 rate=8 years=10", r"^10\t"),
    ("investment-planner.html", "$5,645.49", "invest lump=0 yearly=1000 rate=8 years=10", r"^Total:"),
    ("investment-planner.html", "$15,645.49", "invest lump=0 yearly=1000 rate=8 years=10", r"^Total:"),
    ("investment-comparisons.html", "49,422.92", "invest --mode compare --run 'yearly=1000 rate=8 years=20' --run rate=7 --run 'years=40 rate=8'", r"^20\t.*\t8\.00%"),
    ("investment-comparisons.html", "43,865.18", "invest --mode compare --run 'yearly=1000 rate=8 years=20' --run rate=7 --run 'years=40 rate=8'", r"^20\t.*\t7\.00%"),
    ("investment-comparisons.html", "279,781.04", "invest --mode compare --run 'yearly=1000 rate=8 years=20' --run rate=7 --run 'years=40 rate=8'", r"^40\t"),
    ("plan-401k.html", "1,015.00", "401k balance=10000 salary=50000 employee=6 company=3 raise=3 return=7 inflation=0 years=25", r"^1\t"),
    ("plan-401k.html", "21,560.50", "401k balance=10000 salary=50000 employee=6 company=3 raise=3 return=7 inflation=0 years=25", r"^2\t"),
    ("plan-401k.html", "101,639.71", "401k balance=10000 salary=50000 employee=6 company=3 raise=3 return=7 inflation=0 years=25", r"^25\t"),
    ("plan-401k.html", "$174,066.69", "401k balance=10000 salary=50000 employee=6 company=3 raise=3 return=7 inflation=0 years=25", r"^Total:"),
    ("plan-401k.html", "$281,496.32", "401k balance=10000 salary=50000 employee=6 company=3 raise=3 return=7 inflation=0 years=25", r"^Total:"),
    ("plan-401k.html", "$455,563.02", "401k balance=10000 salary=50000 employee=6 company=3 raise=3 return=7 inflation=0 years=25", r"^Total:"),
    ("plan-401k.html", "$285,888.02", "401k balance=10000 salary=50000 employee=6 company=3 raise=3 return=7 inflation=3 years=25", r"^Total:"),
    ("retirement-income.html", "504,999.99", "retire --mode percentage capital=500000 rate=6 withdraw=5 years=10", r"^1\t"),
    ("retirement-income.html", "552,310.99", "retire --mode percentage capital=500000 rate=6 withdraw=5 years=10", r"^10\t"),
    ("retirement-income.html", "$261,555.25", "retire --mode percentage capital=500000 rate=6 withdraw=5 years=10", r"^Total:"),
    ("retirement-income.html", "29,219.19", "retire --mode fixed capital=500000 rate=6 withdraw=3000", r"^1\t"),
    ("retirement-income.html", "493,219.19", "retire --mode fixed capital=500000 rate=6 withdraw=3000", r"^1\t"),
    ("retirement-income.html", "33,169.01", "retire --mode fixed capital=500000 rate=6 withdraw=3000", r"^29\t"),
    ("retirement-income.html", "$1,041,169.01", "retire --mode fixed capital=500000 rate=6 withdraw=3000", r"^Total:"),
    ("capital-required.html", "6,332.77", "capital capital=500000 rate=8 years=25", r"^1\t"),
    ("capital-required.html", "506.62", "capital capital=500000 rate=8 years=25", r"^1\t"),
    ("capital-required.html", "6,839.39", "capital capital=500000 rate=8 years=25", r"^1\t"),
    ("capital-required.html", "$158,319.20", "capital capital=500000 rate=8 years=25", r"^Total:"),
    ("capital-required.html", "$341,680.80", "capital capital=500000 rate=8 years=25", r"^Total:"),
    ("retirement-planning.html", "83,751.12", "invest lump=40000 yearly=0 rate=0 inflation=-3 years=25", r"^25\t"),
    ("retirement-planning.html", "807,999.99", "retire --mode percentage capital=800000 rate=6 withdraw=5 years=25", r"^1\t"),
    ("retirement-planning.html", "10,132.43", "capital capital=800000 rate=8 years=25", r"^1\t"),
    ("retirement-planning.html", "$253,310.72", "capital capital=800000 rate=8 years=25", r"^Total:"),
    ("compound-growth.html", "9.596%", "growth --run 'cost=10000 value=25000 years=10 name=Fund'", r"^Fund\t"),
    ("compound-growth.html", "150.00%", "growth --run 'cost=10000 value=25000 years=10 name=Fund'", r"^Fund\t"),
    ("compound-growth.html", "12.246%", "growth --run 'cost=5000 value=20000 years=12 name=House'", r"^House\t"),
    ("compound-growth.html", "-6.940%", "growth --run 'cost=20000 value=15000 years=4 name=Car'", r"^Car\t"),
    ("mortgage.html", "0.005", "mortgage principal=200000 rate=6 term=25", r"^PeriodicR\t"),
    ("mortgage.html", "$1,288.60", "mortgage principal=200000 rate=6 term=25", r"^InMonthPI\t"),
    ("mortgage.html", "$386,580.85", "mortgage principal=200000 rate=6 term=25", r"^AllPayments\t"),
    ("mortgage.html", "$186,580.85", "mortgage principal=200000 rate=6 term=25", r"^Total:"),
    ("mortgage.html", "11,903.16", "mortgage principal=200000 rate=6 term=25", r"^ *1\t"),
    ("mortgage.html", "196,439.92", "mortgage principal=200000 rate=6 term=25", r"^ *1\t"),
    ("mortgage.html", "$488.26", "mortgage --kind loan principal=20000 rate=8 term=48", r"^InMonthPI\t"),
    ("mortgage.html", "0.00666667", "mortgage --kind loan principal=20000 rate=8 term=48", r"^PeriodicR\t"),
    ("mortgage.html", "$3,436.41", "mortgage --kind loan principal=20000 rate=8 term=48", r"^Total:"),
    ("mortgage.html", "$23,436.41", "mortgage --kind loan principal=20000 rate=8 term=48", r"^AllPayments\t"),
    ("mortgage-payments.html", "0.00493862", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual", r"^PeriodicR\t"),
    ("mortgage-payments.html", "$1,279.61", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual", r"^InMonthPI\t"),
    ("mortgage-payments.html", "$383,883.78", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual", r"^AllPayments\t"),
    ("mortgage-payments.html", "$639.81", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc", r"^InMonthPI\t"),
    ("mortgage-payments.html", "0.0022701", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc", r"^PeriodicR\t"),
    ("mortgage-payments.html", "21.00", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc", r"^EndMortYear\t"),
    ("mortgage-payments.html", "$34,973.39", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc", r"^TotSavd\t"),
    ("mortgage-payments.html", "$348,910.58", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc", r"^AllPayments\t"),
    ("mortgage-payments.html", "$594.74", "mortgage principal=200000 rate=6 term=25 frequency=2Weeks", r"^InMonthPI\t"),
    ("mortgage-payments.html", "24.85", "mortgage principal=200000 rate=6 term=25 frequency=2Weeks", r"^EndMortYear\t"),
    ("mortgage-payments.html", "$2,576.94", "mortgage principal=200000 rate=6 term=25 frequency=2Weeks", r"^TotSavd\t"),
    ("mortgage-day-count.html", "0.0022701", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc days=365", r"^PeriodicR\t"),
    ("mortgage-day-count.html", "$34,973.39", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc days=365", r"^TotSavd\t"),
    ("mortgage-day-count.html", "0.00230166", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc days=360", r"^PeriodicR\t"),
    ("mortgage-day-count.html", "21.27", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc days=360", r"^EndMortYear\t"),
    ("mortgage-day-count.html", "$30,132.98", "mortgage principal=200000 rate=6 term=25 compounding=Semiannual frequency=BiweeklyAcc days=360", r"^TotSavd\t"),
    ("mortgage-day-count.html", "4,503.08", "mortgage --view all principal=200000 rate=6 term=25 frequency=2Weeks days=360", r"^ *650 "),
    ("mortgage-additional.html", "22.92", "mortgage principal=200000 rate=6 term=25 extra=5:10000", r"^EndMortYear\t"),
    ("mortgage-additional.html", "$363,708.36", "mortgage principal=200000 rate=6 term=25 extra=5:10000", r"^AllPayments\t"),
    ("mortgage-additional.html", "$22,872.47", "mortgage principal=200000 rate=6 term=25 extra=5:10000", r"^TotSavd\t"),
    ("mortgage-additional.html", "10,000.00", "mortgage principal=200000 rate=6 term=25 extra=5:10000", r"^Year +5\t"),
    ("mortgage-additional.html", "133.33", "mortgage --kind loan --view all --first-payment 2027-01-15 principal=20000 rate=8 term=48", r"^1/15/2027\t"),
    ("mortgage-additional.html", "354.93", "mortgage --kind loan --view all --first-payment 2027-01-15 principal=20000 rate=8 term=48", r"^1/15/2027\t"),
    ("mortgage-additional.html", "19,645.07", "mortgage --kind loan --view all --first-payment 2027-01-15 principal=20000 rate=8 term=48", r"^1/15/2027\t"),
    ("mortgage-additional.html", "130.97", "mortgage --kind loan --view all --first-payment 2027-01-15 principal=20000 rate=8 term=48", r"^2/15/2027\t"),
    ("mortgage-additional.html", "357.29", "mortgage --kind loan --view all --first-payment 2027-01-15 principal=20000 rate=8 term=48", r"^2/15/2027\t"),
    ("trend-averages.html", "24.14", "trend --averages SAMPLE", r"^Label11\t"),
    ("trend-averages.html", "24.07", "trend --averages SAMPLE", r"^Label14\t"),
    ("trend-averages.html", "23.82", "trend --averages SAMPLE", r"^Label53\t"),
    ("trend-averages.html", "260 Weeks (All)", "trend --averages SAMPLE", r"^Label52\t"),
    ("trend-averages.html", "Upswing", "trend --averages SAMPLE", r"^Label16\t"),
    ("trend-averages.html", "-19.22%", "trend --averages SAMPLE", r"^Label37\t"),
    ("trend-averages.html", "69.01%", "trend --averages SAMPLE", r"^Label38\t"),
    ("trend-averages.html", "109.23%", "trend --averages SAMPLE", r"^Label27\t"),
    ("trend-averages.html", "Change 2024 - 2025", "trend --averages SAMPLE", r"^Label23\t"),
    ("trend-averages.html", "12.22%", "trend --averages SAMPLE", r"^Label24\t"),
    ("trend-averages.html", "13.33%", "trend --averages SAMPLE", r"^Label31\t"),
    ("trend-averages.html", "9.68", "trend --averages SAMPLE", r"^Label22\t"),
    ("trend-averages.html", "Risk at 12 times Earnings", "trend --averages SAMPLE", r"^Label10\t"),
    ("trend-averages.html", "24.00%", "trend --averages SAMPLE", r"^Label17\t"),
    ("trend-averages.html", "Could Rise to:", "trend --averages SAMPLE", r"^Label49\t"),
    ("trend-averages.html", "29.76", "trend --averages SAMPLE", r"^Label50\t"),
    ("trend-sort-extract.html", "52 Weeks (All)", "trend --extract 1 52 --averages SAMPLE", r"^Label52\t"),
    ("trend-sort-extract.html", "21.58", "trend --extract 1 52 --averages SAMPLE", r"^Label53\t"),
    ("trend-sort-extract.html", "24.95", "trend --extract 1 52 --averages SAMPLE", r"^Label19\t"),
    ("trend-sort-extract.html", "16.84", "trend --extract 1 52 --averages SAMPLE", r"^Label20\t"),
    ("trend-database.html", "260", "trend SAMPLE", r"^ *260\t"),
]
sample = os.path.join(src, "data", "Sample.zph")
outputs = {}
for page, figure, arguments, line_pattern in examples:
    if figure not in pages[page].words:
        fail(f"{page} does not quote {figure}")
    argv = [sample if a == "SAMPLE" else a for a in shlex.split(arguments)]
    if arguments not in outputs:
        run = subprocess.run([cli] + argv, capture_output=True, text=True)
        outputs[arguments] = run.stdout if run.returncode == 0 else None
        if run.returncode != 0:
            fail(f"zephora-cli {arguments} exited {run.returncode}: {run.stderr.strip()}")
    out = outputs[arguments]
    if out is None:
        continue
    lines = [l for l in out.splitlines() if re.search(line_pattern, l)]
    cells = [c.strip() for l in lines for c in l.split("\t")]
    if figure not in cells:
        fail(f"{page} quotes {figure}, but zephora-cli {arguments} shows {lines or 'no line ' + line_pattern}")

# Figures with no command of their own, worked out here from the stated rule:
# equal investments at the start of each of n periods earn simple interest for
# the periods left in the year.
def year_end_amount(amount, rate_percent, periods):
    p = rate_percent / 100 / periods
    return periods * amount + p * amount * periods * (periods + 1) / 2

for page, figure, value in [("investment-planner.html", "1,278.00", year_end_amount(100, 12, 12)),
                            ("investment-planner.html", "78.00", year_end_amount(100, 12, 12) - 1200)]:
    if f"{value:,.2f}" != figure or figure not in pages[page].words:
        fail(f"{page}: {figure} should be {value:,.2f} and quoted on the page")

for text in failures:
    print("FAIL:", text)
sys.exit(1 if failures else 0)
PYTHON
