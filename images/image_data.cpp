// Embeds the committed image files at build time: each picture's bytes are taken from its
// file (past the BMP or ICO file header) by the assembler, so nothing is loaded at run time.
#include "images.h"

#define KQ_STRING2(x) #x
#define KQ_STRING(x) KQ_STRING2(x)
#define KQ_SYMBOL(name) KQ_STRING(__USER_LABEL_PREFIX__) #name

// Places count bytes of file, from offset skip, under the symbol name in read-only data.
#define KQ_EMBED(name, file, skip, count)                                   \
    asm(".section .rdata,\"dr\"\n"                                         \
        ".balign 4\n"                                                       \
        ".globl " KQ_SYMBOL(name) "\n" KQ_SYMBOL(name) ":\n"                 \
        ".incbin \"" KQ_IMAGES_DIR "/" file "\", " #skip ", " #count "\n"   \
        ".text\n")

// BMP file header: 14 bytes. Single-image ICO: 6-byte directory + one 16-byte entry.
KQ_EMBED(BannerImage, "banner.bmp", 14, 134356);
KQ_EMBED(AppIcon, "window.ico", 22, 4264);
KQ_EMBED(ButtonIcon00, "icons/icon00.ico", 22, 2440);
KQ_EMBED(ButtonIcon01, "icons/icon01.ico", 22, 2440);
KQ_EMBED(ButtonIcon02, "icons/icon02.ico", 22, 2440);
KQ_EMBED(ButtonIcon03, "icons/icon03.ico", 22, 2440);
KQ_EMBED(ButtonIcon04, "icons/icon04.ico", 22, 2440);
KQ_EMBED(ButtonIcon05, "icons/icon05.ico", 22, 2440);
KQ_EMBED(ButtonIcon06, "icons/icon06.ico", 22, 2440);
KQ_EMBED(ButtonIcon07, "icons/icon07.ico", 22, 2440);
KQ_EMBED(ButtonIcon08, "icons/icon08.ico", 22, 2440);
KQ_EMBED(ButtonIcon09, "icons/icon09.ico", 22, 2440);
KQ_EMBED(ButtonIcon10, "icons/icon10.ico", 22, 2440);
KQ_EMBED(ButtonIcon11, "icons/icon11.ico", 22, 2440);
KQ_EMBED(ButtonIcon12, "icons/icon12.ico", 22, 2440);
KQ_EMBED(ButtonIcon13, "icons/icon13.ico", 22, 2440);

extern "C" {
extern const unsigned char ButtonIcon00[], ButtonIcon01[], ButtonIcon02[], ButtonIcon03[], ButtonIcon04[],
    ButtonIcon05[], ButtonIcon06[], ButtonIcon07[], ButtonIcon08[], ButtonIcon09[], ButtonIcon10[],
    ButtonIcon11[], ButtonIcon12[], ButtonIcon13[];
}

const unsigned char *const ButtonIcons[ButtonIconCount] = {
    ButtonIcon00, ButtonIcon01, ButtonIcon02, ButtonIcon03, ButtonIcon04, ButtonIcon05, ButtonIcon06,
    ButtonIcon07, ButtonIcon08, ButtonIcon09, ButtonIcon10, ButtonIcon11, ButtonIcon12, ButtonIcon13,
};
