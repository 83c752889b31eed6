#!/usr/bin/env bash
# Installs the game into a fresh prefix, moves the prefix elsewhere and starts both programs from
# there with nothing that names the source tree: each must find what it ships with beside itself.
set -euo pipefail
build="$1"
work="$(mktemp -d "$build/install-check.XXXXXX")"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix="$work/moved"
unset TUMBLEYARD_ASSETS TUMBLEYARD_CONTENT

desktop-file-validate "$prefix/share/applications/tumbleyard.desktop"
icon="$(sed -n 's/^Icon=//p' "$prefix/share/applications/tumbleyard.desktop")"
test -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"

"$prefix/bin/tumbleyard-server" --data-dir "$work/server" >"$work/server.out" 2>"$work/server.err" &
server=$!
for _ in $(seq 200); do
  [ -s "$work/server.out" ] || ! kill -0 "$server" 2>/dev/null && break
  sleep 0.1
done
kill "$server" 2>/dev/null || true
wait "$server" || true
if ! grep -Eq '^127\.0\.0\.1:[0-9]+#sha256//' "$work/server.out"; then
  echo "the installed server did not start:" >&2
  cat "$work/server.err" >&2
  exit 1
fi

# A game that cannot find its scenes says so and stops at once; one that found them runs on.
status=0
SDL_VIDEODRIVER=offscreen timeout 8 "$prefix/bin/tumbleyard" --data-dir "$work/game" >/dev/null 2>"$work/game.err" ||
  status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed game stopped with status $status:" >&2
  grep -v '^ - \|^\[STACK\]\|^$' "$work/game.err" | tail -5 >&2
  exit 1
fi
echo "installed, moved and started from $prefix"
