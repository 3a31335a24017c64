// The built-in pictures as constant data in the exact layouts the platform takes from
// memory: the banner as a BITMAPINFOHEADER followed by its pixels, the icons in the
// icon-resource image layout (header, 32-bit colour image, 1-bit mask).
#pragma once

enum {
    BannerWidth = 492,
    BannerHeight = 91,
    BannerPixelBytes = 134316,   // 91 rows of 1,476 bytes, bottom row first
    AppIconSize = 32,            // pixels, square
    AppIconBytes = 4264,
    ButtonIconSize = 24,
    ButtonIconBytes = 2440,
    ButtonIconCount = 14,
    IconResourceVersion = 0x00030000  // the icon-resource format version the icons are made from
};

extern "C" {
extern const unsigned char BannerImage[];   // header, then BannerPixelBytes of pixels
extern const unsigned char AppIcon[];       // AppIconBytes
}

// Icons 0..6 beside the left column's rows, 7..13 beside the right column's.
extern const unsigned char *const ButtonIcons[ButtonIconCount];
