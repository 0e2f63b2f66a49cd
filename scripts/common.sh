# Shared by ./play, ./test, ./bench and scripts/tidy.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

GAME_PACKAGES=(
  clang-19 lld-19 cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libx11-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libharfbuzz-dev libfribidi-dev libunibreak-dev fonts-manrope fonts-noto-core bootstrap-icons
  libglm-dev libcurl4-openssl-dev ca-certificates libboost1.81-dev nlohmann-json3-dev libtsl-ordered-map-dev
  liblodepng-dev liblzf-dev zlib1g-dev libssl-dev libfmt-dev libcli11-dev
  libpugixml-dev libvorbis-dev xdg-utils libnotify-bin desktop-file-utils xfonts-base
)
BENCH_PACKAGES=("${GAME_PACKAGES[@]}" libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xdotool libxcb1-dev)
TEST_PACKAGES=(
  "${BENCH_PACKAGES[@]}" clang-format-19 libclang-rt-19-dev llvm-19
  mono-mcs mono-runtime openssl tzdata nginx strace
)
TIDY_PACKAGES=("${GAME_PACKAGES[@]}" clang-tidy-19)

is_debian_12() {
  [[ -r /etc/os-release ]] && (. /etc/os-release && [[ $ID == debian && ${VERSION_ID:-} == 12 ]])
}

is_installed() {
  dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

# require_programs PROGRAM...: fails with the first one that is missing.
require_programs() {
  local program
  for program; do
    command -v "$program" >/dev/null || { echo "Cannot go on without $program." >&2; return 1; }
  done
}

# Installs those of the named packages that are missing. Elsewhere than on Debian 12 it only names them.
require_packages() {
  local missing=() package sudo=()
  for package; do is_installed "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0

  if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs your system's equivalents of:" >&2
    echo "  ${missing[*]}" >&2
    require_programs clang++-19 cmake ninja pkg-config
    return
  fi
  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  require_programs "${sudo[@]}" || { echo "Install these packages as root, then try again." >&2; return 1; }
  # One unreachable source among the user's own is no reason to stop.
  "${sudo[@]}" apt-get update -qq >&2 || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  # The tests start an nginx of their own; its package would leave one serving on this machine.
  if [[ " ${missing[*]} " == *" nginx "* && -d /run/systemd/system ]]; then
    "${sudo[@]}" systemctl disable --now nginx >&2
  fi
}

# build PRESET [arguments for cmake --build]
build() {
  local preset=$1
  shift
  [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset" --log-level=WARNING
  cmake --build "$ROOT/build/$preset" "$@"
}

# Keeps what runs next away from the user's display, speakers, proxies and files.
isolate() {
  SANDBOX=$(mktemp -d)
  trap 'rm -rf "$SANDBOX"' EXIT
  export XDG_DATA_HOME=$SANDBOX/data XDG_CONFIG_HOME=$SANDBOX/config XDG_STATE_HOME=$SANDBOX/state
  export XDG_CACHE_HOME=$ROOT/build/cache PATH=$PATH:/usr/sbin
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 LANG=C.UTF-8 TZ=UTC
  export LSAN_OPTIONS=suppressions=$ROOT/tests/support/leaks.supp:print_suppressions=0
  export TSAN_OPTIONS=suppressions=$ROOT/tests/support/races.supp
  export UBSAN_OPTIONS=print_stacktrace=1 ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-19)}
  unset DISPLAY WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES http_proxy https_proxy all_proxy HTTPS_PROXY ALL_PROXY
}
