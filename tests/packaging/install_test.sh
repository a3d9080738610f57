#!/usr/bin/env bash
# The installation as `cmake --install` makes it in a scratch folder: the program and what lives beside it,
# the command on the PATH leading to it, a valid desktop entry that opens ".qlb" files, and the MIME type
# that the shell's MIME database gives them.
#
#   install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

program=$(readlink -f "$root/usr/bin/tavolin")
[ "$program" = "$root/usr/lib/tavolin/tavolin" ] || fail "usr/bin/tavolin leads to '$program'"
[ -x "$program" ] || fail "the program is not executable"
for f in Paper.dll Help.chm Paper.pwd; do
  [ -s "$root/usr/lib/tavolin/$f" ] || fail "$f is not beside the program"
done
[ "$(stat -c %a "$root/usr/lib/tavolin/Paper.pwd")" = 600 ] || fail "Paper.pwd is readable by others"
grep -q '^Font_FaceName=Arial' "$root/usr/lib/tavolin/SetupInfo.ini" || fail "no first-start settings beside the program"
# Installing again keeps the settings that the users have made since.
printf 'UserInch=0\r\n' >> "$root/usr/lib/tavolin/SetupInfo.ini"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
grep -q '^UserInch=0' "$root/usr/lib/tavolin/SetupInfo.ini" || fail "a new installation replaced the users' settings"

entry="$root/usr/share/applications/tavolin.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=tavolin %f' "$entry" || fail "the desktop entry does not hand the file to the program"
grep -qx 'MimeType=application/x-pelmorabar-document;' "$entry" || fail "the desktop entry names no MIME type"
[ -s "$root/usr/share/icons/hicolor/48x48/apps/tavolin.png" ] || fail "no icon of the program"
[ -s "$root/usr/share/icons/hicolor/48x48/mimetypes/application-x-pelmorabar-document.png" ] ||
  fail "no icon of the document"

update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "the MIME package does not compile"
grep -qx '50:application/x-pelmorabar-document:\*.qlb' "$root/usr/share/mime/globs2" ||
  fail "the MIME database does not give *.qlb the document's type"
grep -qx 'application/x-pelmorabar-document' "$root/usr/share/mime/types" || fail "the MIME type is not known"
echo "installation complete"
