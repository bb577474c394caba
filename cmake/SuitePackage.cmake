# The Debian package of the whole suite, made by CPack from the install rules (./dev package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_NAME})
set(CPACK_PACKAGE_VERSION 3.0.0)
# The Debian revision: the package's changelog (packaging/debian/changelog) names 3.0.0-1.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR Quenby)
set(CPACK_PACKAGE_CONTACT "Quenby Learning Suite <suite@quenby.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning programs for young Chinese-speaking children")
# The long description as Debian shows it: lines of at most 80 columns (a Chinese character takes two).
set(CPACK_PACKAGE_DESCRIPTION
"Three desktop learning programs for children of kindergarten and first-grade
age, with a Chinese user interface:
 - kalvo (幼儿加减法练习), an arithmetic trainer that reads every problem
   aloud and praises right answers;
 - vorda (Zindle3.0版), a character trainer that reads first-grade lessons
   aloud character by character, shows pinyin and runs a listening quiz,
   with its lesson editor vorda-editor (课文编辑), in which parents and
   teachers add their own lessons, their pinyin and their voice;
 - Pimbra (Pimbra2.0版), a pinyin trainer with an animated movie for each of
   the 60 pinyin items, 16 songs and a game.
Parents can use their own lessons, recordings, pictures and movies: each
program looks for its data files in ~/.local/share/quenby-suite first.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# What is loaded at run time rather than linked: the Qt platform plugins, the web engine's helper process (Flash
# movies play in it), the ALSA plugin that routes the mixer to PulseAudio or PipeWire, the GStreamer plugins that
# decode the movies and their sound, the font, and Qt's own Chinese texts (buttons and file dialogs).
set(suite_runtime_packages
  qt6-qpa-plugins libqt6webenginecore6-bin libasound2-plugins fonts-noto-cjk qt6-translations-l10n
  gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav "gstreamer1.0-pulseaudio | pipewire-audio")
# The libraries the programs link come from dpkg-shlibdeps, with their versions; without it they are listed here.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "dpkg-shlibdeps (package dpkg-dev) is missing: the package lists its libraries without versions")
  list(PREPEND suite_runtime_packages
    libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6webenginecore6 libqt6webenginewidgets6
    libsndfile1 libsdl2-2.0-0 libasound2 libmdb3 libsqlite3-0 libespeak-ng1 libfontconfig1)
endif()
list(JOIN suite_runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, hicolor-icon-theme")

include(CPack)
