#!/bin/sh
# Runs the real application for a scripted session under strace, with a fresh HOME, and fails if
# it opens an internet socket, writes any file outside what the platform beneath it uses, or
# leaves a file of its own in HOME.
#   touches-nothing.sh VELMORA    (on an X display, with strace and xdotool)
set -eu
app=$1

# A session bus of its own, so the single instance that a second launch activates is this one.
# Its accessibility services get a runtime folder of their own too: in the caller's they would
# take the name of the caller's accessibility socket on this display and remove it as they end,
# cutting every later window on the display off the accessibility bus.
if [ -z "${TOUCHES_NOTHING_BUS:-}" ]; then
  busRuntime=$(mktemp -d)
  trap 'rm -rf "$busRuntime"' EXIT
  status=0
  TOUCHES_NOTHING_BUS=1 XDG_RUNTIME_DIR="$busRuntime" dbus-run-session -- sh "$0" "$@" ||
    status=$?
  exit "$status"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Only Velmora's processes see the fresh HOME: the bus and the accessibility services it starts
# keep the caller's.
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_DATA_HOME="$HOME/.local/share" XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"

# Writes the platform itself makes on Velmora's behalf, each with why; Velmora writes nothing.
#   Mesa, the GL driver beneath GTK's default renderer, keeps compiled shaders in the user's
#   cache folder, as every GL program on the desktop does.
#   Mesa 25 (Debian 13) keeps them in one database file beside that folder.
allowedWrites="$XDG_CACHE_HOME/mesa_shader_cache $XDG_CACHE_HOME/mesa_shader_cache_db"
#   The GPU's render nodes, which Mesa opens read-write to draw where a GPU is present.
allowedWrites="$allowedWrites /dev/dri"
#   fontconfig, which finds the fonts beneath GTK, brings its cache of a font folder up to date
#   where the folder changed after the cache was written (on a freshly set up machine, X's Type1
#   fonts): in the system's cache where it may write, in the user's otherwise, looking in its
#   old per-user folder too.
allowedWrites="$allowedWrites /var/cache/fontconfig $XDG_CACHE_HOME/fontconfig $HOME/.fontconfig"
#   fontconfig 2.17 (Debian testing) no longer keeps a .uuid file in each font folder and removes
#   one it finds there as it reads the folder (in allowed(), below).
#   The kernel's memory-buffer device, which GTK 4.18 opens read-write to hand frames over as
#   dma-bufs where it may.
allowedWrites="$allowedWrites /dev/udmabuf"

trace="$scratch/trace"
strace -f -qq -e trace=%file,socket,connect,bind -o "$trace.first" "$app" &
first=$!

window_count() { xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | wc -l; }
wait_for_windows() {
  tries=0
  while [ "$(window_count)" -lt "$1" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
      echo "FAIL: Velmora did not show $1 window(s)" >&2
      exit 1
    fi
    sleep 0.1
  done
}
pause() { sleep 0.3; }

# Where a person clicks, in window coordinates at the window's minimum size: the sidebar rows
# from Command down, the search field and the window's close button.
rowX=120
firstRowY=103
rowPitch=54
searchX=768
searchY=34
closeX=1081
closeY=34
minimumSize="1120 720"
largeSize="1920 1080"

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; pause; }
# xdotool reads its text in the locale's encoding and refuses any non-ASCII character under the
# POSIX locale, which is all a build machine may set; the app keeps the caller's.
typeText() { LC_ALL=C.UTF-8 xdotool type --delay 20 "$1"; }
clickRow() { click "$1" "$rowX" $((firstRowY + rowPitch * $2)); }

wait_for_windows 1
window=$(xdotool search --onlyvisible --name '^Velmora$' | head -n 1)
for row in 1 2 3 4 5 6 0; do clickRow "$window" "$row"; done
clickRow "$window" 1
click "$window" "$searchX" "$searchY"
typeText "mo"
xdotool key BackSpace BackSpace
typeText "Ça va"
pause
xdotool windowsize "$window" $largeSize
pause
xdotool windowsize "$window" $minimumSize
pause

# A second launch brings the first process's window forward and ends; Ctrl+N, the standard New
# Window, then opens a second window in that process.
strace -f -qq -e trace=%file,socket,connect,bind -o "$trace.second" "$app"
wait_for_windows 1
xdotool windowfocus --sync "$window" key ctrl+n
pause
wait_for_windows 2
for window in $(xdotool search --onlyvisible --name '^Velmora$'); do
  xdotool windowraise "$window"
  clickRow "$window" 3
  click "$window" "$closeX" "$closeY"
done

tries=0
while kill -0 "$first" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "FAIL: Velmora did not quit when its last window closed" >&2
    kill "$first"
    exit 1
  fi
  sleep 0.1
done
wait "$first"

cat "$trace.first" "$trace.second" >"$trace"
status=0

internet=$(grep -E '(socket\((AF|PF)_INET6?,|sa_family=AF_INET6?,)' "$trace" || true)
if [ -n "$internet" ]; then
  echo "FAIL: internet sockets:" >&2
  echo "$internet" >&2
  status=1
fi

# Whether a write to `path` by `call` is the platform's: inside an allowed place, or making the
# folders on the way to one, or setting their mode.
allowed() {
  case "$2:$1" in *" unlink("*:/usr/share/fonts/*/.uuid) return 0 ;; esac
  for prefix in $allowedWrites; do
    case "$1" in "$prefix" | "$prefix"/*) return 0 ;; esac
    case "$2" in *" mkdir("* | *" chmod("*) case "$prefix" in "$1"/*) return 0 ;; esac ;; esac
  done
  return 1
}

# Every call that opens a file for writing or changes the file tree, failed ones too: an attempt
# to store something is what this looks for.
grep -E '^[0-9]+ +((open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)|(creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|lchown|fchownat|utimensat|mknod|mknodat)\()' \
  "$trace" >"$scratch/writes" || true
allowedCount=0
writeCount=0
while IFS= read -r call; do
  writeCount=$((writeCount + 1))
  path=$(echo "$call" | sed -n 's/^[^"]*"\([^"]*\)".*/\1/p')
  if allowed "$path" "$call"; then
    allowedCount=$((allowedCount + 1))
  else
    echo "FAIL: a write outside the platform's own places: $call" >&2
    status=1
  fi
done <"$scratch/writes"

left=$(cd "$scratch" && find home runtime -mindepth 1 -type f)
for file in $left; do
  if ! allowed "$scratch/$file" ""; then
    echo "FAIL: a new file in the fresh HOME: $file" >&2
    status=1
  fi
done

echo "strace summary: $(wc -l <"$trace") file and socket calls traced over two launches"
echo "  sockets: $(grep -oE 'socket\([A-Z_0-9]+' "$trace" | sed 's/socket(//' | sort | uniq -c |
  awk '{printf "%s %s, ", $1, $2}')none other"
echo "  connects: $(grep -oE 'connect\([0-9]+, \{sa_family=[A-Z_0-9]+, sun_path=@?"[^"]*"' "$trace" |
  sed 's/.*sun_path=//' | sort -u | tr '\n' ' ')"
echo "  writes: $writeCount calls, $allowedCount of them in the platform's allowed places"
echo "  files left in the fresh HOME: $(echo "$left" | grep -c . || true)," \
  "$(echo "$left" | grep -ci velmora || true) of them Velmora's"
exit $status
