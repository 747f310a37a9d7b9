#!/usr/bin/env bash
# Makes the build's zip file and, from its folder, the Windows Installer package; installs it
# silently in a scratch Wine prefix, as an administrator deploys it, and checks that it installs
# the zip's files, byte for byte, the shortcut and the entry among the installed programs;
# starts the installed program; replaces the package with a later version, refuses the earlier
# one over it, and removes it, leaving nothing of its own behind. All on a display of its own.
#   packaging/msi_test.sh x86|x64 CPACK_CONFIG ICON WORK_FOLDER
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=$1 cpack_config=$2 icon=$3 work=$4

rm -rf "$work"
mkdir -p "$work/zip"
cpack --config "$cpack_config" -G ZIP -B "$work/zip" >/dev/null
unzip -q "$work"/zip/*.zip -d "$work/zip"
zip_folder=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d ! -name _CPack_Packages)
# The package as it ships, with the project's version, and one of a later version for the
# upgrade. wixl's notes go to a log, shown when it fails.
shipped=$(sed -n 's/^set(CPACK_ZANTOVEL_INSTALLER_VERSION "\(.*\)")$/\1/p' "$cpack_config")
later=${shipped%.*}.$((${shipped##*.} + 1))
make_msi() {
    bash "$top/packaging/make-msi.sh" "$arch" "$zip_folder" "$icon" "$cpack_config" "$@" \
        2>"$work/make-msi.log" || { cat "$work/make-msi.log"; exit 1; }
}
make_msi "$work/zantovel-shipped.msi"
make_msi "$work/zantovel-later.msi" "$later"

export WINEPREFIX="$work/prefix" WINEDEBUG=-all DBUS_SESSION_BUS_ADDRESS=disabled:
export WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=test_support/x-display.sh
source "$top/test_support/x-display.sh"
start_xvfb 1280x1024
export DISPLAY=$xvfb_display
cleanup() {
    wineserver --kill 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work/prefix"
}
trap cleanup EXIT
wineboot --init >/dev/null 2>&1

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}
msi() { # ACTION PACKAGE: msiexec silently; prints its exit status
    local status=0
    wine msiexec "$1" "Z:${2//\//\\}" /qn >/dev/null 2>&1 || status=$?
    echo "$status"
}
# A 64-bit package writes the registry's 64-bit view; a 32-bit one, on 64-bit Windows, its
# 32-bit view.
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
if [[ $arch == x64 ]]; then
    folder="$WINEPREFIX/drive_c/Program Files/Zantovel"
    windows_folder='C:\Program Files\Zantovel'
    view=/reg:64
else
    folder="$WINEPREFIX/drive_c/Program Files (x86)/Zantovel"
    windows_folder='C:\Program Files (x86)\Zantovel'
    view=/reg:32
fi
# The entries of the installed programs that name Zantovel, a line each: the values that count.
entries() {
    wine reg query "$uninstall" /s "$view" 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +Zantovel$/ { print key }'
}
entry_value() { # NAME: of the one entry
    wine reg query "$(entries | head -n 1)" /v "$1" "$view" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
shortcuts() {
    find "$WINEPREFIX/drive_c" -iname 'Zantovel.lnk' 2>/dev/null
}

echo "installing zantovel-shipped.msi ($arch)"
[[ $(msi /i "$work/zantovel-shipped.msi") == 0 ]] || fail "the silent install did not succeed"
files_in() { (cd "$1" && find . -type f | sort); }
if [[ "$(files_in "$zip_folder")" != "$(files_in "$folder")" ]]; then
    fail "the installed files are not the zip's:" \
        "$(diff <(files_in "$zip_folder") <(files_in "$folder") | sed -n 's/^[<>] //p' | tr '\n' ' ')"
fi
while read -r path; do
    cmp -s "$zip_folder/$path" "$folder/$path" || fail "the installed $path is not the zip's"
done < <(files_in "$zip_folder")
size=$(stat -c %s "$folder/Zantovel.exe")
((size <= 512 * 1024)) || fail "the installed Zantovel.exe is $size bytes, over 512 KiB: not stripped?"
[[ $(shortcuts | wc -l) -eq 1 ]] || fail "not one Start-menu shortcut: $(shortcuts)"
[[ $(entries | wc -l) -eq 1 ]] || fail "not one entry among the installed programs"
[[ $(entry_value DisplayVersion) == "$shipped" ]] || fail "the entry's version is $(entry_value DisplayVersion)"
[[ $(entry_value Publisher) == "Zantovel developers" ]] || fail "the entry's publisher is $(entry_value Publisher)"
echo "  $(files_in "$folder" | wc -l) files in $folder, $(shortcuts | sed "s|$WINEPREFIX/||"), $(entries | sed 's/.*\\//')"

# The installed program starts and shows its window.
wine "$windows_folder\\Zantovel.exe" >/dev/null 2>&1 &
shown=false
for _ in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"www.example.com Zantovel"'; then
        shown=true
        break
    fi
    sleep 0.2
done
$shown || fail "the installed program showed no window"
wineserver --kill 2>/dev/null || true
wineserver --wait 2>/dev/null || true

echo "upgrading to zantovel-later.msi"
[[ $(msi /i "$work/zantovel-later.msi") == 0 ]] || fail "the later version did not install"
[[ $(entries | wc -l) -eq 1 ]] || fail "the later version left $(entries | wc -l) entries"
[[ $(entry_value DisplayVersion) == "$later" ]] || fail "after the upgrade the version is $(entry_value DisplayVersion)"
[[ $(shortcuts | wc -l) -eq 1 ]] || fail "after the upgrade, not one shortcut"
[[ $(msi /i "$work/zantovel-shipped.msi") != 0 ]] || fail "the earlier version installed over the later"
[[ $(entry_value DisplayVersion) == "$later" ]] || fail "the earlier version replaced the later"

echo "removing it"
[[ $(msi /x "$work/zantovel-later.msi") == 0 ]] || fail "the silent removal did not succeed"
[[ ! -e "$folder" ]] || fail "$folder is left: $(ls -A "$folder")"
[[ -z $(shortcuts) ]] || fail "a shortcut is left: $(shortcuts)"
[[ -z $(entries) ]] || fail "an entry is left among the installed programs"
if wine reg query 'HKLM\Software\Zantovel' /reg:32 >/dev/null 2>&1 ||
    wine reg query 'HKLM\Software\Zantovel' /reg:64 >/dev/null 2>&1; then
    fail "the registry key of the shortcut is left"
fi
[[ $failed -eq 0 ]] && echo "installed, started, upgraded and removed: as it should be"
exit "$failed"
