# The Debian package: the game and the replay tool in /usr/games, the wave
# files in /usr/share/sledloop, the icons, the desktop entry, the metainfo
# and the copyright file, from the release preset's install.
#   cpack --preset deb    (scripts/deb does it, and tests the package)

set(SLEDLOOP_MAINTAINER "sledloop developers <sledloop@example.invalid>" CACHE STRING
    "Who answers for the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sledloop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: lead the santas to the exit")
set(CPACK_PACKAGE_DESCRIPTION "\
Santas drop one after another from the entrance sign and walk on their own
over three brick floors, turning around at walls. You cannot steer them: you
pick a skill in the palette (BRIDGE, ROCK, JUMP, DIG) and press on a santa to
give it that skill, while the stage's stock of it lasts. Nine stages.
.
sledloop-replay plays a script of window events through the game's rules
without a window and prints every window operation and sound call;
sledloop-solve prints the presses that clear a stage from any moment.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SLEDLOOP_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries by dpkg-shlibdeps; the typefaces, which the game finds
# through fontconfig, by name: IPAPGothic looks as meant, DejaVu Sans will do.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic")
set(CPACK_STRIP_FILES ON)
include(CPack)
