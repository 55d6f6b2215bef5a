#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 root and checks that it works for an ordinary user:
#   1. debootstrap a minimal bookworm root (in a temporary folder, removed afterwards unless --keep);
#   2. apt install ./r5vedevedudu_*.deb, as a director would;
#   3. as a new user "director": start the command of the menu entry under a virtual X server (Xvfb),
#      answer the first-start message with Enter, wait for the database in ~/.local/share/r5VedevEdudu
#      and the main window on the screen; a second start ends at once (one copy at a time);
#   4. apt purge the package: the program is gone, the director's data is still there.
# Usage (as root): tools/package-chroot-check.sh [--keep] [package.deb]
# Without a package it builds one from build/ with cpack. Needs root, debootstrap (installed when
# missing) and access to a Debian mirror (R5_DEBIAN_MIRROR, default http://deb.debian.org/debian).
set -euo pipefail
cd "$(dirname "$0")/.."

keep=no
if [ "${1:-}" = --keep ]; then
    keep=yes
    shift
fi
mirror=${R5_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root (it makes a chroot): sudo $0 $*"
    exit 2
fi
if ! command -v debootstrap >/dev/null; then
    echo "== Installing debootstrap"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
fi

work=$(mktemp -d /var/tmp/r5-package-check.XXXXXX)
cleanup() {
    if [ "$keep" = yes ]; then
        echo "Kept: $work/root"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

if [ $# -ge 1 ]; then
    deb=$(realpath "$1")
else
    echo "== Building the package from build/"
    cpack -G DEB --config build/CPackConfig.cmake -B "$work/package" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; exit 1; }
    deb=$(ls "$work"/package/r5vedevedudu_*.deb)
fi
echo "Package: $deb"

root="$work/root"
echo "== debootstrap bookworm (minbase) from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -30 "$work/debootstrap.log"; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

cat >"$root/tmp/check-inside.sh" <<'INSIDE'
#!/bin/bash
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
deb=$(ls /tmp/r5vedevedudu_*.deb)
user=director
data=/home/$user/.local/share/r5VedevEdudu

echo "== apt install ./$(basename "$deb")"
apt-get update -q >/dev/null
cd /tmp
apt install -y -q "./$(basename "$deb")" >/tmp/apt-install.log 2>&1 || { tail -30 /tmp/apt-install.log; exit 1; }
echo "   $(grep -c '^Setting up' /tmp/apt-install.log) packages set up, among them:"
grep -E '^Setting up (r5vedevedudu|libfbclient2|firebird3.0-server-core|libqt6(core|gui|widgets|multimedia)6|fonts-)' \
    /tmp/apt-install.log | sed 's/^/     /'
dpkg-query -W -f='   installed: ${Package} ${Version} (${Status})\n' r5vedevedudu
missing=$(ldd /usr/bin/r5VedevEdudu | grep 'not found' || true)
[ -z "$missing" ] || { echo "FAIL: libraries not found: $missing"; exit 1; }
echo "   every library of /usr/bin/r5VedevEdudu found"

desktop=/usr/share/applications/org.example.r5vedevedudu.desktop
command=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[fFuUdDnNickvm]//g')
echo "   menu entry's command: $command"

echo "== Tools for the check: Xvfb, xdotool, xwininfo"
apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-utils >/dev/null 2>&1

useradd --create-home --shell /bin/bash "$user"
echo "== Starting the program as user '$user' (no data yet: $( [ -e "$data" ] && echo exists || echo none ))"
cat >/tmp/as-user.sh <<USER
#!/bin/bash
set -euo pipefail
cd ~
$command >/tmp/program.log 2>&1 &
program=\$!
box=\$(timeout 60 xdotool search --sync --onlyvisible --name '^r5VedevEdudu\$' | head -1 || true)
[ -n "\$box" ] || { echo "FAIL: no first-start message"; cat /tmp/program.log; exit 1; }
echo "   first-start message shown (window \$box): \$(xdotool getwindowname "\$box")"
xdotool windowfocus --sync "\$box" key Return
for i in \$(seq 1 100); do
    [ -f "$data/R5BTDB.FDB" ] && break
    sleep 0.2
done
[ -f "$data/R5BTDB.FDB" ] || { echo "FAIL: no database in $data"; cat /tmp/program.log; exit 1; }
main=\$(timeout 60 xdotool search --sync --onlyvisible --name '^\[r5VedevEdudu v' | head -1 || true)
[ -n "\$main" ] || { echo "FAIL: no main window"; cat /tmp/program.log; exit 1; }
echo "   main window: \$(xdotool getwindowname "\$main")"
xwininfo -id "\$main" | grep -E 'Map State|Width|Height' | sed 's/^ */   /'
status=0
timeout 20 $command || status=\$?
kill -0 \$program || { echo "FAIL: the first copy is gone"; exit 1; }
[ \$status -eq 0 ] || { echo "FAIL: a second start ended with status \$status"; exit 1; }
echo "   a second start ended at once (status 0) while the first runs on"
kill -TERM \$program
for i in \$(seq 1 50); do
    kill -0 \$program 2>/dev/null || break
    sleep 0.2
done
if kill -0 \$program 2>/dev/null; then
    echo "   note: still running 10 s after SIGTERM; ended with SIGKILL"
    kill -KILL \$program
fi
wait \$program 2>/dev/null || true
USER
chmod 755 /tmp/as-user.sh
runuser -u "$user" -- env -i HOME=/home/$user USER=$user PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" /tmp/as-user.sh
echo "   files the program made in the user's home:"
find /home/$user -path "/home/$user/.*" -type f -newer /tmp/as-user.sh | sed 's/^/     /'
owner=$(stat -c %U "$data/R5BTDB.FDB")
[ "$owner" = "$user" ] || { echo "FAIL: the database belongs to $owner"; exit 1; }
if [ -e /usr/bin/Data ] || [ -e /usr/bin/data ]; then
    echo "FAIL: the program wrote beside itself in /usr/bin"
    exit 1
fi

echo "== apt purge r5vedevedudu"
apt-get purge -y -q r5vedevedudu 2>&1 | grep -E '^(Removing|Purging)' | sed 's/^/   /'
[ ! -e /usr/bin/r5VedevEdudu ] || { echo "FAIL: /usr/bin/r5VedevEdudu is still there"; exit 1; }
[ ! -e "$desktop" ] || { echo "FAIL: the menu entry is still there"; exit 1; }
[ -f "$data/R5BTDB.FDB" ] && [ -f "$data/sx/nl.wav" ] ||
    { echo "FAIL: the director's data went with the package"; exit 1; }
echo "   program and menu entry gone; still there: $data/R5BTDB.FDB, $data/sx/nl.wav"
if command -v isql-fb >/dev/null; then
    tables=$(echo 'show tables;' | runuser -u "$user" -- isql-fb -q "$data/R5BTDB.FDB" | xargs)
    echo "   the database opens (isql-fb, embedded) and holds the tables: $tables"
fi
echo "PASS: installed, started from the menu entry's command, database made in the user's data folder,"
echo "      main window shown, one copy at a time, uninstalled with the user's data left in place"
INSIDE
chmod 755 "$root/tmp/check-inside.sh"

# Mounts live in a mount namespace of their own: they end with the check, whatever happens.
unshare --mount --propagation private bash -c '
    set -e
    mount -t proc proc "$1/proc"
    mount --bind /dev "$1/dev"
    mount -t devpts devpts "$1/dev/pts"
    mount -t tmpfs tmpfs "$1/dev/shm"
    chroot "$1" /tmp/check-inside.sh
' check "$root"
