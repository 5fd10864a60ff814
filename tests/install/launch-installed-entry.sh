#!/bin/sh
# Installs the build into a fresh prefix and launches its desktop entry with gtk-launch, as the
# desktop does, while PATH lacks the prefix's bin (as it often lacks ~/.local/bin). Passes when
# the process that takes the app's name on the session bus is the installed executable, and it
# quits when asked. Runs on a session bus of its own, so no other test's instance answers.
#   launch-installed-entry.sh CMAKE BUILD_DIR PREFIX
set -eu
cmake=$1
build=$2
prefix=$3
app_id=app.velmora.Velmora

rm -rf "$prefix"
mkdir -p "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  "$cmake" --build "$build" --target uninstall >/dev/null
}
trap cleanup EXIT

# The prefix's share is where a per-user install's entries are found; its bin is not searched.
export XDG_DATA_HOME="$prefix/share"
export PATH=/usr/bin:/bin
# No accessibility bus for this private session: its socket is named after the display, so a
# second one would replace, then remove, the one the rest of the suite shares on this display.
export NO_AT_BRIDGE=1 GTK_A11Y=none
gtk-launch "$app_id"
gdbus wait --session --timeout 60 "$app_id"

pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.GetConnectionUnixProcessID "$app_id" | tr -dc '0-9 ' | awk '{print $NF}')
running=$(readlink "/proc/$pid/exe")
if [ "$running" != "$prefix/bin/velmora" ]; then
  echo "the entry started $running, not $prefix/bin/velmora" >&2
  exit 1
fi
echo "gtk-launch $app_id started $running (pid $pid)"

gdbus call --session --dest "$app_id" --object-path /app/velmora/Velmora \
  --method org.gtk.Actions.Activate quit '[]' '{}' >/dev/null
for _ in $(seq 100); do
  [ -d "/proc/$pid" ] || { pid=""; echo "it quit when asked"; exit 0; }
  sleep 0.1
done
echo "velmora (pid $pid) did not quit when asked" >&2
exit 1
