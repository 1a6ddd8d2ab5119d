#!/usr/bin/env python3
"""The reference for the list-file benchmarks: Python's csv module on the contact-database file.

Writes the very file BM_ImportContactDb reads (the export of a full contact database: the same
rows, columns, quoting, CR LF line ends and code page) and times, on it,
  - reading: the bytes read and decoded, then split by csv.reader, no further conversion;
  - writing: the rows written by csv.writer, encoded and written to a file.
With --bench it also runs BM_ImportContactDb and BM_ExportContactDb of that benchmark program in
the same run and prints each one's speed as a ratio to the reference. Both sides are measured by
the same rule: rounds that each time one Python read, one Python write and one iteration of each
benchmark, one after the other, and on each side the fastest round counts (CPU time throughout),
so that a change of load during the run lands on both sides alike. The import's first run in a
process (the one a user meets, which faults the import's staging in) is printed on its own line,
from its first_mb_per_s (timed by the clock on the wall), the fastest of the rounds.

    python3 bench/csv_reference.py --bench build/release/bin/bench
"""
import argparse
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import time

ENTRIES = 500000
CODE_PAGE = "gbk"  # the list-file code page the benchmark runs with (the default radio-text rule)
HEADER = ["No.", "Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks", "Call Type", "Call Alert"]


def rows():
    """The entries of the benchmark's database (bench/listio.cpp, fillContactDb) as the export writes them."""
    out = []
    for i in range(ENTRIES):
        n = str(i)
        ring = i % 3
        alert = "None" if ring == 0 else "Ring" if ring == 1 else ("Friend Alert" if i % 5 == 0 else "Online Alert")
        out.append([str(i + 1), str(1000000 + i), "K" + n[:5], "Operator " + n, "Springfield", "Province",
                    "Country", "remark " + n, "Group Call" if i % 7 == 0 else "Private Call", alert])
    return out


def write_file(path, data):
    text = io.StringIO(newline="")
    writer = csv.writer(text, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    writer.writerow(HEADER)
    writer.writerows(data)
    with open(path, "wb") as f:
        f.write(text.getvalue().encode(CODE_PAGE))


def read_file(path):
    with open(path, "rb") as f:
        text = f.read().decode(CODE_PAGE)
    count = 0
    for _ in csv.reader(io.StringIO(text, newline="")):
        count += 1
    return count


def cpu_seconds(fn):
    start = time.process_time()
    fn()
    return time.process_time() - start


def run_benchmarks(bench):
    """One timed iteration of each benchmark (a minimum time of 0 stops after the first)."""
    out = subprocess.run([bench, "--benchmark_filter=BM_(Import|Export)ContactDb$", "--benchmark_format=json",
                          "--benchmark_min_time=0"],
                         check=True, capture_output=True, text=True).stdout
    return {b["name"]: b for b in json.loads(out)["benchmarks"]}


def benchmark_seconds(b):
    return b["cpu_time"] / {"ns": 1e9, "us": 1e6, "ms": 1e3, "s": 1.0}[b["time_unit"]]


def faster(best, b):
    """The faster of two results of one benchmark; a failure is kept, so that it is reported.
    The best first import is kept apart (first_mb_per_s), as it need not come with the best run."""
    if best is None or b.get("error_occurred"):
        return b
    if best.get("error_occurred"):
        return best
    first = max(best.get("first_mb_per_s", 0), b.get("first_mb_per_s", 0))
    kept = dict(best if benchmark_seconds(best) <= benchmark_seconds(b) else b)
    if first:
        kept["first_mb_per_s"] = first
    return kept


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", help="the benchmark program; without it only the reference runs")
    parser.add_argument("--file", help="where the contact-database file is written (default: a temporary file)")
    parser.add_argument("--repeat", type=int, default=5, help="rounds of both sides; on each side the fastest counts")
    args = parser.parse_args()

    data = rows()
    path = args.file or os.path.join(tempfile.gettempdir(), "vesparin_csv_reference_%d.csv" % os.getpid())
    read_s = write_s = float("inf")
    results = {}
    try:
        for _ in range(args.repeat):
            write_s = min(write_s, cpu_seconds(lambda: write_file(path, data)))
            read_s = min(read_s, cpu_seconds(lambda: read_file(path)))
            if args.bench:
                for name, b in run_benchmarks(args.bench).items():
                    results[name] = faster(results.get(name), b)
        size = os.path.getsize(path)
    finally:
        if not args.file and os.path.exists(path):
            os.remove(path)
    mb = size / 1e6
    print("file: %.1f MB, %d entries, code page %s" % (mb, ENTRIES, CODE_PAGE))
    print("Python csv.reader (read, decode, split): %7.1f MB/s" % (mb / read_s))
    print("Python csv.writer (write, encode, save): %7.1f MB/s" % (mb / write_s))
    if not args.bench:
        return 0

    print()
    print("%-22s %10s %10s %8s %9s" % ("benchmark", "MB/s", "reference", "ratio", "peak_mb"))
    for name, reference_s in (("BM_ImportContactDb", read_s), ("BM_ExportContactDb", write_s)):
        b = results.get(name)
        if b is None or b.get("error_occurred"):
            print("%-22s failed: %s" % (name, b and b.get("error_message")))
            continue
        seconds = benchmark_seconds(b)
        if b.get("bytes") and abs(b["bytes"] - size) > 0:
            print("%-22s reads a file of %d bytes, the reference %d" % (name, b["bytes"], size))
        peak = b.get("peak_mb")
        print("%-22s %10.1f %10.1f %7.2fx %9s" % (name, mb / seconds, mb / reference_s, reference_s / seconds,
                                                  "%.1f" % peak if peak is not None else "-"))
        first = b.get("first_mb_per_s")
        if first:
            print("%-22s %10.1f %10.1f %7.2fx" % ("  first in a process", first, mb / reference_s,
                                                 first * reference_s / mb))
    return 0


if __name__ == "__main__":
    sys.exit(main())
