/* The splash as the player sees it (splash.ppm: a binary PPM of raw 24-bit
   pixels) in the program's read-only data, from a page boundary on: the game
   draws it from there, with nothing to decode or copy, and hands the pages
   it has drawn back to the system. */
    .section .rodata
    .balign 4096
    .globl evoduru_splash_ppm
    .hidden evoduru_splash_ppm
    .type evoduru_splash_ppm, @object
evoduru_splash_ppm:
    .incbin "splash.ppm"
evoduru_splash_ppm_end:
    .size evoduru_splash_ppm, evoduru_splash_ppm_end - evoduru_splash_ppm

    .balign 8
    .globl evoduru_splash_ppm_size
    .hidden evoduru_splash_ppm_size
    .type evoduru_splash_ppm_size, @object
evoduru_splash_ppm_size:
    .quad evoduru_splash_ppm_end - evoduru_splash_ppm
    .size evoduru_splash_ppm_size, 8

/* No executable stack. */
    .section .note.GNU-stack, "", @progbits
