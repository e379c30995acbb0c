#!/usr/bin/env bash
# Writes the app map's name plates (Chinese and English) with the lettering tool; run
# after a build, from the source root: tools/lettering/make_plates.sh
set -euo pipefail
tool=${LETTERING:-build/tools/lettering/lettering}
out=content/art/appmap/plates
mkdir -p "$out"
plate() {  # name, Chinese, English, colour
  "$tool" --text "$2" --size 56 --fill "$4" --out "$out/$1_zh.png"
  "$tool" --text "$3" --size 48 --fill "$4" --out "$out/$1_en.png"
}
plate farm "开心农场" "Happy Farm" "#e2573f"
plate zoo "动物乐园" "Animal Park" "#3f9a5c"
plate sea "海底世界" "Under the Sea" "#2f78c4"
plate bakery "甜甜面包" "Sweet Bakery" "#c24f78"
plate town "玩具小镇" "Toy Town" "#e08420"
