#!/usr/bin/env bash
# Starts the built local shop on 127.0.0.1 and opens the built application
# against it; the shop stops when the window closes. ./run calls it after
# building. RYV_SHOP_PORT names the shop's port (8088, the port the demo
# settings point at, unless told otherwise); the application is told the same
# port. Extra arguments go to the application.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
PORT="${RYV_SHOP_PORT:-8088}"

# Without a display Qt would abort with an unhelpful message.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "The application needs a display: run it inside a desktop session (DISPLAY or WAYLAND_DISPLAY set)," >&2
  echo "or without a window: QT_QPA_PLATFORM=offscreen ./run" >&2
  exit 1
fi

SHOP_LOG="$(mktemp)"
# The shop also plays a Smart TV; the application's UPnP search goes to the
# shop's SSDP answerer on loopback instead of the network's multicast group.
SSDP_PORT="${RYV_SSDP_PORT:-$((PORT + 1))}"
# Protected sample streams for the titles the demo viewers own (made once per
# port; playback of streams needs them, everything else runs without).
SAMPLES="$BUILD_DIR/drm-samples-$PORT"
SAMPLE_ARGS=()
if [ ! -d "$SAMPLES/media" ]; then
  "$ROOT/scripts/make_drm_samples.sh" "$SAMPLES" "$PORT" >/dev/null 2>&1 || rm -rf "$SAMPLES"
fi
[ -d "$SAMPLES/media" ] && SAMPLE_ARGS=(--media-dir "$SAMPLES/media" --drm-keys "$SAMPLES/keys")
"$BUILD_DIR/tools/localshop/localshop" --port "$PORT" --ssdp-port "$SSDP_PORT" "${SAMPLE_ARGS[@]}" >"$SHOP_LOG" 2>&1 &
export RYV_SSDP_TARGET="127.0.0.1:$SSDP_PORT"
# A Chromecast browse goes to loopback too (tools/castreceiver answers there
# when started with --discovery-port on this port), never the mDNS group.
export RYV_MDNS_TARGET="127.0.0.1:${RYV_MDNS_PORT:-$((PORT + 2))}"
SHOP_PID=$!
trap 'kill $SHOP_PID 2>/dev/null || true; rm -f "$SHOP_LOG"' EXIT
# The application's first connectivity answer decides its first screen: wait
# until this shop says that it listens (at most 5 s). Another program that
# holds the port must not pass for the shop.
for _ in $(seq 50); do
  grep -q "^localshop on " "$SHOP_LOG" && break
  if ! kill -0 "$SHOP_PID" 2>/dev/null; then
    echo "The local shop cannot listen on 127.0.0.1:$PORT; is another program using that port?" >&2
    sed 's/^/  /' "$SHOP_LOG" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q "^localshop on " "$SHOP_LOG"; then
  echo "The local shop did not start within 5 s" >&2
  exit 1
fi
# Exits non-zero with the reason when the start-up cannot begin.
RYV_SHOP_PORT="$PORT" "$BUILD_DIR/src/ryvmediaplayer" "$@"
