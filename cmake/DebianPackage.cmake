# The Debian package, built from this build tree by CPack:
#   cmake --build <build> --target package   →   <build>/tessary_<version>+deb<release>_<arch>.deb
# CPack packs what `cmake --install` installs, so the package is the same layout a prefix install
# gives, under /usr, without compiling the program a second time as dpkg-buildpackage would.
# Its library dependencies are computed by dpkg-shlibdeps; the QML modules the views import are
# loaded at run time, so they are named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessary)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# A package is built for the Debian release it is built on (its Qt and C++ runtime): the version
# says which (0.1.0+deb12, 0.1.0+deb13), and base-files, whose version is the release's number,
# keeps it from installing on another one.
file(STRINGS /etc/os-release _os_release REGEX "^(ID|VERSION_ID)=")
if(_os_release MATCHES "ID=debian" AND _os_release MATCHES "VERSION_ID=\"?([0-9]+)")
    set(_debian_release ${CMAKE_MATCH_1})
    math(EXPR _next_debian_release "${_debian_release} + 1")
    set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}+deb${_debian_release}")
    set(_release_depends
        ", base-files (>= ${_debian_release}), base-files (<< ${_next_debian_release})")
endif()
set(CPACK_PACKAGE_VENDOR Morvek)
string(REGEX REPLACE "^[a-zA-Z]+://" "" _maker_host "${MORVEK_MAKER_URL}")
set(CPACK_PACKAGE_CONTACT "Morvek <tessary@${_maker_host}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "readable inventory of this machine")
set(CPACK_PACKAGE_DESCRIPTION "\
Tessary shows the operating system, processor, memory, graphics, mainboard,
firmware and storage of the machine it runs on as cards, and copies them as a
plain-text report, in sixteen interface languages.
.
tessary-report, its command-line companion, prints the same report, the
collector's JSON (for example as an Ansible local fact) or metrics for the
textfile collector of prometheus-node-exporter.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MORVEK_MAKER_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "\
qml6-module-qtqml, qml6-module-qtqml-workerscript, qml6-module-qtquick, \
qml6-module-qtquick-controls, qml6-module-qtquick-dialogs, qml6-module-qtquick-layouts, \
qml6-module-qtquick-templates, qml6-module-qtquick-window${_release_depends}")
# Save report... asks the desktop portal for a file chooser; without a backend that has one, Qt's
# own dialog (which takes no typed name in Qt 6.4) is all there is.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pci.ids, fonts-noto-cjk, qt6-wayland, \
xdg-desktop-portal-gtk | xdg-desktop-portal-kde | xdg-desktop-portal-gnome")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# What Debian asks of every package: the copyright notice and the change log, compressed.
set(_doc "${CMAKE_INSTALL_DATAROOTDIR}/doc/tessary")
add_custom_command(OUTPUT changelog.gz
    COMMAND gzip -9n -c "${CMAKE_CURRENT_SOURCE_DIR}/host/linux/debian/changelog" > changelog.gz
    DEPENDS host/linux/debian/changelog VERBATIM)
add_custom_target(tessary_changelog ALL DEPENDS changelog.gz)
install(FILES host/linux/debian/copyright "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz"
        DESTINATION "${_doc}")

include(CPack)
