#!/usr/bin/env bash
# scripts/run in a scratch copy of the project whose setup, build and program only report: the set-up and
# the build run in the project's folder, and the program in the caller's folder with the caller's
# arguments, so that a document named by a relative path is found.
#
#   run_test.sh SOURCE_DIR
set -euo pipefail
source="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

project="$root/project"
mkdir -p "$project/scripts" "$project/build" "$root/caller/docs"
cp "$source/scripts/run" "$project/scripts/run"
for step in setup build; do
  printf '#!/bin/sh\npwd > "%s/%s.folder"\n' "$root" "$step" > "$project/scripts/$step"
done
cat > "$project/build/tavolin" <<PROGRAM
#!/bin/sh
pwd > "$root/program.folder"
for argument in "\$@"; do
  if [ -f "\$argument" ]; then echo "found \$argument"; else echo "missing \$argument"; fi
done > "$root/program.arguments"
PROGRAM
chmod +x "$project/scripts/"* "$project/build/tavolin"
printf 'document' > "$root/caller/docs/labels.qlb"

(cd "$root/caller" && "$project/scripts/run" docs/labels.qlb "two words.qlb") || fail "scripts/run failed"

for step in setup build; do
  [ "$(cat "$root/$step.folder")" = "$project" ] || fail "the $step ran in $(cat "$root/$step.folder")"
done
[ "$(cat "$root/program.folder")" = "$root/caller" ] || fail "the program started in $(cat "$root/program.folder")"
printf 'found docs/labels.qlb\nmissing two words.qlb\n' | cmp -s - "$root/program.arguments" ||
  fail "the program was given: $(cat "$root/program.arguments")"
echo "scripts/run starts the program where it was called"
