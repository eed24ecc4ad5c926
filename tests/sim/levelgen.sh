#!/usr/bin/env bash
# The level generator, its design table and the difficulty report (tests/tools/levelgen_test.py):
# the same seed writes the same bytes, every file loads in the simulator, no two levels are the same
# board, the design table teaches the kinds where their guides open, and the checks refuse what they
# must.
set -euo pipefail
bin=$1
src=$2
BRICKBALL_BIN="$bin" python3 "$src/tests/tools/levelgen_test.py"
