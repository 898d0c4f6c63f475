#!/usr/bin/env bash
# bake.sh BIN_FOLDER SOURCE_FOLDER: the bake makes the same bytes every time, and redoes only the recipes that a
# changed source reaches.
set -uo pipefail
bin=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "$*"
    status=1
}
# bake SOURCE OUT: prints the names of the recipes that it ran.
bake() { "$bin/bake" --source "$1" --out "$2" | sed -nE 's/^  baked [0-9]+ of [0-9]+: ([^ ]+) .*/\1/p'; }

bake "$source" "$work/first" >/dev/null || fail "the first bake failed"
bake "$source" "$work/second" >/dev/null || fail "the second bake failed"
diff -rq "$work/first" "$work/second" || fail "two bakes from nothing made different files"

redone=$(bake "$source" "$work/first")
[ -z "$redone" ] || fail "with nothing changed, the bake redid: $redone"

# The same sources, with one district's buildings edited.
mkdir "$work/source"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/source" -xf -
echo '// edited' >>"$work/source/content/city/districts/park.cpp"
redone=$(bake "$work/source" "$work/first")
grep -qx city <<<"$redone" || fail "an edited district did not bake the city again; it redid: $redone"
! grep -qx music <<<"$redone" || fail "an edited district baked the music again"
diff -rq "$work/first" "$work/second" || fail "a comment changed the baked files"
exit $status
