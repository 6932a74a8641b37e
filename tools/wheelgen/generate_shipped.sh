#!/usr/bin/env bash
# Generates the shipped tables' rows (one file per case) into FOLDER with
# JOBS searches at a time, SECONDS each, then writes them into the source tree:
#   bash tools/wheelgen/generate_shipped.sh build/tools/wheelgen/mirelk_wheelgen FOLDER [SECONDS] [JOBS] [SEED] [FIRST_N]
#   build/tools/wheelgen/mirelk_wheelgen shipped . FOLDER
# A case whose file already holds a wheel no larger than the new one keeps it,
# so further runs (another seed, more time) only ever improve the tables.
set -euo pipefail
tool=$1
folder=$2
seconds=${3:-30}
jobs=${4:-4}
seed=${5:-1}
first=${6:-0}
mkdir -p "$folder"
cases=()
for g in "6 6 4" "6 4 4" "5 5 4" "5 4 4" "5 4 3" "5 3 3"; do
  set -- $g
  start=$(($1 + 1 > first ? $1 + 1 : first))
  for ((n = start; n <= 20; ++n)); do cases+=("$1 $2 $3 $n"); done
done
printf '%s\n' "${cases[@]}" | xargs -P "$jobs" -L 1 bash -c '
  file="'"$folder"'/k$0-$1-$2-n$(printf %02d $3).txt"
  nice "'"$tool"'" wheel $0 $1 $2 $3 '"$seconds"' '"$seed"' > "$file.new" 2> "$file.newlog" || exit 1
  if [ ! -s "$file" ] || [ "$(wc -l < "$file.new")" -lt "$(wc -l < "$file")" ]; then
    mv "$file.new" "$file"; mv "$file.newlog" "$file.log"; echo "better: $(cat "$file.log")"
  else
    echo "kept:   $(head -1 "$file.log") (seed '"$seed"': $(wc -l < "$file.new") rows)"; rm -f "$file.new" "$file.newlog"
  fi'
