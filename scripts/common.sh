# Shared by ./run and ./test: install what is missing, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config python3
  qt6-base-dev libqt6sql6-sqlite qt6-svg-dev
  qt6-multimedia-dev qt6-webengine-dev qt6-webengine-dev-tools
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools gstreamer1.0-x curl
  libsodium-dev libfontconfig-dev libgtest-dev libgmock-dev
  libprotobuf-dev protobuf-compiler libssl-dev
)

install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The checked build: both sanitizers, any undefined behaviour fatal, a lean
# optimisation level and no benchmarks.
SANITIZED_CONFIGURE_ARGS=(
  -DRYV_SANITIZE=ON -DRYV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG"
)

# The run-time options of the checked build ("sanitize" or "leaks"). The one
# report switched off, for the web engine's binary alone, is set where its
# tests are declared (tests/CMakeLists.txt).
sanitizer_environment() {
  local common="abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0:check_initialization_order=1"
  if [ "$1" = leaks ]; then
    export ASAN_OPTIONS="$common:detect_leaks=1:log_path=$BUILD_DIR/leaks/asan"
    # Leaks end no test: scripts/leak_report.py reads the reports.
    export LSAN_OPTIONS="exitcode=0:report_objects=0"
  else
    export ASAN_OPTIONS="$common:detect_leaks=0"
  fi
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

configure_and_build() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "$@"
  fi
  cmake --build "$BUILD_DIR"
}
