#!/usr/bin/env python3
"""Checks the committed image files byte by byte: the banner bitmap, the fourteen button
icons, the window icon and the executable's icon must keep the exact layouts that the
launcher embeds (header fields, lengths, offsets and the transparency masks).

Usage: python3 tools/images/check.py images/      exit code 0 when every file is valid.
"""
import os
import struct
import sys

BANNER_W, BANNER_H = 492, 91
BUTTON_ICON_COUNT = 14


def mask_row_bytes(width):
    """Bytes in one row of a 1-bit mask, padded to a 32-bit boundary."""
    return (width + 31) // 32 * 4


def icon_image_length(size):
    return 40 + size * size * 4 + mask_row_bytes(size) * size


class Checker:
    def __init__(self):
        self.errors = []

    def expect(self, what, got, wanted):
        if got != wanted:
            self.errors.append("%s: %r, expected %r" % (what, got, wanted))
        return got == wanted

    def fail(self, what):
        self.errors.append(what)

    def check_bitmap_header(self, name, data, width, height, bits, size_image):
        """Checks a BITMAPINFOHEADER at the start of data; all unnamed fields are 0."""
        if len(data) < 40:
            self.fail("%s: header cut short" % name)
            return False
        fields = struct.unpack_from("<IiiHHIIiiII", data, 0)
        names = ("biSize", "biWidth", "biHeight", "biPlanes", "biBitCount", "biCompression",
                 "biSizeImage", "biXPelsPerMeter", "biYPelsPerMeter", "biClrUsed",
                 "biClrImportant")
        wanted = (40, width, height, 1, bits, 0, size_image, 0, 0, 0, 0)
        ok = True
        for field, got, want in zip(names, fields, wanted):
            ok &= self.expect("%s %s" % (name, field), got, want)
        return ok

    def check_icon_image(self, name, image, size):
        """Checks one 32-bit icon image: header, length and that the AND mask marks exactly
        the fully transparent pixels (and the corners are among them)."""
        colour_bytes = size * size * 4
        row = mask_row_bytes(size)
        if not self.expect("%s length" % name, len(image), icon_image_length(size)):
            return
        if not self.check_bitmap_header(name, image, size, size * 2, 32,
                                        colour_bytes + row * size):
            return
        colour = image[40:40 + colour_bytes]
        mask = image[40 + colour_bytes:]
        bad_mask = 0
        for y in range(size):  # stored bottom row first
            for x in range(size):
                alpha = colour[(y * size + x) * 4 + 3]
                bit = (mask[y * row + x // 8] >> (7 - x % 8)) & 1
                if bit != (alpha == 0):
                    bad_mask += 1
            for x in range(size, row * 8):
                if (mask[y * row + x // 8] >> (7 - x % 8)) & 1:
                    self.fail("%s: mask padding bit set in stored row %d" % (name, y))
                    break
        if bad_mask:
            self.fail("%s: %d mask bits disagree with the alpha channel" % (name, bad_mask))

        def alpha_at(x, y_top):
            return colour[((size - 1 - y_top) * size + x) * 4 + 3]

        for x, y in ((0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1)):
            if alpha_at(x, y) != 0:
                self.fail("%s: corner pixel (%d,%d) is not transparent" % (name, x, y))
        if alpha_at(size // 2, size // 2) != 255:
            self.fail("%s: centre pixel is not opaque" % name)

    def check_ico(self, path, sizes):
        """Checks an ICO file holding one 32-bit image per size, stored in the given order
        directly after the directory. Returns the images."""
        name = os.path.basename(path)
        with open(path, "rb") as f:
            data = f.read()
        count = len(sizes)
        first = 6 + 16 * count
        total = first + sum(icon_image_length(s) for s in sizes)
        if not self.expect("%s file size" % name, len(data), total):
            return []
        self.expect("%s ICONDIR" % name, struct.unpack_from("<HHH", data, 0), (0, 1, count))
        images = []
        offset = first
        for i, size in enumerate(sizes):
            entry = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
            length = icon_image_length(size)
            self.expect("%s entry %d" % (name, i), entry,
                        (size % 256, size % 256, 0, 0, 1, 32, length, offset))
            image = data[offset:offset + length]
            self.check_icon_image("%s image %d" % (name, i), image, size)
            images.append(image)
            offset += length
        return images

    def check_banner(self, path):
        name = os.path.basename(path)
        with open(path, "rb") as f:
            data = f.read()
        pixels = BANNER_W * 3 * BANNER_H
        if not self.expect("%s file size" % name, len(data), 14 + 40 + pixels):
            return
        self.expect("%s BITMAPFILEHEADER" % name, struct.unpack_from("<2sIHHI", data, 0),
                    (b"BM", 14 + 40 + pixels, 0, 0, 54))
        self.check_bitmap_header(name, data[14:], BANNER_W, BANNER_H, 24, pixels)


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "images")
    checker = Checker()
    try:
        checker.check_banner(os.path.join(folder, "banner.bmp"))
        for n in range(BUTTON_ICON_COUNT):
            checker.check_ico(os.path.join(folder, "icons", "icon%02d.ico" % n), [24])
        window = checker.check_ico(os.path.join(folder, "window.ico"), [32])
        app = checker.check_ico(os.path.join(folder, "app.ico"), [16, 32, 48])
        # The window icon is the executable's 32-pixel image, so both show the same picture.
        if window and len(app) == 3 and window[0] != app[1]:
            checker.fail("window.ico differs from the 32-pixel image of app.ico")
    except OSError as e:
        checker.fail(str(e))
    for error in checker.errors:
        print("check: " + error, file=sys.stderr)
    if checker.errors:
        return 1
    print("check: all images valid")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
