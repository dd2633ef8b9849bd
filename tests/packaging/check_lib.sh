# Sourced by the packaging checks: a scratch folder removed at the end, and
# fail, which counts a failed check and lets the others run; finish exits
# with the verdict.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$1: every check passed"
}
