#!/usr/bin/env python3
"""Runs every benchmark program and prints one table of figures, peers, ratios and targets."""
import argparse
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def google_benchmark(program, bin_folder):
    """The runs of a Google Benchmark program, by name."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        result = subprocess.run([bin_folder / program, f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"{program} ended with {result.returncode}:\n{result.stderr[-2000:]}")
        runs = json.load(open(out.name))["benchmarks"]
    for run in runs:
        if run.get("error_occurred"):
            raise RuntimeError(f"{program}: {run['name']}: {run.get('error_message')}")
    return {run["name"].split("/")[0]: run for run in runs}


def printed(program, bin_folder, *patterns):
    """For each pattern, the numbers of the line that it matches in what the program prints."""
    result = subprocess.run([bin_folder / program], capture_output=True, text=True)
    found = [re.search(pattern, result.stdout) for pattern in patterns]
    if result.returncode != 0 or not all(found):
        raise RuntimeError(f"{program} ended with {result.returncode}:\n{result.stdout}{result.stderr[-2000:]}")
    return [[float(number) for number in match.groups()] for match in found]


# Each row: figure, unit, ours, peer (or None), the peer's name, target, and whether it is met.
def analytics(bin_folder):
    runs = google_benchmark("analytics_bench", bin_folder)
    copy = runs["PeerCopyFinishedEvent"]["real_time"]
    encode = runs["PeerEncodeBackupInTheFrame"]["real_time"]
    product = runs["QueueProductEvent"]["real_time"]
    sdk = runs["QueueSdkEvent"]["real_time"]
    worst = runs["WorstFrameOfABackup"]["real_time"]
    return [
        ("queue a product event", "µs", product, copy, "copy of one event", "< 20 µs", product < 20),
        ("queue an SDK event", "µs", sdk, copy, "copy of one event", "< 20 µs", sdk < 20),
        ("worst frame of a full queue's backup", "ms", worst, encode, "encode it in the frame", "< 4 ms", worst < 4),
    ]


def bridge(bin_folder):
    (ours, peer), (calls, in_order) = printed("bridge_bench", bin_folder,
                                              r"bridge ([\d.]+) ms, empty script ([\d.]+) ms",
                                              r"(\d+) calls at once: (\d+) answered in order")
    return [
        ("bridge round trip, median", "ms", ours, peer, "empty script", "< 1 ms", ours < 1),
        ("bridge calls at once, in order", "", in_order, calls, "calls made", "all", in_order == calls),
    ]


def file_server(bin_folder):
    run = google_benchmark("file_server_bench", bin_folder)["ServeSmallFile"]
    ratio = run["ratio"]
    return [("file server, 16 KiB over 6 connections", "req/s", run["ours"], run["nginx"], "nginx, one worker",
             "ratio ≥ 0.5", ratio >= 0.5)]


def install(bin_folder):
    run = google_benchmark("install_bench", bin_folder)["InstallLargeGame"]
    return [
        ("install 100 MB of 2,000 files", "s", run["ours_s"], run["peers_s"], "curl, md5sum, unzip",
         "ratio ≤ 1", run["ratio"] <= 1),
        ("install: extra memory", "MB", run["extra_mb"], None, "", "< 30 MB", run["extra_mb"] < 30),
        ("install: worst frame", "ms", run["worst_frame_ms"], None, "", "< 16 ms", run["worst_frame_ms"] < 16),
    ]


def page_load(bin_folder):
    [(ours, peer)] = printed("page_load_bench", bin_folder, r"ours ([\d.]+) ms, bare web view from nginx ([\d.]+) ms")
    return [("tap on an installed game to its page's load", "ms", ours, peer, "bare web view, nginx",
             "ratio ≤ 1.25", ours / peer <= 1.25)]


def hub(bin_folder):
    run = google_benchmark("hub_bench", bin_folder)["RestOnTheMineTab"]
    return [("Mine tab at rest", "% of a core", run["idle_cpu_percent"], None, "", "< 3 %",
             run["idle_cpu_percent"] < 3)]


def feed(bin_folder):
    run = google_benchmark("feed_bench", bin_folder)["ScrollFeed"]
    return [
        ("feed of 1,000 games: nodes", "", run["nodes_1000"], run["nodes_20"], "the same feed of 20",
         "the same", run["nodes_1000"] == run["nodes_20"]),
        ("feed of 1,000 games: 99th-percentile frame", "ms", run["p99_frame_ms"], run["p99_frame_ms_20"],
         "the same feed of 20", "< 4 ms", run["p99_frame_ms"] < 4),
    ]


def start(bin_folder):
    (hub_s,), (bare_s,), (rss,), (bare_rss,), (engines,) = printed(
        "start_bench", bin_folder, r"start_to_hub_s: ([\d.]+)", r"bare_first_frame_s: ([\d.]+)",
        r"hub_preview_rss_mb: ([\d.]+)", r"bare_preview_rss_mb: ([\d.]+)", r"web_engine_processes_at_hub: (\d+)")
    return [
        ("process start to the hub, stored token", "s", hub_s, bare_s, "bare window's first frame",
         "ratio ≤ 3", hub_s / bare_s <= 3),
        ("memory at the hub, preview playing", "MB", rss, bare_rss, "bare window, same clip", "ratio ≤ 1.5",
         rss / bare_rss <= 1.5),
        ("web engine processes at the hub", "", engines, None, "", "0", engines == 0),
    ]


BENCHES = {"analytics": analytics, "bridge": bridge, "feed": feed, "file_server": file_server, "hub": hub,
           "install": install, "page_load": page_load, "start": start}


def number(value):
    if value is None:
        return "—"
    return f"{value:,.0f}" if abs(value) >= 100 else f"{value:.3g}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bin", type=Path, help="the folder of the benchmark programs")
    parser.add_argument("--only", action="append", choices=sorted(BENCHES), help="run only these")
    args = parser.parse_args()

    rows, failures = [], []
    for name in args.only or BENCHES:
        print(f"running {name} ...", file=sys.stderr, flush=True)
        try:
            rows += BENCHES[name](args.bin.resolve())
        except (RuntimeError, subprocess.CalledProcessError) as error:
            failures.append(f"{name}: {error}")

    header = ("figure", "unit", "ours", "peer", "peer is", "ratio", "target", "met")
    table = [header] + [
        (figure, unit, number(ours), number(peer), peer_name, f"{ours / peer:.2f}" if peer else "—", target,
         "yes" if met else "NO")
        for figure, unit, ours, peer, peer_name, target, met in rows]
    widths = [max(len(row[column]) for row in table) for column in range(len(header))]
    for index, row in enumerate(table):
        print("| " + " | ".join(cell.ljust(width) for cell, width in zip(row, widths)) + " |")
        if index == 0:
            print("|" + "|".join("-" * (width + 2) for width in widths) + "|")
    for failure in failures:
        print(f"failed: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
