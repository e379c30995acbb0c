#!/usr/bin/env bash
# Builds the town for the browser into build-web/ (or the folder given): toytown.html, its
# script, its wasm and the packed content. The SDL family is built once from Debian's source
# packages into build-web/deps/, which a rebuild keeps; emscripten comes from Debian too.
# TOYTOWN_JOBS sets the build's parallelism (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=${TOYTOWN_JOBS:-$(nproc)}
deps=$out/deps
prefix=$deps/prefix

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
need=()
# chromium and python3-pil are the browser test's (tests/web).
for pkg in emscripten dpkg-dev nlohmann-json3-dev fonts-wqy-microhei fontconfig python3 python3-pil \
  chromium; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done

# apt-get source needs deb-src entries for the suites the machine installs from.
src_list=/etc/apt/sources.list.d/toytown-deb-src.sources
add_sources() {
  [[ -e $src_list ]] && return 0
  apt-get indextargets --format '$(TARGET_OF)' 2>/dev/null | grep -qx deb-src && return 0
  local stanzas=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e $f ]] || continue
    grep -qi debian "$f" || continue
    stanzas+=$(sed -e 's/^Types:.*deb\b.*/Types: deb-src/' "$f")$'\n\n'
  done
  if [[ -f /etc/apt/sources.list ]]; then
    while read -r kind rest; do
      [[ $kind == deb ]] && stanzas+=$(printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' \
        "$(awk '{print $1}' <<<"$rest")" "$(awk '{print $2}' <<<"$rest")" \
        "$(cut -d' ' -f3- <<<"$rest")")$'\n\n'
    done < <(grep -E '^deb\s+[^[]' /etc/apt/sources.list)
  fi
  [[ -n $stanzas ]] || { echo "web.sh: no Debian entry in the apt sources to add deb-src from" >&2; exit 1; }
  printf '%s' "$stanzas" | $sudo tee "$src_list" > /dev/null
  need_update=1
}

need_update=0
[[ -f $deps/.done ]] || add_sources
if ((${#need[@]})) || ((need_update)); then
  $sudo apt-get update -qq
fi
if ((${#need[@]})); then
  echo "Installing: ${need[*]}"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" > "$out/apt.log" 2>&1 \
    || { cat "$out/apt.log"; exit 1; }
fi

# One library: its Debian source, configured by emcmake and installed into the prefix.
build_dep() {
  local pkg=$1 dir_glob=$2
  shift 2
  local stamp=$deps/.$pkg
  [[ -f $stamp ]] && return 0
  mkdir -p "$deps/src"
  (
    cd "$deps/src"
    [[ -n $(compgen -G "$dir_glob") ]] || apt-get source -qq "$pkg" > "$deps/$pkg.log" 2>&1 \
      || { cat "$deps/$pkg.log"; exit 1; }
  )
  local src
  src=$(compgen -G "$deps/src/$dir_glob" | head -1)
  echo "Building $pkg for the browser"
  emcmake cmake -S "$src" -B "$deps/build/$pkg" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >> "$deps/$pkg.log" 2>&1 || { tail -40 "$deps/$pkg.log"; exit 1; }
  cmake --build "$deps/build/$pkg" -j"$jobs" >> "$deps/$pkg.log" 2>&1 \
    && cmake --install "$deps/build/$pkg" >> "$deps/$pkg.log" 2>&1 || { tail -40 "$deps/$pkg.log"; exit 1; }
  touch "$stamp"
}

build_dep libsdl2 'libsdl2-2*/' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_dep freetype 'freetype-2*/' -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_dep libsdl2-ttf 'libsdl2-ttf-2*/' -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
build_dep libsdl2-image 'libsdl2-image-2*/' -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build_dep libsdl2-mixer 'libsdl2-mixer-2*/' -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON
touch "$deps/.done"

# The JSON library is headers only: the host's copy serves, beside the rest of the family.
if [[ ! -d $prefix/include/nlohmann ]]; then
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi

# The page packs content/, whose sounds a desktop tool synthesises from their recipes into
# content/sound/generated: that part of the desktop build (build/) comes first.
TOYTOWN_BUILD_TARGET=sounds "$root/scripts/build.sh" "$root/build" > "$out/sounds.log" 2>&1 \
  || { tail -40 "$out/sounds.log"; exit 1; }

font=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null || true)
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DTOYTOWN_WEB_DEPS="$prefix" \
  ${font:+-DTOYTOWN_WEB_FONT="$font"} > "$out/configure.log" 2>&1 || { cat "$out/configure.log"; exit 1; }
cmake --build "$out" --target toytown -j"$jobs"
echo "Built $out/toytown.html: serve the folder (python3 -m http.server -d $out) and open toytown.html"
