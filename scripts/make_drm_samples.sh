#!/usr/bin/env bash
# Makes the local shop's protected sample streams for ./run: for each title a
# viewer of the demo shop owns, "<vendor>/<definition>/stream.f4m" with two
# protected renditions, in <folder>/media, and their key records in
# <folder>/keys (never served). Needs gst-launch-1.0 and the built packaging
# tool. Usage: make_drm_samples.sh <folder> <shop port>
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
OUT="$1"
PORT="$2"
PACKAGER="$BUILD_DIR/tools/drmpackager/drmpackager"
command -v gst-launch-1.0 >/dev/null || { echo "make_drm_samples: gst-launch-1.0 is missing" >&2; exit 1; }
[ -x "$PACKAGER" ] || { echo "make_drm_samples: $PACKAGER is not built" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT/media" "$OUT/keys"
for size in 320x180 640x360; do
  w="${size%x*}"; h="${size#*x}"
  gst-launch-1.0 -q videotestsrc num-buffers=150 pattern=smpte ! "video/x-raw,width=$w,height=$h,framerate=30/1" \
    ! vp8enc deadline=1 ! webmmux ! filesink location="$WORK/$size.webm"
done
for vendor in FOX-1002 PARA-1003 SONY-1005 UNI-1006 WB-1007; do
  for def in sd480 hd720; do
    dir="$OUT/media/$vendor/$def"
    mkdir -p "$dir"
    for r in lo:320x180 hi:640x360; do
      name="${r%%:*}"; size="${r#*:}"
      "$PACKAGER" --in "$WORK/$size.webm" --out "$dir/$name.webm" --content-id "$vendor-$def-$name" \
        --domain demo.localshop --server "http://127.0.0.1:$PORT/drm/" --keys "$OUT/keys" >/dev/null
    done
    lo="$(base64 -w0 "$dir/lo.webm.metadata")"; hi="$(base64 -w0 "$dir/hi.webm.metadata")"
    cat >"$dir/stream.f4m" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<manifest version="1">
  <drmMetadata id="drm1">$lo</drmMetadata>
  <media url="lo.webm" streamName="sd480" bitrate="400" drmMetadataId="drm1"/>
  <drmMetadata id="drm2">$hi</drmMetadata>
  <media url="hi.webm" streamName="hd720" bitrate="900" drmMetadataId="drm2"/>
</manifest>
XML
  done
done
echo "make_drm_samples: samples in $OUT"
