# The Debian package, made by `cpack` in the build tree (./kivo package).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${KIVO_DEVELOPER_NAME}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_PACKAGE_CONTACT "KIVO maintainers <maintainers@kivo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive identification key for floras")
# The long description, one line each below 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "KIVO identifies plants with a multi-access key: score the character states
of a specimen as present or absent, in any order, and watch the matching taxa
narrow down. KIVO Edit writes the keys and converts them to the SLIKS browser
format; kivokey checks, converts and batch-identifies keys on the command line.
A sample key of trees of Central Europe comes with the programs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link (Qt, libjpeg, the C++ runtime) become Depends through
# dpkg-shlibdeps (dpkg-dev, part of build-essential).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, so that the standard buttons and dialogs speak the programs' language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The help and the Web menu open in the desktop's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
