#!/usr/bin/env bash
# scripts/run in scratch copies of the project whose setup and build do nothing:
#  - with a program that only reports, the set-up and the build run in the project's folder, and the
#    program in the caller's folder with the caller's arguments, so that a document named by a relative
#    path is found;
#  - with the built program, on a machine whose CUPS (a server of the test's own) knows no queue, the run
#    gets a PDF printer of its own, says where its prints go, prints a document there from the command line
#    (-p), and stops that printer's server when the program ends; as root and, when the test runs as root,
#    as a user made for it.
#
#   run_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source="$1"
build="$2"
root="$(mktemp -d)"
chmod 755 "$root"
machine=""
user=""
cleanup() {
  [ -n "$machine" ] && "$source/scripts/printserver" stop "$machine"
  [ -n "$user" ] && userdel "$user" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of the project with scripts/run, whose setup and build only report where they ran.
scratch_project() {
  local project="$1"
  mkdir -p "$project/scripts" "$project/build"
  cp "$source/scripts/run" "$source/scripts/printserver" "$project/scripts/"
  for step in setup build; do
    printf '#!/bin/sh\npwd > "%s/%s.folder"\n' "$project" "$step" > "$project/scripts/$step"
  done
  chmod +x "$project/scripts/"*
}

# --- where the steps and the program run
project="$root/project"
scratch_project "$project"
mkdir -p "$root/caller/docs"
cat > "$project/build/tavolin" <<PROGRAM
#!/bin/sh
pwd > "$root/program.folder"
for argument in "\$@"; do
  if [ -f "\$argument" ]; then echo "found \$argument"; else echo "missing \$argument"; fi
done > "$root/program.arguments"
PROGRAM
chmod +x "$project/build/tavolin"
printf 'document' > "$root/caller/docs/labels.qlb"
# A machine whose print system knows a queue: the program starts as it is.
mkdir -p "$root/fakebin"
printf '#!/bin/sh\necho Office\n' > "$root/fakebin/lpstat"
chmod +x "$root/fakebin/lpstat"

(cd "$root/caller" && PATH="$root/fakebin:$PATH" "$project/scripts/run" docs/labels.qlb "two words.qlb") ||
  fail "scripts/run failed"

for step in setup build; do
  [ "$(cat "$project/$step.folder")" = "$project" ] || fail "the $step ran in $(cat "$project/$step.folder")"
done
[ "$(cat "$root/program.folder")" = "$root/caller" ] || fail "the program started in $(cat "$root/program.folder")"
printf 'found docs/labels.qlb\nmissing two words.qlb\n' | cmp -s - "$root/program.arguments" ||
  fail "the program was given: $(cat "$root/program.arguments")"
echo "scripts/run starts the program where it was called"

# --- a machine with CUPS and no queue
[ -x /usr/sbin/cupsd ] || { echo "SKIP: no cupsd (package cups)"; exit 0; }
export CUPS_SERVER
CUPS_SERVER="$("$source/scripts/printserver" start "$root/machine")" || fail "the machine's own cupsd did not start"
machine="$root/machine"
[ -z "$(lpstat -e)" ] || fail "the machine's print server knows a queue"

project="$root/built"
scratch_project "$project"
printf '#!/bin/sh\n' | tee "$project/scripts/setup" > "$project/scripts/build"
for f in tavolin Paper.dll Paper.pwd Help.chm; do cp "$build/$f" "$project/build/"; done
chmod -R a+rX "$project"

# Runs scripts/run -p as the user named (empty: the test's own) in a folder and home of that user's own.
print_as() {
  local who="$1" home="$2"
  local as=()
  mkdir -p "$home/caller" "$home/run" "$home/tmp"
  cp "$source/fuzz/corpus/document/code39-numbered-letter-stock" "$home/caller/labels.qlb"
  if [ -n "$who" ]; then
    chown -R "$who:" "$home"
    as=(setpriv --reuid="$who" --regid="$who" --init-groups --)
  fi
  chmod 700 "$home/run"
  (cd "$home/caller" &&
    "${as[@]}" env HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
      XDG_DATA_HOME="$home/data" TMPDIR="$home/tmp" QT_QPA_PLATFORM=offscreen \
      "$project/scripts/run" -p labels.qlb) > "$home/said" 2> "$home/errors" ||
    fail "scripts/run -p as ${who:-$(id -un)} ended with $?: $(cat "$home/errors")"

  grep -qx "CUPS knows no printer: this run prints to PDF files in $home/caller/prints" "$home/said" ||
    fail "scripts/run said: $(cat "$home/said")"
  local pdfs=("$home/caller/prints/"*.pdf)
  [ ${#pdfs[@]} -eq 1 ] && [ -s "${pdfs[0]}" ] || fail "the prints folder holds: $(ls -la "$home/caller/prints")"
  pdfinfo "${pdfs[0]}" | grep -qE '^Pages: +1$' || fail "the print is no one-page PDF: $(pdfinfo "${pdfs[0]}" 2>&1)"
  # The run's own server is gone with its folder.
  [ -z "$(ls -A "$home/tmp")" ] || fail "the run's print server left $(ls -A "$home/tmp")"
  ! pgrep -f "$home/tmp/tavolin-cups" >/dev/null || fail "the run's print server still runs"
  [ -z "$(lpstat -e)" ] || fail "the machine's print server got a queue"
  echo "scripts/run as ${who:-$(id -un)} printed into a PDF printer of its own"
}

print_as "" "$root/self"
if [ "$(id -u)" -eq 0 ]; then
  user="tvr$$"
  useradd -M -U -s /usr/sbin/nologin "$user" || fail "useradd $user failed"
  print_as "$user" "$root/user"
fi
