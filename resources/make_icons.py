#!/usr/bin/env python3
"""Draws the component's two icons as 16-colour .ico files.

manufacturer.ico: one 32x32 image, a factory building with saw-tooth roof and chimney.
device.ico: a 32x32 and a 16x16 image, a framed square crossed by a diagonal.
"""
import struct
import sys
from pathlib import Path

# The standard 16-colour palette (B, G, R, 0).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, SILVER, RED, BLUE, WHITE, NAVY = 0, 8, 7, 9, 12, 15, 4


def image(size, pixels, mask):
    """One icon image: BITMAPINFOHEADER, palette, 4-bit colour rows, 1-bit mask rows (bottom-up)."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    xor = bytearray()
    for y in reversed(range(size)):
        row = bytearray()
        for x in range(0, size, 2):
            row.append((pixels[y][x] << 4) | pixels[y][x + 1])
        while len(row) % 4:
            row.append(0)
        xor += row
    andm = bytearray()
    for y in reversed(range(size)):
        bits = 0
        row = bytearray()
        for x in range(size):
            bits = (bits << 1) | (1 if mask[y][x] else 0)
            if x % 8 == 7:
                row.append(bits)
                bits = 0
        while len(row) % 4:
            row.append(0)
        andm += row
    return header + pal + bytes(xor) + bytes(andm)


def ico(images):
    """An .ico file holding the given (size, image bytes) entries."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
        body += data
    return out + body


def canvas(size):
    return [[WHITE] * size for _ in range(size)], [[True] * size for _ in range(size)]


def paint(pix, mask, x, y, colour):
    pix[y][x] = colour
    mask[y][x] = False


def factory():
    pix, mask = canvas(32)
    for y in range(16, 30):                      # the hall
        for x in range(2, 30):
            paint(pix, mask, x, y, GREY if (x in (2, 29) or y == 29) else SILVER)
    for t in range(3):                           # saw-tooth roof
        for i in range(8):
            for y in range(16 - i, 16):
                paint(pix, mask, 4 + t * 8 + i, y, RED)
    for y in range(3, 16):                       # chimney
        for x in range(24, 28):
            paint(pix, mask, x, y, GREY)
    for wx in (5, 12, 19):                       # windows
        for y in range(20, 24):
            for x in range(wx, wx + 4):
                paint(pix, mask, x, y, BLUE)
    for y in range(24, 29):                      # door
        for x in range(25, 28):
            paint(pix, mask, x, y, BLACK)
    return image(32, pix, mask)


def framed_square(size):
    pix, mask = canvas(size)
    edge = size - 1
    for y in range(size):
        for x in range(size):
            frame = x in (0, 1, edge - 1, edge) or y in (0, 1, edge - 1, edge)
            if size == 16:
                frame = x in (0, edge) or y in (0, edge)
            diagonal = abs(x - (edge - y)) <= (1 if size == 32 else 0)
            colour = NAVY if frame else (RED if diagonal else WHITE)
            paint(pix, mask, x, y, colour)
    return image(size, pix, mask)


def main(out_dir):
    out = Path(out_dir)
    (out / "manufacturer.ico").write_bytes(ico([(32, factory())]))
    (out / "device.ico").write_bytes(ico([(32, framed_square(32)), (16, framed_square(16))]))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
