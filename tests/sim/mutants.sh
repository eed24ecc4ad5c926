#!/usr/bin/env bash
# Level files that once crashed, hung or garbled the simulator (tests/data/fuzz/sim/, and two made here
# that are too big to keep) are played under the mutant sweep's rules: a game or a one-line refusal.
set -euo pipefail
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/sim"
python3 - "$tmp/sim" <<'PY'
import json, sys
folder = sys.argv[1]
open(f"{folder}/deep-nesting.json", "w").write("[" * 100000 + "1" + "]" * 100000 + "\n")
bricks = [{"type": 3, "x": i % 11, "y": i // 11, "life": 1} for i in range(50000)]
open(f"{folder}/bricks-50000.json", "w").write(json.dumps({"width": 11, "height": 14, "bricks": bricks}) + "\n")
PY
skip=()
[ "${BRICKBALL_FUZZ_UNFIXED:-0}" = 1 ] || skip=(--skip "$src/tests/data/fuzz/unfixed.txt")
python3 "$src/tests/mutant_sweep.py" --brickball "$bin" --replay "$src/tests/data/fuzz/sim" --replay "$tmp/sim" \
  --timeout 10 --jobs 2 --out "$tmp/failed" "${skip[@]}"
