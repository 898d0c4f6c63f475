#!/usr/bin/env bash
# docs.sh SOURCE_FOLDER: every picture and page that the README and docs/ link to is in the repository.
set -uo pipefail
cd "$1" || exit 1
status=0
for page in README.md docs/*.md; do
    folder=$(dirname "$page")
    # Markdown links and pictures: ](target) or ](target "title"); addresses and anchors are not files.
    while read -r target; do
        target=${target%%#*}
        [ -n "$target" ] || continue
        [ -e "$folder/$target" ] || { echo "$page links to $target, which is missing"; status=1; }
    done < <(grep -oE '\]\([^) ]+' "$page" | sed 's/^](//' | grep -vE '^[a-z]+:|^#')
done
pictures=$(grep -oE '!\[[^]]*\]\([^)]+\)' README.md | wc -l)
[ "$pictures" -gt 0 ] || { echo "The README shows no pictures"; status=1; }
exit $status
