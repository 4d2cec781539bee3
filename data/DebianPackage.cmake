# The Debian package (EVODURU_DEBIAN_PACKAGE=ON, built by scripts/package):
# the same install rules as any installation, plus what Debian's policy asks
# of a package, and CPack's DEB generator to pack them. CPack rather than a
# debian/ folder: the package's version, file list and paths then come from
# this build alone, with no second copy of the version in a debian/changelog,
# and the package is built outside the source tree.
#
# Included from data/CMakeLists.txt, after the other install rules.

if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR NOT CMAKE_INSTALL_BINDIR STREQUAL "games")
    message(FATAL_ERROR "EVODURU_DEBIAN_PACKAGE lays the game out as Debian does: configure with "
                        "-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games (scripts/package does)")
endif()

set(EVODURU_PACKAGE divar-evoduru)
set(EVODURU_MAINTAINER "The Divar Evoduru developers <maintainers@evoduru.org>")
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${EVODURU_PACKAGE})

# The changelog of a package without a Debian revision: one entry for the
# project's version, dated as its release.
execute_process(COMMAND env LC_ALL=C date -u -R -d ${EVODURU_RELEASE_DATE}
                OUTPUT_VARIABLE EVODURU_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(changelog.in changelog @ONLY)

# Debian's documents and manual pages are compressed, with no name or time
# stamp in the gzip header so that the package builds the same every time.
set(compressed)
foreach(file changelog divar-evoduru.6)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND gzip -9nkf ${file}
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        COMMENT "Compressing ${file}"
        VERBATIM)
    list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
endforeach()
add_custom_target(debian-compressed ALL DEPENDS ${compressed})

# Stripped as Debian's own packaging tools strip it: the symbols and the
# compiler's notes go, the build id stays.
install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
    --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/divar-evoduru\"
    COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/divar-evoduru.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz copyright DESTINATION ${docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${EVODURU_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${EVODURU_MAINTAINER})
set(CPACK_PACKAGE_VENDOR "The Divar Evoduru developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "naval battle against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Sink the fleet: you and the computer each hide five ships on a 10 x 10\n"
    "board and fire in turns. A hit cell turns red, a miss light blue, and\n"
    "whoever first sinks the whole enemy fleet wins.\n"
    "\n"
    "Lay out your ships with a live preview that shows where each one would\n"
    "lie, then take the battle to the computer's board. The game speaks\n"
    "Italian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${EVODURU_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${EVODURU_HOMEPAGE})
# The libraries the binary links, as dpkg-shlibdeps finds them; the font
# the windows' layout is measured in, which Qt loads by name; and Qt's
# platform plugins, which Qt loads by name too: the X11 one comes with
# libqt6gui6, the others with qt6-qpa-plugins, which libqt6gui6 only
# recommends and a --no-install-recommends system lacks. On a Wayland
# desktop Qt's Wayland plugin lets the game be a Wayland client (without it
# the game needs Xwayland there).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Directories as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
