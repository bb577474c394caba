#!/usr/bin/env bash
# The layer checks on small fixtures.
#   check_layers_test.sh <Qt module include folder>...
# The configure check on a tiny project: a core that reaches Widgets, `ui` or a window library through another
# library stops the configuration with a message naming the path; one that links plain libraries configures.
# The header check on a folder of one file: Qt Gui and Widgets headers are found, Qt Core's pass.
set -u
here=$(cd "$(dirname "$0")" && pwd)
checker=$here/../../check-core-headers
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
# link | LINK_ONLY | expected: ok, or the path the message must name
while IFS='|' read -r link only expected; do
  out=$(cmake -S "$here" -B "$scratch/$link$only" -DLINK="$link" -DLINK_ONLY="$only" 2>&1)
  status=$?
  if [ "$expected" = ok ]; then
    [ $status -eq 0 ] || { echo "FAIL: linking $link stopped the configuration:"; echo "$out"; failures=1; }
  elif [ $status -eq 0 ] || ! grep -qF "$expected" <<<"$(tr -s ' \n' ' ' <<<"$out")"; then
    echo "FAIL: linking $link (LINK_ONLY=$only) did not stop with \"$expected\":"; echo "$out"; failures=1
  fi
done <<'CASES'
plain|0|ok
ui|0|kalvo_core links ui (kalvo_core -> middle -> ui)
Qt6::Widgets|0|kalvo_core links Qt6::Widgets (kalvo_core -> middle -> Qt6::Widgets)
Qt6::Widgets|1|kalvo_core links Qt6::Widgets (kalvo_core -> middle -> Qt6::Widgets)
kalvo_window|0|kalvo_core links kalvo_window (kalvo_core -> middle -> kalvo_window)
CASES

# include | expected: ok or found
while IFS='|' read -r include expected; do
  folder=$scratch/core-$RANDOM
  mkdir -p "$folder"
  printf '#include "Own.h"\n  #  include <%s>\n#include <vector>\n' "$include" >"$folder/Rules.cpp"
  if "$checker" "$@" -- "$folder" >/dev/null 2>&1; then got=ok; else got=found; fi
  [ "$got" = "$expected" ] || { echo "FAIL: <$include> in a core: expected $expected, got $got"; failures=1; }
done <<'CASES'
QString|ok
QtCore/QRect|ok
QImage|found
qpainter.h|found
QWidget|found
QtWidgets/QWidget|found
QtGui/QColor|found
CASES
exit $failures
