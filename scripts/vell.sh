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

# What building and running need; the tests, the checks and the sanitizer build each
# add their own tools on top, so that a first `run` installs and builds no more than it
# must.
run_packages=(build-essential cmake ninja-build pkg-config
              qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation)
test_packages=(libgtest-dev libgmock-dev python3 poppler-utils fiu-utils
               xvfb openbox xdotool
               desktop-file-utils appstream librsvg2-bin man-db groff-base dpkg-dev file)
check_packages=(clang-format python3)
sanitize_packages=(clang libclang-rt-14-dev libbenchmark-dev)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

configure() {
    local werror=OFF
    [ -n "${CI:-}" ] && werror=ON
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELL_WERROR="$werror" -DVELL_BUILD_BENCH=OFF "$@"
}

configure_and_build() {
    configure -DVELL_BUILD_TESTS=ON "$@"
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
    install_missing "${run_packages[@]}"
    # A first build configures without tests and benchmarks; a build folder that the
    # tests already use keeps its settings. Only the program is built either way.
    if [ ! -f "$build/CMakeCache.txt" ]; then
        echo "Configuring a build of the program alone in $build"
        configure -DVELL_BUILD_TESTS=OFF >/dev/null
    fi
    echo "Building vell (the first build takes a few minutes)"
    cmake --build "$build" --target vell
    exec "$build/src/app/qt/vell" "$@"
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    configure_and_build
    run_tests
    ;;
sanitize)
    install_missing "${run_packages[@]}" "${test_packages[@]}" "${sanitize_packages[@]}"
    build="${VELL_BUILD_DIR:-$here/build-sanitize}"
    configure_and_build -DVELL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_COMPILER=clang++ -DVELL_BUILD_BENCH=ON
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp"
    run_tests
    ;;
check)
    install_missing "${run_packages[@]}" "${test_packages[@]}" "${check_packages[@]}"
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
