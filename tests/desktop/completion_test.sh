#!/usr/bin/env bash
# Drives the bash completion of wendral-maze as bash does: loads it into a clean bash, finds the
# function that `complete` registered for the command, and runs it on each command line below with the
# cursor at the end, comparing the words offered.
# Usage: completion_test.sh COMPLETION_FILE
set -euo pipefail
completion=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/pictures"
touch "$work/square.png" "$work/plan.svg" "$work/notes.txt" "$work/with space.png"

# Command line | the words offered, sorted (blank: nothing).
cases=(
  "wendral-maze |layout maze plan render select"
  "wendral-maze re|render"
  "wendral-maze -|--help --version"
  "wendral-maze layout |--area --help --style"
  "wendral-maze select --|--budget --candidates --draw --help --rooms --seed --solution --style --threads"
  "wendral-maze render --style |hex square"
  "wendral-maze plan --style h|hex"
  "wendral-maze render --style hex --s|--scale --seed --size --solution"
  "wendral-maze render --scale |1 1.25 1.5 2 3"
  "wendral-maze maze --rooms 4x3 --digits 12345678 --draw --|--solution --style"
  "wendral-maze select --seed --draw --|--budget --candidates --draw --rooms --solution --style --threads"
  "wendral-maze render --digits |"
  "wendral-maze render --help |"
  "wendral-maze bogus --|"
  "wendral-maze render --style square --png |pictures square.png with space.png"
  "wendral-maze render --png sq|square.png"
  "wendral-maze plan --svg |pictures plan.svg"
)

cd "$work"
fail=0
for case in "${cases[@]}"; do
  line=${case%%|*}
  want=${case#*|}
  got=$(env -i PATH="$PATH" bash --norc --noprofile -c '
    source "$1" || exit 1
    registered=$(complete -p wendral-maze) || exit 1
    function=$(sed -n "s/.*-F \([^ ]*\) .*/\1/p" <<<"$registered")
    read -ra COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$2
    COMP_POINT=${#2}
    "$function" wendral-maze "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd " " -
  ' bash "$completion" "$line")
  if [[ $got != "$want" ]]; then
    echo "'$line': offered '$got', expected '$want'" >&2
    fail=1
  fi
done
exit $fail
