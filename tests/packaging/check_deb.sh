#!/usr/bin/env bash
# check_deb.sh BUILD_DIR BINDIR VERSION: makes the Debian package of the build
# folder with cpack, unpacks it into a scratch root and checks that the
# unpacked programs start and that its desktop files pass their validators.
set -euo pipefail
build=$1 bindir=$2 version=$3
source "$(dirname "$0")/check_lib.sh"

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/out/quibo_*_"$(dpkg --print-architecture)".deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package made"; exit 1; }
dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr

# The programs start from the unpacked tree, with the libraries of the system.
export QT_QPA_PLATFORM=offscreen
for program in quibo quibo-cli quibo-plot; do
    out=$("$usr/$bindir/$program" --version 2>&1) || fail "$program --version exits $?: $out"
    [ "$out" = "$program $version" ] || fail "$program --version says '$out'"
done

desktop-file-validate "$usr/share/applications/io.github.quibo.Quibo.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.quibo.Quibo.metainfo.xml" ||
    fail "appstreamcli validate"

# What lintian would miss only at release time: the dependencies worked out
# from the binaries, the fonts named by hand, and the files Debian requires.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libgmp libsqlite3 fonts-khmeros fonts-liberation fonts-dejavu-core; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for voice in qt6-speech-speechd-plugin speech-dispatcher espeak-ng; do
    [[ $recommends == *"$voice"* ]] || fail "Recommends lacks $voice: $recommends"
done
[[ $depends == *libqt6texttospeech6* ]] || fail "Depends lacks libqt6texttospeech6: $depends"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
for page in quibo quibo-cli quibo-plot; do
    gzip -dc "$usr/share/man/man6/$page.6.gz" 2>/dev/null | grep -q '^\.SH OPTIONS' ||
        fail "no manual page with options for $page"
done
# The operator's manual: the access code, the meters, the event log and the files.
for section in 'ACCESS CODE' METERS 'EVENT LOG' FILES; do
    gzip -dc "$usr/share/man/man6/quibo.6.gz" | grep -q "^\.SH \"\?$section" ||
        fail "man quibo has no $section section"
done
gzip -dc "$usr/share/man/man6/quibo-cli.6.gz" | grep -q '^\.SH EXAMPLES' ||
    fail "man quibo-cli has no examples"
# The configuration step writes the operator's settings with the packaged script.
dpkg-deb -I "$deb" postinst | grep -q '/usr/libexec/quibo/write-operator-settings' ||
    fail "no configuration step writes the operator's settings"
[ -x "$scratch/root/usr/libexec/quibo/write-operator-settings" ] ||
    fail "write-operator-settings is not packaged"
# It sets the group of the game the package holds, and a purge takes that back.
for script in postinst postrm; do
    game=$(dpkg-deb -I "$deb" "$script" | sed -n 's|.*dpkg-statoverride .* \(/usr/[^ ]*\)$|\1|p' | sort -u)
    [ -n "$game" ] && [ "$game" = "/usr/$bindir/quibo" ] && [ -x "$scratch/root$game" ] ||
        fail "the $script sets the group of '${game//$'\n'/ }', not the packaged /usr/$bindir/quibo"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$usr/share/doc/quibo/copyright" || fail "copyright file not machine-readable"
grep -q '^License: GPL-3+$' "$usr/share/doc/quibo/copyright" ||
    fail "copyright file does not give the GPL"
gzip -dc "$usr/share/doc/quibo/changelog.Debian.gz" | head -n 1 | grep -q "^quibo ($version-" ||
    fail "changelog.Debian.gz does not open with version $version"
# Everything is root's, and nothing but the programs is executable.
while read -r mode owner _ _ _ path; do
    [ "$owner" = root/root ] || fail "$path owned by $owner"
    case "$mode" in
        d*) [ "$mode" = drwxr-xr-x ] || fail "$path has mode $mode" ;;
        -*) want=-rw-r--r--
            [[ $path == ./usr/$bindir/* || $path == ./usr/libexec/quibo/* ]] && want=-rwxr-xr-x
            [ "$mode" = "$want" ] || fail "$path has mode $mode" ;;
    esac
done < <(dpkg-deb -c "$deb")

finish "$(basename "$deb")"
