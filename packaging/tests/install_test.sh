#!/usr/bin/env bash
# Installs a built tree into a scratch prefix, moves the installed tree elsewhere (the links in bin/ are relative,
# so it must keep working), then checks for every program of the suite that this tree builds:
#   - bin/<program> is a relative link to lib/<suite>/<folder>/<program>, which is executable;
#   - lib/<suite>/<folder>/data is a relative link to share/<suite>/<folder>, which is a copy of the program's folder
#     in the build tree without the program (and without the license texts of others' files, which the package's
#     copyright file holds), and which holds no executable;
#   - its default data files are there;
#   - its desktop entry, AppStream metainfo and hicolor icons are installed and pass desktop-file-validate and
#     appstreamcli validate;
#   - started from another folder through bin/<program>, it opens its data in the installed data folder (Qt finds
#     the program's folder from /proc/self/exe, the real file behind the link, and the data through "data" there);
#   - started through bin/<program> under Xvfb, its window comes up with its title;
# and that appstreamcli validate-tree accepts the installed tree as a whole.
# A program this tree does not build (or whose default content was not made) is skipped with a message, and the
# test then reports "skipped" (exit 77) rather than passing.
#   install_test.sh <cmake> <build folder> <tools folder> <suite name> "<icon sizes>"
set -uo pipefail
cmake=$1 build=$2 tools=$3 suite=$4 icon_sizes=$5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A home without data of its own, so that every data file comes from the installed tree.
export HOME=$scratch/home
unset XDG_DATA_HOME
mkdir -p "$HOME"
failures=0 skips=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIP: $*"; skips=$((skips + 1)); }

for tool in desktop-file-validate appstreamcli identify xdotool Xvfb; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (run ./dev deps)"; exit 1; }
done

if ! "$cmake" --install "$build" --prefix "$scratch/first" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "FAIL: cmake --install did not succeed"
  exit 1
fi
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
echo "Installed into a scratch prefix and moved it to $prefix"

# program folder window-title data-files...
programs=(
  "kalvo|kalvo|幼儿加减法练习|sound.voc"
  "vorda|vorda|Zindle3.0版|zimbrel.dat voice/voice.voc strokes.dat"
  "vorda-editor|vorda|课文编辑|zimbrel.dat voice/voice.voc"
  "Pimbra|pimbra|Pimbra2.0版|mv/1.mv ruffle/player.html"
)

# The programs that live in a folder of the build tree (vorda and its lesson editor share one).
programs_in_folder() {
  local entry name folder
  for entry in "${programs[@]}"; do
    IFS='|' read -r name folder _ <<<"$entry"
    [ "$folder" = "$1" ] && echo "$name"
  done
}

# Every file of the program's build folder is installed: its modules (*.so) and helper programs beside the program,
# the rest among its data; the folder's programs are installed as programs, not as data.
check_folder_copy() {
  local name=$1 from=$2 data=$3 program_dir=$4 file to
  local folder_programs
  folder_programs=$(programs_in_folder "$(basename "$from")")
  while IFS= read -r -d '' file; do
    local relative=${file#"$from"/}
    grep -qxF "$relative" <<<"$folder_programs" && continue
    [[ "$relative" == */LICENSE_* ]] && continue
    to=$data
    if [[ "$relative" == *.so ]] || [ -x "$file" ]; then to=$program_dir; fi
    if [ ! -f "$to/$relative" ]; then
      fail "$name: $relative of the build folder was not installed"
    elif ! cmp -s "$file" "$to/$relative"; then
      fail "$name: the installed $relative differs from the build folder's"
    fi
  done < <(find "$from" -type f -print0)
}

# Starts the program through its link on the offscreen platform, from the root folder, and waits until it holds a
# file of its installed folder open.
check_data_through_link() {
  local name=$1 link=$2 installed=$3 opened=""
  (cd / && QT_QPA_PLATFORM=offscreen exec "$link") >/dev/null 2>&1 &
  local app=$!
  for _ in $(seq 1 200); do
    opened=$(find "/proc/$app/fd" -lname "$installed/*" -printf '%l\n' 2>/dev/null | head -n1)
    [ -n "$opened" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  if [ -n "$opened" ]; then
    echo "$name, started as bin/$name, read ${opened#"$installed"/} from its installed folder"
  else
    fail "$name: started as bin/$name, it opened no file of share/$suite/${installed##*/}"
  fi
}

check_window() {
  local name=$1 link=$2 title=$3 shot=$4
  if "$tools/screenshot-under-xvfb" "$link" "$title" "$shot"; then
    echo "$name started from the installed tree; its window \"$title\" is saved in $shot"
  else
    fail "$name: started as bin/$name, no window titled \"$title\" came up"
  fi
}

check_desktop_files() {
  local name=$1 id=$2 size
  local share=$prefix/share
  if [ ! -f "$share/applications/$id.desktop" ]; then
    fail "$name: share/applications/$id.desktop was not installed"
  elif ! desktop-file-validate "$share/applications/$id.desktop"; then
    fail "$name: desktop-file-validate rejects $id.desktop"
  fi
  if [ ! -f "$share/metainfo/$id.metainfo.xml" ]; then
    fail "$name: share/metainfo/$id.metainfo.xml was not installed"
  elif ! appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" 2>&1; then
    cat "$scratch/appstream.log"
    fail "$name: appstreamcli validate rejects $id.metainfo.xml"
  fi
  [ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "$name: the scalable icon $id.svg was not installed"
  for size in $icon_sizes; do
    local png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
      fail "$name: the ${size}x${size} icon was not installed"
    elif [ "$(identify -format '%m %wx%h' "$png" 2>/dev/null)" != "PNG ${size}x${size}" ]; then
      fail "$name: $png is not a ${size}x${size} PNG picture"
    fi
  done
}

for entry in "${programs[@]}"; do
  IFS='|' read -r name folder title data <<<"$entry"
  id=org.quenby.$(tr '[:upper:]' '[:lower:]' <<<"$name")
  installed=$prefix/share/$suite/$folder
  program=$prefix/lib/$suite/$folder/$name
  link=$prefix/bin/$name

  if [ ! -x "$build/$folder/$name" ]; then
    skip "$name is not built in this tree, so its installation is not checked"
    for stray in "$link" "$prefix/share/applications/$id.desktop" "$prefix/share/metainfo/$id.metainfo.xml"; do
      [ -e "$stray" ] || [ -L "$stray" ] && fail "$name is not built, yet ${stray#"$prefix"/} was installed"
    done
    continue
  fi
  echo "Checking $name"

  if [ ! -L "$link" ]; then
    fail "$name: bin/$name is not a symbolic link"
  else
    target=$(readlink "$link")
    [ "${target:0:1}" != / ] || fail "$name: bin/$name points at the absolute path $target"
    [ "$(readlink -f "$link")" = "$(readlink -f "$program")" ] ||
      fail "$name: bin/$name points at $target, not at lib/$suite/$folder/$name"
  fi
  [ -f "$program" ] && [ -x "$program" ] || fail "$name: lib/$suite/$folder/$name is not an executable"
  data_link=$prefix/lib/$suite/$folder/data
  if [ ! -L "$data_link" ] || [ "$(readlink "$data_link" | cut -c1)" = / ]; then
    fail "$name: lib/$suite/$folder/data is not a relative link"
  elif [ "$(readlink -f "$data_link")" != "$(readlink -f "$installed")" ]; then
    fail "$name: lib/$suite/$folder/data does not lead to share/$suite/$folder"
  fi
  [ -z "$(find "$installed" -type f -perm /111)" ] || fail "$name: share/$suite/$folder holds executable files"

  check_folder_copy "$name" "$build/$folder" "$installed" "$prefix/lib/$suite/$folder"
  for file in $data; do
    if [ ! -f "$build/$folder/$file" ]; then
      skip "$name: its default content $file was not made in this tree"
    elif [ ! -s "$installed/$file" ]; then
      fail "$name: its data file $file is missing or empty in the installed folder"
    fi
  done

  check_desktop_files "$name" "$id"

  if [ -L "$link" ]; then
    check_data_through_link "$name" "$link" "$installed"
    check_window "$name" "$link" "$title" "$build/screenshots/installed-${name,,}.png"
  fi
done

# The metainfo, desktop entries and icons together, as software centres read them from the installed tree.
if ! appstreamcli validate-tree --no-net "$prefix" >"$scratch/appstream-tree.log" 2>&1; then
  cat "$scratch/appstream-tree.log"
  fail "appstreamcli validate-tree rejects the installed tree"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
if [ "$skips" -gt 0 ]; then
  echo "Every check made passed, but $skips were skipped (see SKIP above)"
  exit 77
fi
echo "The installed suite is complete"
