# Desktop files and the Debian package. Included at the end of the top-level
# CMakeLists.txt, after every install rule of the program.
#
#   cmake --build <build> --target package     -> <build>/duelark_<version>_<arch>.deb
#   packaging/build-deb.sh                     -> the same from a fresh release build

add_subdirectory("${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_BINARY_DIR}/packaging")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "duelark")
set(CPACK_PACKAGE_VENDOR "Duelark developers")
set(CPACK_PACKAGE_CONTACT "Duelark developers <dev@duelark.invalid>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Duelark keeps the bills you must pay and reminds you of them from the
notification area. It adds up what falls due today and within 7, 14 and 30
days, and with one click archives a paid bill and creates its next occurrence.
All data lives in plain files: one small INI file per bill.")
# Install with DESTDIR and the real prefix, whatever prefix the build was set up
# with, so that the autostart entry lands in /etc/xdg/autostart as for any
# system-wide install.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_INSTALL_PREFIX "/usr")
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_NAME "duelark")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Duelark developers <dev@duelark.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DUELARK_PRODUCT_URL}")
# Libraries come from dpkg-shlibdeps (package dpkg-dev). The program links QtSvg
# itself, so libqt6svg6, which also carries the SVG icon engine and image plugins
# that are only loaded at run time, is among them. The X11 platform plugin ships
# in libqt6gui6.
find_program(DUELARK_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(DUELARK_FILE_TOOL file)
if(DUELARK_DPKG_SHLIBDEPS AND DUELARK_FILE_TOOL)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    message(STATUS "dpkg-shlibdeps or file not found (packages dpkg-dev, file): "
                   "the package lists its libraries by hand")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libgcc-s1, libicu72, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), libqt6dbus6 (>= 6.4), libqt6svg6 (>= 6.4)")
endif()
# Reminder balloons go out through the desktop's notification service; every
# desktop provides one, so this only matters on a bare window manager.
# Qt's own texts (standard buttons, the file dialog) in the user's language come from
# Qt's translations; without them those few texts stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "notification-daemon, qt6-translations-l10n")
# The autostart entry lives in /etc: an administrator's change to it survives upgrades.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_CURRENT_LIST_DIR}/conffiles")

include(CPack)
