# Shared by the scripts: install what is missing, configure a preset.

# Installs the Debian packages given that are not installed yet.
ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# What the game needs to build and run: libsqlite3-dev keeps the journal,
# qt6-tools-dev and qt6-l10n-tools compile the translations, fonts-khmeros
# letters Khmer, help2man writes the manual pages, qt6-charts-dev draws the
# statistics page's and quibo-plot's charts (CMake finds it only with
# libqt6opengl6-dev, which it fails to depend on), qt6-svg-dev writes
# quibo-plot's SVG, qt6-speech-dev the voice (its CMake package needs
# qt6-declarative-dev's QmlIntegration, which it fails to depend on).
GAME_PACKAGES=(g++ cmake ninja-build pkg-config libcli11-dev nlohmann-json3-dev libgmp-dev
    libsqlite3-dev qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
    qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-speech-dev qt6-declarative-dev
    fonts-liberation fonts-dejavu-core fonts-khmeros help2man)
# What the voice speaks with when the game is played from the source, as the
# package recommends them; the tests need none.
VOICE_PACKAGES=(qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
# What the tests and benchmarks need on top; xvfb-run only recommends xauth,
# which --no-install-recommends would leave out; strace slows the saves of the
# kill trial; jq reads the kill trials' dumps and recalls, sqlite3 the window
# kill trial's checkpoints, wmctrl closes a window as its close box does; sox
# reads back the sound files; openbox grants fullscreen in the end-to-end tests
# (a bare X server has no window manager to ask); dpkg-dev's dpkg-shlibdeps
# works out the package's dependencies in the package test; dieharder tries
# the random stream; at-spi2-core, python3-pyatspi and dbus give the
# accessibility test its bus and its screen reader's view.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth clang libclang-rt-dev desktop-file-utils
    appstream xdotool imagemagick strace sox openbox dpkg-dev wmctrl jq sqlite3 dieharder
    at-spi2-core python3-pyatspi dbus)
# What ./scripts/package needs on top of the game's packages.
PACKAGE_PACKAGES=(dpkg-dev lintian)

# The presets are found from the top folder; the callers' own folder stays
# theirs (the game takes paths relative to it).
# configure PRESET [cmake options...]: the preset's build folder, quietly.
configure() {
    local preset=$1
    shift
    (cd "$ROOT" && cmake --preset "$preset" "$@" >/dev/null)
}
# build PRESET: the preset's targets.
build() { (cd "$ROOT" && cmake --build --preset "$1"); }
# run_tests PRESET [ctest options...]
run_tests() {
    local preset=$1
    shift
    (cd "$ROOT" && ctest --preset "$preset" "$@")
}
