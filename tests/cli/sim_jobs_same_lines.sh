#!/usr/bin/env bash
# Battles spread over processes print the lines one process prints (the run's seconds aside).
# Usage: sim_jobs_same_lines.sh CARDGAME FIXTURE_CONTENT_DIR
set -euo pipefail
sim() {
  "$1" sim --map Map_Drive --stage BattleRoot_Drive --runs 7 --seed 3 --policy random --max-turns 20 \
    --content "$2" --jobs "$3" | sed -E 's/,"seconds":[^}]*//'
}
one=$(sim "$1" "$2" 1)
three=$(sim "$1" "$2" 3)
lines=$(printf '%s\n' "$one" | wc -l)
if [[ "$lines" -ne 8 ]]; then
  echo "expected 7 battle lines and a summary, got $lines lines" >&2
  exit 1
fi
diff <(printf '%s\n' "$one") <(printf '%s\n' "$three")
