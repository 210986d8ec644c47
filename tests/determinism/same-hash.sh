#!/usr/bin/env bash
# One seed and one script give one hash, whether or not pictures are taken on the way; another seed gives another.
set -euo pipefail
drive=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same script with a picture taken after every command.
awk -v dir="$work" '{ print } /^[a-z]/ && !/^print/ { printf "shot %s/frame%d.png\n", dir, NR }' "$script" > "$work/with-shots.drive"

plain=$("$drive" --seed 7 "$script")
shots=$("$drive" --seed 7 "$work/with-shots.drive")
other=$("$drive" --seed 8 "$script")
ls "$work"/frame*.png > /dev/null

echo "seed 7: $plain; with pictures: $shots; seed 8: $other"
[ "$plain" = "$shots" ] || { echo "taking pictures changed the run"; exit 1; }
[ "$plain" != "$other" ] || { echo "another seed gave the same run"; exit 1; }
