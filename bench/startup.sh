#!/usr/bin/env bash
# Start-up of every program under a virtual X server, beside an empty Qt window: the median time
# from starting the process until its main window is visible, and its resident memory then.
#   bench/startup.sh [BUILD] [RUNS]     BUILD defaults to build, RUNS to 21
# The programs run from a fresh portable folder (the built programs beside the shipped data) whose
# Kelvorn.ini points the download at a local file, so nothing goes to the network; the main program
# runs once more installed (cmake --install into a scratch prefix) with a fresh home folder.
# Needs xvfb-run and xdotool (./scripts/install-packages.sh --bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
# Always a server of its own, never the desktop's; and windows, not Qt's offscreen stand-in.
unset QT_QPA_PLATFORM
if [ -z "${ZALVERO_STARTUP_SERVER:-}" ]; then
  export ZALVERO_STARTUP_SERVER=1
  # Without -noreset the server starts afresh whenever its last client leaves, as each poll does
  # while no program is connected, and turns away a program that connects at that moment.
  exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
portable=$scratch/portable
mkdir -p "$portable"
cp -r appfolder/. "$portable"
find "$portable" -name .gitkeep -delete
programs=(Dorvantis Morquell Sendravik Plovenna Wistrabel Ferunda Grastolin Download)
for p in "${programs[@]}"; do cp "$build/AppFolder/$p" "$portable/"; done
# One old draw: the download finds nothing new and leaves the draw files as they are.
echo '{"data":[{"date":"04.07.2020","Lottozahl":[1,2,3,4,5,6],"Superzahl":5}]}' \
  >"$scratch/archive.json"
printf '[Download]\r\nAdresse=file://%s\r\n' "$scratch/archive.json" >"$portable/Kelvorn.ini"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mkdir -p "$scratch/home"

# name | command | title of its main window (a regular expression)
cases=("Leeres Fenster|$build/bench/empty_window|^Leeres Fenster$")
for p in "${programs[@]}"; do
  title="^$p"
  [ "$p" = Dorvantis ] && title='^Zalvero$'  # not the untitled splash window before it
  cases+=("$p|$portable/$p|$title")
done
cases+=("Dorvantis installiert|$scratch/prefix/libexec/zalvero/Dorvantis|^Zalvero$")

# Milliseconds until the window is visible and kilobytes resident, or "-" after 20 seconds.
measure() {
  local command=$1 title=$2 start now pid elapsed=- rss=-
  start=$(date +%s%N)
  HOME=$scratch/home "$command" >/dev/null 2>&1 </dev/null &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    now=$(date +%s%N)
    if xdotool search --onlyvisible --pid "$pid" --name "$title" >/dev/null 2>&1; then
      elapsed=$(( (now - start) / 1000 ))
      break
    fi
    (( now - start > 20000000000 )) && break
    sleep 0.002
  done
  # What it holds once the first paint is done.
  sleep 0.3
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo -)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$elapsed $rss"
}

# Round after round over every program, so a busy moment of the machine hits all alike.
results=$scratch/results
for ((run = 0; run < runs; run++)); do
  for c in "${cases[@]}"; do
    IFS='|' read -r name command title <<<"$c"
    echo "$name|$(measure "$command" "$title")" >>"$results"
  done
done

awk -F'|' -v runs="$runs" '
  function median(list,   n, values, i, j, t) {
    n = split(list, values, " ")
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && values[j - 1] + 0 > values[j] + 0; j--) {
        t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
      }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  {
    split($2, m, " ")
    if (!($1 in times)) order[++count] = $1
    if (m[1] == "-") failed[$1]++; else times[$1] = times[$1] " " m[1]
    memory[$1] = memory[$1] " " m[2]
  }
  END {
    printf "\n%-22s %13s %7s %10s %7s   (median of %d starts)\n", "program", "start-up", "ratio",
           "memory", "ratio", runs
    base_time = median(times[order[1]]) / 1000; base_memory = median(memory[order[1]]) / 1024
    for (i = 1; i <= count; i++) {
      name = order[i]
      if (failed[name]) { printf "%-22s no window in %d of %d starts\n", name, failed[name], runs; continue }
      t = median(times[name]) / 1000; mem = median(memory[name]) / 1024
      if (i == 1) printf "%-22s %10.1f ms %7s %7.1f MB\n", name, t, "", mem
      else printf "%-22s %10.1f ms %7.2f %7.1f MB %7.2f\n", name, t, t / base_time, mem, mem / base_memory
    }
    printf "target: start-up and memory within 1.5 times the empty window\n"
  }' "$results"
