#!/usr/bin/env python3
"""Makes the icon's files at every size from the drawings in this folder.

The picture is drawn by hand as XPM at the small sizes, where shrinking would blur it
(zantovel-16.xpm, zantovel-24.xpm, zantovel-32.xpm, zantovel-48.xpm). Every other size is the
32 x 32 drawing scaled by a whole number, each pixel made a square of pixels, so that no edge
is smoothed; a size that is neither drawn nor a whole multiple of 32 is refused.

    make_icons.py DRAWINGS OUTPUT [--png N...] [--pixels N...] [--ico N...] [--home-screen N]
                  [--maskable N]

writes OUTPUT/zantovel-N.png (8-bit indexed, transparent outside the picture),
OUTPUT/zantovel-N.pixels (the picture as the Linux window expands it, see pixels()),
OUTPUT/zantovel.ico (8-bit indexed pictures with their masks, and the
256 one as a PNG, as Windows reads it), OUTPUT/zantovel-home-N.png, the whole picture on
white with a margin, for a phone's home screen, which shows no transparency, and
OUTPUT/zantovel-maskable-N.png, the picture on white inside the circle that an installed web
app's icon may be cut down to (four fifths of its side across), the white to its edges.
"""

import argparse
import math
import pathlib
import re
import struct
import sys
import zlib

BASE = 32
TRANSPARENT = None


class Picture:
    """Rows of palette indices; palette entries are (r, g, b) or TRANSPARENT."""

    def __init__(self, palette, rows):
        self.palette = palette
        self.rows = rows

    @property
    def size(self):
        return len(self.rows)

    def scaled(self, factor):
        rows = []
        for row in self.rows:
            wide = [index for index in row for _ in range(factor)]
            rows.extend(list(wide) for _ in range(factor))
        return Picture(self.palette, rows)

    def on_background(self, size, colour):
        """The picture in the middle of a square of the given size and colour."""
        palette = [colour if entry is TRANSPARENT else entry for entry in self.palette]
        if colour not in palette:
            palette.append(colour)
        fill = palette.index(colour)
        before = (size - self.size) // 2
        after = size - self.size - before
        rows = [[fill] * size for _ in range(before)]
        for row in self.rows:
            rows.append([fill] * before + [fill if self.palette[i] is TRANSPARENT else i
                                           for i in row] + [fill] * after)
        rows.extend([fill] * size for _ in range(after))
        return Picture(palette, rows)


def xpm_strings(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.findall(r'"((?:[^"\\]|\\.)*)"', text)


def read_xpm(path):
    strings = xpm_strings(path.read_text(encoding="ascii"))
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    if width != height:
        raise ValueError(f"{path}: the picture is not square")
    keys = {}
    palette = []
    for line in strings[1:1 + colours]:
        key, spec = line[:per_pixel], line[per_pixel:].split()
        value = spec[spec.index("c") + 1]
        if value.lower() == "none":
            palette.append(TRANSPARENT)
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            palette.append(tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)))
        else:
            raise ValueError(f"{path}: colour {value!r} is not #RRGGBB or None")
        keys[key] = len(palette) - 1
    rows = []
    for line in strings[1 + colours:1 + colours + height]:
        if len(line) != width * per_pixel:
            raise ValueError(f"{path}: row {len(rows) + 1} is not {width} pixels wide")
        rows.append([keys[line[i:i + per_pixel]] for i in range(0, len(line), per_pixel)])
    if len(rows) != height:
        raise ValueError(f"{path}: {len(rows)} rows, not {height}")
    return Picture(palette, rows)


def picture_at(drawings, size):
    if size in drawings:
        return drawings[size]
    if size % BASE == 0:
        return drawings[BASE].scaled(size // BASE)
    raise ValueError(f"no drawing at {size} x {size}, and {size} is not a multiple of {BASE}")


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(picture, indexed=True):
    size = picture.size
    if indexed:
        header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)
        colours = [entry or (0, 0, 0) for entry in picture.palette]
        alpha = bytes(0 if entry is TRANSPARENT else 255 for entry in picture.palette)
        rows = b"".join(b"\0" + bytes(row) for row in picture.rows)
        chunks = png_chunk(b"PLTE", b"".join(bytes(c) for c in colours))
        if TRANSPARENT in picture.palette:
            chunks += png_chunk(b"tRNS", alpha.rstrip(b"\xff"))
    else:
        header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
        rgba = [bytes((0, 0, 0, 0)) if entry is TRANSPARENT else bytes(entry) + b"\xff"
                for entry in picture.palette]
        rows = b"".join(b"\0" + b"".join(rgba[i] for i in row) for row in picture.rows)
        chunks = b""
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + chunks
            + png_chunk(b"IDAT", zlib.compress(rows, 9)) + png_chunk(b"IEND", b""))


def pixels(picture):
    """The picture as the program expands it, with no parsing: its side and the palette's
    length (16-bit, little-endian), the palette as premultiplied ARGB (32-bit, little-endian;
    0 for transparent), then a palette index a pixel, row by row."""
    palette = [0 if entry is TRANSPARENT else 0xFF000000 | entry[0] << 16 | entry[1] << 8
               | entry[2] for entry in picture.palette]
    return (struct.pack("<HH", picture.size, len(palette))
            + struct.pack(f"<{len(palette)}I", *palette)
            + b"".join(bytes(row) for row in picture.rows))


def bmp_icon(picture):
    """An 8-bit indexed icon image: the colours, then the mask, rows bottom up."""
    size = picture.size
    # Transparent pixels are black under a set mask bit, so the screen shows through.
    palette = [entry or (0, 0, 0) for entry in picture.palette]
    if len(palette) > 256:
        raise ValueError("more than 256 colours")
    palette += [(0, 0, 0)] * (256 - len(palette))
    colour_stride = (size + 3) // 4 * 4
    mask_stride = ((size + 31) // 32) * 4
    colours = b""
    mask = b""
    for row in reversed(picture.rows):
        colours += bytes(row) + b"\0" * (colour_stride - size)
        bits = 0
        for i in row:
            bits = (bits << 1) | (picture.palette[i] is TRANSPARENT)
        bits <<= mask_stride * 8 - size
        mask += bits.to_bytes(mask_stride, "big")
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 8, 0,
                         len(colours) + len(mask), 0, 0, 256, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + table + colours + mask


def ico(pictures):
    images = []
    for picture in pictures:
        # Windows Vista and later read the biggest picture as a PNG, which keeps it small.
        if picture.size >= 256:
            images.append((picture.size, 32, png(picture, indexed=False)))
        else:
            images.append((picture.size, 8, bmp_icon(picture)))
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    data = b""
    for size, bits, image in images:
        side = 0 if size >= 256 else size
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, bits, len(image),
                                 offset + len(data))
        data += image
    return directory + data


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drawings", type=pathlib.Path)
    parser.add_argument("output", type=pathlib.Path)
    parser.add_argument("--png", type=int, nargs="*", default=[])
    parser.add_argument("--pixels", type=int, nargs="*", default=[])
    parser.add_argument("--ico", type=int, nargs="*", default=[])
    parser.add_argument("--home-screen", type=int, nargs="*", default=[])
    parser.add_argument("--maskable", type=int, nargs="*", default=[])
    arguments = parser.parse_args(argv)

    drawings = {}
    for path in sorted(arguments.drawings.glob("zantovel-*.xpm")):
        picture = read_xpm(path)
        if path.stem != f"zantovel-{picture.size}":
            raise ValueError(f"{path.name} holds a {picture.size} x {picture.size} picture")
        drawings[picture.size] = picture
    if BASE not in drawings:
        raise ValueError(f"the {BASE} x {BASE} drawing is missing")

    out = arguments.output
    out.mkdir(parents=True, exist_ok=True)
    for size in arguments.png:
        (out / f"zantovel-{size}.png").write_bytes(png(picture_at(drawings, size)))
    for size in arguments.pixels:
        (out / f"zantovel-{size}.pixels").write_bytes(pixels(picture_at(drawings, size)))
    if arguments.ico:
        (out / "zantovel.ico").write_bytes(ico([picture_at(drawings, size)
                                                for size in sorted(arguments.ico)]))
    for size in arguments.home_screen:
        # The biggest whole multiple of the drawing that leaves a margin around it.
        factor = (size - size // 16) // BASE
        picture = drawings[BASE].scaled(factor).on_background(size, (255, 255, 255))
        (out / f"zantovel-home-{size}.png").write_bytes(png(picture))
    for size in arguments.maskable:
        # The biggest whole multiple whose square fits in the middle circle, 0.8 of the side
        # across: a square's diagonal is its side times the square root of 2.
        factor = int(size * 0.8 / math.sqrt(2)) // BASE
        picture = drawings[BASE].scaled(factor).on_background(size, (255, 255, 255))
        (out / f"zantovel-maskable-{size}.png").write_bytes(png(picture))


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except (OSError, ValueError, KeyError) as error:
        sys.exit(f"make_icons.py: {error}")
