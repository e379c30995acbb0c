#!/usr/bin/env bash
# The tour's peak memory and the game's own share of it. The share is the tour's peak RSS
# minus that of the same program, at the same size and with the same renderer, showing a
# scene with nothing but a camera for 600 frames: what SDL, X, GL, audio and the fonts take
# whatever the game does. Needs a built program (scripts/build.sh) and, for a window,
# xvfb-run.
#   scripts/memory.sh [headless|software|opengl] [WIDTHxHEIGHT] [runs]
# Prints one line a run: tour and empty peaks in MB and their difference. Pin it with
# taskset when the machine is shared; read several runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-headless}
size=${2:-1920x1080}
runs=${3:-3}
width=${size%x*}
height=${size#*x}
program=$root/build/toytown
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tour's touches are screen points of a 1280x720 screen. A window's frames take real
# time, so there the title's start control is tapped two seconds later, once it shows.
shift_start=0
[ "$mode" = headless ] || shift_start=120
mkdir -p "$work/tour/visits"
scale() {
  awk -v kx="$(awk "BEGIN { print $width / 1280 }")" -v ky="$(awk "BEGIN { print $height / 720 }")" \
    -v shift="$shift_start" '
    $1 == "at" && $2 >= 300 { $2 += shift }
    ($3 == "down" || $3 == "up" || $3 == "move") && $5 ~ /^[0-9]+$/ {
      $5 = int($5 * kx + 0.5); $6 = int($6 * ky + 0.5) }
    { print }' "$1"
}
scale "$root/content/scripts/tour.txt" > "$work/tour/tour.txt"
for visit in "$root"/content/scripts/visits/*.txt; do
  scale "$visit" > "$work/tour/visits/$(basename "$visit")"
done

# The same content with one more scene, empty but for its camera.
mkdir -p "$work/content/scenes"
for entry in "$root"/content/*; do
  [ "$(basename "$entry")" = scenes ] || ln -s "$entry" "$work/content/"
done
ln -s "$root"/content/scenes/*.json "$work/content/scenes/"
rm "$work/content/scenes/index.json"
sed 's/]}$/, "Empty"]}/' "$root/content/scenes/index.json" > "$work/content/scenes/index.json"
cat > "$work/content/scenes/Empty.json" << 'EOF'
{"scene": "Empty", "roots": [{"name": "Main Camera", "tag": "MainCamera",
  "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 5.4}}]}]}
EOF

peak() {  # peak RSS in MB of the program run with these arguments, in $work/run
  local args=(--prefs "$work/prefs.json" "$@")
  rm -rf "$work/run" && mkdir -p "$work/run"
  if [ "$mode" = headless ]; then
    (cd "$work/run" && /usr/bin/time -f %M "$program" --headless --size "$size" "${args[@]}" \
      > /dev/null 2> time.txt)
  else
    (cd "$work/run" && SDL_RENDER_DRIVER=$mode xvfb-run -a -s "-screen 0 ${size}x24" \
      /usr/bin/time -f %M "$program" --size "$size" --fullscreen "${args[@]}" \
      > /dev/null 2> time.txt)
  fi
  echo $(($(tail -1 "$work/run/time.txt") / 1000))
}

frames=()
[ "$mode" = headless ] || frames=(--frames 5400)
for ((i = 1; i <= runs; i++)); do
  tour=$(peak --content "$root/content" --script "$work/tour/tour.txt" "${frames[@]}")
  # A window's run that never left the title visits no place.
  if ! ls "$work"/run/tour/places/01_*.png > /dev/null 2>&1; then
    echo "run $i: the tour visited no place; not counted" >&2
    continue
  fi
  empty=$(peak --content "$work/content" --scene Empty --frames 600)
  echo "$mode $size run $i: tour $tour MB, empty $empty MB, the game's share $((tour - empty)) MB"
done
