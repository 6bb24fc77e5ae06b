#!/usr/bin/env bash
# The set-up as a newcomer meets it. With every package there it asks for
# nothing, as root or as a plain user; with one missing it installs as root or
# through sudo, and where it cannot, it names the package and the line to run,
# and fails. sudo and apt-get are stubs that fail loudly (but for one apt-get
# that works) and note each call.
#   setup_test.sh <scripts/setup>
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy a plain user can read wherever the sources are.
cp "$1" "$work/setup"
cp "$(dirname "$1")/packages" "$work/packages"
printf 'cmake\ntov-test-missing-package\n' > "$work/one-missing"
calls=$work/calls
: > "$calls"
chmod 666 "$calls"
mkdir "$work/no-sudo" "$work/sudo" "$work/apt-works" "$work/multiarch"
for stub in no-sudo/apt-get sudo/apt-get sudo/sudo apt-works/apt-get; do
  [ "$stub" = apt-works/apt-get ] && status=0 || status=97
  cat > "$work/$stub" <<STUB
#!/bin/sh
[ $status = 0 ] || echo "stub \$(basename "\$0") \$* called" >&2
echo "\$(basename "\$0") \$*" >> "$calls"
# The apt-get that works also says what it would fetch, when asked.
[ $status != 0 ] || case "\$*" in *--print-uris*) echo "'http://deb/a.deb' a.deb 1234567 MD5Sum:0" ;; esac
exit $status
STUB
  chmod 755 "$work/$stub"
done

# dpkg as a machine answers where every package is held, or installed for two
# architectures; sudo fails loudly there too.
cat > "$work/multiarch/dpkg-query" <<'STUB'
#!/bin/sh
printf 'installed\ninstalled\n'
STUB
cp "$work/sudo/sudo" "$work/sudo/apt-get" "$work/multiarch/"
chmod 755 "$work/multiarch/dpkg-query"

failures=0
# check <case> <root|plain> <stub folder> <list> <status> <calls> <text>...
check() {
  local name=$1 who=$2 stubs=$3 list=$4 want_status=$5 want_calls=$6
  shift 6
  local as=()
  if [ "$who" = plain ] && [ "$(id -u)" -eq 0 ]; then
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  elif [ "$who" = root ] && [ "$(id -u)" -ne 0 ]; then
    echo "skipped: $name (needs root)"
    return
  fi
  : > "$calls"
  local out status
  out=$("${as[@]}" env PATH="$work/$stubs:$PATH" bash "$work/setup" "$work/$list" 2>&1 </dev/null)
  status=$?
  local got_calls
  got_calls=$(paste -sd';' "$calls")
  local bad=""
  [ "$status" = "$want_status" ] || bad+=" status $status, not $want_status;"
  [ "$got_calls" = "$want_calls" ] || bad+=" calls [$got_calls], not [$want_calls];"
  for text in "$@"; do
    if [ -z "$text" ]; then
      [ -z "$out" ] || bad+=" said something;"
    else
      grep -qF -- "$text" <<<"$out" || bad+=" lacks \"$text\";"
    fi
  done
  if [ -n "$bad" ]; then
    echo "FAILED: $name:$bad"
    echo "$out" | sed 's/^/    | /'
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

line="apt-get update && apt-get install -y --no-install-recommends tov-test-missing-package"
check "every package there, as root" root sudo packages 0 "" ""
check "every package there, as a plain user" plain sudo packages 0 "" ""
check "every package held or of two architectures, as a plain user" plain multiarch packages 0 "" ""
check "a list that cannot be read is told" plain sudo no-such-list 1 "" "cannot be read"
check "one missing, as root: only it is installed, with apt-get's figure" root apt-works one-missing 0 \
  "apt-get update -qq;apt-get install --print-uris -qq --no-install-recommends tov-test-missing-package;apt-get install -y -qq --no-install-recommends tov-test-missing-package" \
  "Installing the missing system packages: tov-test-missing-package" "(apt-get downloads 1.2 MB)"
check "one missing, as root: apt-get, whose failure is told" root no-sudo one-missing 1 "apt-get update -qq" \
  "Missing system packages: tov-test-missing-package" "  $line"
check "one missing, as a plain user with sudo: through sudo, whose failure is told" plain sudo one-missing 1 \
  "sudo apt-get update -qq" "Missing system packages: tov-test-missing-package" "  su -c '$line'"
if PATH="$work/no-sudo:$PATH" command -v sudo >/dev/null; then
  echo "skipped: one missing, without root or sudo (this machine has sudo)"
else
  check "one missing, without root or sudo: the package and the line to run" plain no-sudo one-missing 1 "" \
    "Missing system packages: tov-test-missing-package" "  su -c '$line'"
fi
[ "$failures" -eq 0 ]
