/* The pictures the game draws as they are stored: raw pixels (BMP and PAM
   files), in the program's read-only data. Nothing decodes them: the game
   draws straight from here. Each is NAME, its bytes, and NAME_size, their
   count. The splash starts on a page boundary, so that the pages it has drawn
   can be handed back to the system. */
.macro raw_picture name, file, alignment
    .section .rodata
    .balign \alignment
    .globl \name
    .hidden \name
    .type \name, @object
\name:
    .incbin "\file"
\name\()_end:
    .size \name, \name\()_end - \name
    .balign 8
    .globl \name\()_size
    .hidden \name\()_size
    .type \name\()_size, @object
\name\()_size:
    .quad \name\()_end - \name
    .size \name\()_size, 8
.endm

    raw_picture evoduru_splash, "splash.bmp", 4096
    raw_picture evoduru_player_icon_16, "icon-player-16.pam", 16
    raw_picture evoduru_player_icon_32, "icon-player-32.pam", 16
    raw_picture evoduru_computer_icon_16, "icon-computer-16.pam", 16
    raw_picture evoduru_computer_icon_32, "icon-computer-32.pam", 16

/* No executable stack. */
    .section .note.GNU-stack, "", @progbits
