#!/usr/bin/env bash
# Makes the Debian package of a built tree, installs it on this machine with apt, and checks it as a user meets it:
#   - every program is under /usr/lib/<suite>/, its data under /usr/share/<suite>/, and nothing under /usr/share is
#     executable; the copyright file and the changelog are there;
#   - each program, started from its menu entry's Exec line under a private Xvfb, opens its window; kalvo, given a
#     user's own sound.voc in ~/.local/share/<suite>/kalvo/, opens that one rather than the installed one;
#   - apt purge removes every file and folder the package brought (dpkg -L before the purge against the file system
#     after it), and leaves the user's own data folder alone.
# It changes the machine's package set for its duration and puts it back on any exit. It skips itself (exit 77) when
# not run as root or when the package is already installed, which it then leaves as it is.
#   package_test.sh <build folder> <tools folder> <suite name>
set -uo pipefail
build=$1 tools=$2 suite=$3

[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' "$suite" 2>/dev/null | grep -q "installed"; then
  echo "SKIP: $suite is already installed on this machine; it is left as it is"
  exit 77
fi
for tool in apt-get dpkg-deb cpack xdotool Xvfb; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (run ./dev deps)"; exit 1; }
done

scratch=$(mktemp -d)
installed="" display="" xvfb="" app=""
apt_options=(-y -qq -o DPkg::Lock::Timeout=600)
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  if [ -n "$installed" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge "${apt_options[@]}" "$suite" >/dev/null 2>&1 ||
      echo "could not purge $suite: remove it with apt purge $suite"
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "Making the package"
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack did not make the package"
  exit 1
fi
deb=$(find "$scratch/package" -maxdepth 1 -name "${suite}_*.deb" | head -n1)
[ -n "$deb" ] || { echo "FAIL: cpack made no ${suite}_*.deb"; exit 1; }

# Which of the package's paths the machine has already (shared folders such as /usr/share/applications).
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^\.\?$' >"$scratch/paths"
: >"$scratch/present-before"
while IFS= read -r path; do
  [ -e "$path" ] || [ -L "$path" ] && echo "$path" >>"$scratch/present-before"
done <"$scratch/paths"

echo "Installing $(basename "$deb") with apt"
installed=1
if ! DEBIAN_FRONTEND=noninteractive apt-get install "${apt_options[@]}" --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1; then
  cat "$scratch/apt.log"
  echo "FAIL: apt could not install the package"
  exit 1
fi
dpkg -L "$suite" >"$scratch/dpkg-list"

# program folder window-title
programs=("kalvo|kalvo|幼儿加减法练习" "vorda|vorda|Zindle3.0版" "vorda-editor|vorda|课文编辑" "Pimbra|pimbra|Pimbra2.0版")

for doc in copyright changelog.Debian.gz; do
  [ -s "/usr/share/doc/$suite/$doc" ] || fail "/usr/share/doc/$suite/$doc is missing"
done
executables=$(find "/usr/share/$suite" -type f -perm /111 2>/dev/null)
[ -z "$executables" ] || fail "executable files under /usr/share/$suite: $executables"
for entry in "${programs[@]}"; do
  IFS='|' read -r name folder title <<<"$entry"
  program=/usr/lib/$suite/$folder/$name
  if [ ! -x "$program" ] || ! head -c4 "$program" | grep -q "ELF"; then
    fail "$name: $program is not an installed program"
  fi
  [ "$(readlink -f "/usr/lib/$suite/$folder/data")" = "/usr/share/$suite/$folder" ] ||
    fail "$name: /usr/lib/$suite/$folder/data does not lead to /usr/share/$suite/$folder"
  [ "$(readlink -f "/usr/bin/$name")" = "$program" ] || fail "$name: /usr/bin/$name does not lead to $program"
done

# A user of our own, whose data folder holds a copy of kalvo's recording.
home=$scratch/home
own=$home/.local/share/$suite/kalvo
mkdir -p "$own"
cp "/usr/share/$suite/kalvo/sound.voc" "$own/sound.voc"

read -r display xvfb < <("$tools/start-xvfb" 1280 800) || { echo "FAIL: Xvfb did not start"; exit 1; }

# Starts a program from its menu entry's Exec line as the user, waits for its window, and for kalvo for the user's
# recording to be open.
start_from_menu() {
  local name=$1 title=$2 desktop=$3 command found="" opened=""
  command=$(sed -n 's/^Exec=//p' "$desktop" | head -n1)
  [ -n "$command" ] || { fail "$name: $desktop has no Exec line"; return; }
  # shellcheck disable=SC2086 # the Exec line is split into words as a menu does (ours carry no field codes)
  (cd / && exec env -u XDG_DATA_HOME HOME="$home" DISPLAY="$display" $command) >"$scratch/$name.log" 2>&1 &
  app=$!
  for _ in $(seq 1 300); do
    if [ -z "$found" ] && DISPLAY="$display" xdotool search --name "^${title}\$" >/dev/null 2>&1; then found=1; fi
    if [ "$name" = kalvo ] && [ -z "$opened" ]; then
      opened=$(find "/proc/$app/fd" -lname "$own/sound.voc" 2>/dev/null | head -n1)
    fi
    [ -n "$found" ] && { [ "$name" != kalvo ] || [ -n "$opened" ]; } && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$found" ]; then
    echo "$name, started from its menu entry as \"$command\", opened its window \"$title\""
  else
    cat "$scratch/$name.log"
    fail "$name: started from its menu entry as \"$command\", no window \"$title\" came up"
  fi
  if [ "$name" = kalvo ]; then
    [ -n "$opened" ] && echo "kalvo opened the user's own sound.voc" ||
      fail "kalvo did not open the user's own $own/sound.voc"
  fi
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=""
}

for entry in "${programs[@]}"; do
  IFS='|' read -r name folder title <<<"$entry"
  desktop=/usr/share/applications/org.quenby.$(tr '[:upper:]' '[:lower:]' <<<"$name").desktop
  if grep -qx "$desktop" "$scratch/dpkg-list"; then
    start_from_menu "$name" "$title" "$desktop"
  else
    fail "$name: the package has no menu entry $desktop"
  fi
done

echo "Purging the package"
if DEBIAN_FRONTEND=noninteractive apt-get purge "${apt_options[@]}" "$suite" >"$scratch/apt.log" 2>&1; then
  installed=""
else
  cat "$scratch/apt.log"
  fail "apt could not purge the package"
fi
! dpkg-query -W -f='${Status}' "$suite" 2>/dev/null | grep -q "installed\|config-files" ||
  fail "dpkg still knows $suite after the purge"
left=0
while IFS= read -r path; do
  [ "$path" = /. ] && continue
  grep -qxF "$path" "$scratch/present-before" && continue
  if [ -e "$path" ] || [ -L "$path" ]; then
    fail "$path is left after the purge"
    left=$((left + 1))
  fi
done < <(sort -u "$scratch/dpkg-list" "$scratch/paths")
[ "$left" -eq 0 ] && echo "No file or folder of the package is left"
[ -f "$own/sound.voc" ] && echo "The user's own data folder stays" || fail "the purge removed the user's own $own"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "The package installs, runs from its menu entries and purges cleanly"
