#!/usr/bin/env python3
"""The local shop's demo media.

  make_demo_media.py clips <folder>
      Makes the clear clips once (the build runs it): a handful of short VP8
      clips, each a test pattern of its own colour with its name drawn in, in a
      small and a larger rendition, and a trailer clip. Already made clips stay.

  make_demo_media.py package <clips folder> <folder> <shop port> [--packager PATH]
      Gives every title of the shop's catalogue its media under <folder>/media,
      as the catalogue's links name them, and the key records under
      <folder>/keys (never served):
        <vendor>/<def>/stream.f4m, lo.webm, hi.webm   the protected stream
        <vendor>/<def>/<vendor>_<def>.mp4 (+ .metadata) the protected download
        <vendor>/<def>/cast.mp4                        the clear file for a TV
        trailers/<id>.mp4                              the clear trailer
      Titles share the clips (a title's clip is its id modulo the number of
      clips), so packaging is one run of the packaging tool per clip and
      rendition; the rest are links. The licence server's address (with the
      port) is written into the protected files' DRM data, so a folder serves
      one port. A folder finished after the clips were made is left as it is.

The clip of a title is also what the tests look for in a played frame
(clip_colour below).
"""
import base64
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "tools", "localshop", "data")

# (name, colour 0xRRGGBB): the distinct clips the titles share.
CLIPS = [
    ("Clip A", 0x2060C0),
    ("Clip B", 0xC03020),
    ("Clip C", 0x20A040),
    ("Clip D", 0xC0A020),
    ("Clip E", 0x8030B0),
    ("Clip F", 0x20A0A0),
]
TRAILER = ("Trailer", 0x606060)
RENDITIONS = [("lo", 320, 180, "sd480", 400), ("hi", 640, 360, "hd720", 900)]
SECONDS = 8
FPS = 25
DEFINITIONS = ["sd480", "hd720"]
DOMAIN = "demo.localshop"


def clip_index(title_id):
    return int(title_id) % len(CLIPS)


def clip_colour(title_id):
    return CLIPS[clip_index(title_id)][1]


def has_element(name):
    return subprocess.run(["gst-inspect-1.0", name], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def make_clip(path, caption, colour, width, height, seconds, caption_on):
    tmp = path + ".part"
    pipeline = ["gst-launch-1.0", "-q", "videotestsrc", "pattern=solid-color",
                "foreground-color=0xff%06x" % colour, "num-buffers=%d" % (seconds * FPS), "!",
                "video/x-raw,width=%d,height=%d,framerate=%d/1" % (width, height, FPS), "!"]
    if caption_on:
        # The caption sits low in the picture, so the picture's upper half keeps the clip's colour.
        pipeline += ["textoverlay", "text=%s" % caption, "valignment=bottom", "halignment=center",
                     "font-desc=Sans %d" % max(10, height // 10), "!"]
    pipeline += ["vp8enc", "deadline=1", "!", "webmmux", "!", "filesink", "location=%s" % tmp]
    subprocess.run(pipeline, check=True)
    os.replace(tmp, path)


def make_clips(folder):
    if shutil.which("gst-launch-1.0") is None:
        sys.exit("make_demo_media: gst-launch-1.0 is missing (gstreamer1.0-tools)")
    os.makedirs(folder, exist_ok=True)
    caption_on = has_element("textoverlay")
    if not caption_on:
        print("make_demo_media: no textoverlay (gstreamer1.0-x): the clips carry no caption", file=sys.stderr)
    jobs = []
    for index, (name, colour) in enumerate(CLIPS + [TRAILER]):
        stem = "trailer" if (name, colour) == TRAILER else "clip%d" % index
        for rendition, width, height, definition, _ in RENDITIONS:
            if stem == "trailer" and rendition != "lo":
                continue
            path = os.path.join(folder, "%s-%s.webm" % (stem, rendition))
            if os.path.exists(path):
                continue
            jobs.append((path, "%s %s" % (name, definition if stem != "trailer" else ""), colour, width, height))
    # A few encoders at a time: each is short and single-threaded.
    with ThreadPoolExecutor(max_workers=4) as pool:
        for future in [pool.submit(make_clip, p, c.strip(), col, w, h, SECONDS, caption_on)
                       for p, c, col, w, h in jobs]:
            future.result()


def titles():
    """(id, vendor) of every title the catalogue's links can name: movies, shows and episodes."""
    with open(os.path.join(DATA, "movies.json")) as f:
        movies = json.load(f)
    with open(os.path.join(DATA, "tvshows.json")) as f:
        shows = json.load(f)
    out = [(m["id"], m["vendor_id"]) for m in movies]
    for show in shows:
        out.append((show["id"], show["vendor_id"]))
        for season in show.get("seasons", []):
            for episode in season.get("episodes", []):
                out.append((episode["id"], episode["vendor_id"]))
    return out


def link(target, path):
    if os.path.lexists(path):
        os.remove(path)
    os.symlink(os.path.relpath(target, os.path.dirname(path)), path)


def package(clips, folder, port, packager):
    done = os.path.join(folder, ".complete")
    sources = [os.path.join(clips, "clip%d-%s.webm" % (index, rendition))
               for index in range(len(CLIPS)) for rendition, *_ in RENDITIONS]
    sources.append(os.path.join(clips, "trailer-lo.webm"))
    for source in sources:
        if not os.path.exists(source):
            sys.exit("make_demo_media: the clips are not made (make_demo_media.py clips %s)" % clips)
    # Made from these clips: nothing to do.
    if os.path.exists(done) and os.path.getmtime(done) >= max(os.path.getmtime(s) for s in sources):
        return
    if os.path.exists(folder):
        shutil.rmtree(folder)
    media = os.path.join(folder, "media")
    keys = os.path.join(folder, "keys")
    shared = os.path.join(media, "clips")
    os.makedirs(shared)
    os.makedirs(keys)
    server = "http://127.0.0.1:%d/drm/" % port
    for index in range(len(CLIPS)):
        renditions = []
        for rendition, _, _, definition, bitrate in RENDITIONS:
            clear = os.path.join(clips, "clip%d-%s.webm" % (index, rendition))
            out = os.path.join(shared, "clip%d-%s.webm" % (index, rendition))
            subprocess.run([packager, "--in", clear, "--out", out, "--content-id", "DEMO-CLIP%d-%s" % (index, rendition.upper()),
                            "--domain", DOMAIN, "--server", server, "--keys", keys],
                           check=True, stdout=subprocess.DEVNULL)
            with open(out + ".metadata", "rb") as f:
                renditions.append((rendition, definition, bitrate, base64.b64encode(f.read()).decode()))
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<manifest version="1">']
        for n, (rendition, definition, bitrate, metadata) in enumerate(renditions, 1):
            lines.append('  <drmMetadata id="drm%d">%s</drmMetadata>' % (n, metadata))
            lines.append('  <media url="%s.webm" streamName="%s" bitrate="%d" drmMetadataId="drm%d"/>'
                         % (rendition, definition, bitrate, n))
        lines.append("</manifest>")
        with open(os.path.join(shared, "clip%d.f4m" % index), "w") as f:
            f.write("\n".join(lines) + "\n")
        shutil.copyfile(os.path.join(clips, "clip%d-lo.webm" % index), os.path.join(shared, "clip%d-cast.webm" % index))
    shutil.copyfile(os.path.join(clips, "trailer-lo.webm"), os.path.join(shared, "trailer.webm"))
    trailers = os.path.join(media, "trailers")
    os.makedirs(trailers)
    for title_id, vendor in titles():
        c = os.path.join(shared, "clip%d" % clip_index(title_id))
        link(os.path.join(shared, "trailer.webm"), os.path.join(trailers, "%d.mp4" % title_id))
        for definition in DEFINITIONS:
            d = os.path.join(media, vendor, definition)
            os.makedirs(d, exist_ok=True)
            link(c + ".f4m", os.path.join(d, "stream.f4m"))
            link(c + "-lo.webm", os.path.join(d, "lo.webm"))
            link(c + "-hi.webm", os.path.join(d, "hi.webm"))
            download = "lo" if definition == "sd480" else "hi"
            link(c + "-%s.webm" % download, os.path.join(d, "%s_%s.mp4" % (vendor, definition)))
            link(c + "-%s.webm.metadata" % download, os.path.join(d, "%s_%s.mp4.metadata" % (vendor, definition)))
            link(c + "-cast.webm", os.path.join(d, "cast.mp4"))
    open(done, "w").close()


def main(argv):
    if len(argv) >= 3 and argv[1] == "clips":
        make_clips(argv[2])
        return 0
    if len(argv) >= 5 and argv[1] == "package":
        packager = os.path.join(os.environ.get("BUILD_DIR", os.path.join(ROOT, "build")), "tools", "drmpackager",
                                "drmpackager")
        if "--packager" in argv:
            packager = argv[argv.index("--packager") + 1]
        package(argv[2], argv[3], int(argv[4]), packager)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
