# Where an install puts things, and the names the desktop knows the program by.
#
# Windows keeps one folder, as its installer lays it out: the programs with data/ beside them.
# Elsewhere the layout follows GNUInstallDirs: the commands in bin/, the host program with the
# data/ folder it loads from beside it in a private lib/tessary/ (bin/tessary links to it), and
# the desktop's files under share/. Every path is relative to the prefix, so /usr, /opt/tessary
# and ~/.local all work.
include(GNUInstallDirs)
if(WIN32)
    set(TESSARY_INSTALL_BINDIR .)
    set(TESSARY_INSTALL_APPDIR .)
else()
    set(TESSARY_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}")
    set(TESSARY_INSTALL_APPDIR lib/tessary)
endif()
set(TESSARY_INSTALL_DATADIR "${TESSARY_INSTALL_APPDIR}/data")

# The reverse-DNS application id, from the maker's site: "https://morvek.example" gives
# "example.morvek.Tessary". Desktop entry, icon, AppStream id, Wayland app_id and X11 class all use
# it. Hyphens become underscores, as D-Bus and AppStream ids require.
string(REGEX REPLACE "^[a-zA-Z]+://" "" _maker_host "${MORVEK_MAKER_URL}")
string(TOLOWER "${_maker_host}" _maker_host)
string(REPLACE "-" "_" _maker_host "${_maker_host}")
string(REPLACE "." ";" _maker_labels "${_maker_host}")
list(REVERSE _maker_labels)
list(JOIN _maker_labels "." _maker_reversed)
set(TESSARY_APP_ID "${_maker_reversed}.${PROJECT_NAME}")
