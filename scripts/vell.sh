#!/usr/bin/env bash
# Set-up, build, run and test on a Debian or Ubuntu machine.
#   scripts/vell.sh run [FILE...]   install what is missing, build, start the editor
#   scripts/vell.sh test            install what is missing, build, run every test
#   scripts/vell.sh sanitize        the tests again, built by Clang with ASan and UBSan,
#                                   the benchmarks compiled too
#   scripts/vell.sh check           formatting and the libraries' layering
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELL_BUILD_DIR:-$here/build}"

packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation poppler-utils fiu-utils xvfb python3
          clang clang-format libclang-rt-14-dev)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

configure_and_build() {
    local werror=OFF
    [ -n "${CI:-}" ] && werror=ON
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELL_WERROR="$werror" -DVELL_BUILD_BENCH=OFF "$@"
    cmake --build "$build"
}

run_tests() {
    # A test that hangs (a modal dialog nobody answers) fails instead of eating the run.
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --timeout 120 \
        -j"$(nproc)"
}

cmd="${1:-}"
shift || true
case "$cmd" in
run)
    install_missing
    configure_and_build >/dev/null
    exec "$build/src/app/qt/vell" "$@"
    ;;
test)
    install_missing
    configure_and_build
    run_tests
    ;;
sanitize)
    install_missing
    build="${VELL_BUILD_DIR:-$here/build-sanitize}"
    configure_and_build -DVELL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_COMPILER=clang++ -DVELL_BUILD_BENCH=ON
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp"
    run_tests
    ;;
check)
    install_missing
    cd "$here"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    echo "formatting: every source file as .clang-format asks"
    [ -f "$build/CMakeCache.txt" ] || configure_and_build
    python3 scripts/check-layering.py --build-dir "$build"
    ;;
*)
    echo "usage: $0 run [FILE...] | test | sanitize | check" >&2
    exit 2
    ;;
esac
