#!/bin/sh
# run-fuzzer.sh: runs one fuzz target for a fixed number of inputs, starting from its committed seeds.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: run-fuzzer.sh FUZZER SEED_DIR RUNS MAX_LEN
# New inputs go to a scratch corpus, so the committed seeds are never changed; an input that fails
# is kept beside the fuzzer as FUZZER-findings/crash-* (or leak-*, timeout-*), to be replayed with
# "FUZZER FILE".
set -eu
fuzzer=$1 seeds=$2 runs=$3 maxLen=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
findings="$fuzzer-findings/"
mkdir -p "$findings"

# A fixed seed makes a run repeatable; the count, never a time, bounds it.
status=0
"$fuzzer" -seed=1 -runs="$runs" -max_len="$maxLen" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings" -print_final_stats=1 "$work/corpus" "$seeds" 2>"$work/log" || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/log"
    exit "$status"
fi
grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs|stat::)' "$work/log"
# libFuzzer can stop early without an error (when it cannot read the seeds, say): that is no pass.
if ! grep -q "^Done $runs runs" "$work/log"; then
    echo "the fuzzer did not run $runs inputs" >&2
    exit 1
fi
