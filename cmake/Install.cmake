# Installation of KIVO as a desktop program, for `cmake --install` and for the Debian package.
# Included at the end of the top-level CMakeLists.txt, after every target is known.

include(GNUInstallDirs)

# Application ids: the names of the desktop entries, the metainfo files and the icons.
set(KIVO_WIN_ID io.github.kivo_key.KivoWin)
set(KIVO_EDIT_ID io.github.kivo_key.KivoEdit)
set(KIVO_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
# Named in the metainfo files and the Debian package, with the project's web site.
set(KIVO_DEVELOPER_NAME "The KIVO authors")
# AppStream 1.0 asks for <developer>; the validator of 0.16 (Debian 12) does not know it yet.
execute_process(COMMAND appstreamcli --version OUTPUT_VARIABLE appstream_version ERROR_QUIET)
if(appstream_version MATCHES "version: 0\\.")
    set(KIVO_METAINFO_DEVELOPER "<developer_name>${KIVO_DEVELOPER_NAME}</developer_name>")
else()
    set(KIVO_METAINFO_DEVELOPER
        "<developer id=\"io.github.kivo_key\">\n    <name>${KIVO_DEVELOPER_NAME}</name>\n  </developer>")
endif()
# Folder below the prefix where the programs find their shared files (the help, the sample key).
set(KIVO_INSTALL_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/kivo)

# Programs. install(TARGETS) may name targets made in other folders.
install(TARGETS KivoWin KivoEdit kivokey RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sample key with its notes and pictures.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/
        DESTINATION ${KIVO_INSTALL_SHARE_DIR}/samples
        PATTERN CMakeLists.txt EXCLUDE
        PATTERN "*.md" EXCLUDE)

# Desktop entry, metainfo and icons of one program.
function(kivo_install_desktop_files id icon_base)
    install(FILES ${KIVO_DATA_DIR}/applications/${id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${KIVO_DATA_DIR}/metainfo/${id}.metainfo.xml
                   ${PROJECT_BINARY_DIR}/metainfo/${id}.metainfo.xml @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/metainfo/${id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(icon_root ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${KIVO_DATA_DIR}/icons/${icon_base}.svg
            DESTINATION ${icon_root}/scalable/apps RENAME ${id}.svg)
    file(GLOB pngs ${KIVO_DATA_DIR}/icons/hicolor/*/apps/${icon_base}.png)
    foreach(png IN LISTS pngs)
        get_filename_component(apps_dir ${png} DIRECTORY)
        get_filename_component(size_dir ${apps_dir} DIRECTORY)
        get_filename_component(size ${size_dir} NAME)
        install(FILES ${png} DESTINATION ${icon_root}/${size}/apps RENAME ${id}.png)
    endforeach()
endfunction()

# The type of key files (NAME.DES, any case), which both desktop entries open; KivoWin is the
# default, KivoEdit the other program offered.
install(FILES ${KIVO_DATA_DIR}/mime/io.github.kivo_key.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${KIVO_DATA_DIR}/mime/mimeapps.list
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

kivo_install_desktop_files(${KIVO_WIN_ID} kivo)
kivo_install_desktop_files(${KIVO_EDIT_ID} kivo-edit)

# The same icons inside the programs, for their windows.
include(${CMAKE_CURRENT_LIST_DIR}/DesktopIdentity.cmake)

# Manual pages, compressed at build time as Debian keeps them.
find_program(KIVO_GZIP gzip REQUIRED)
set(KIVO_MAN_PAGES)
foreach(program KivoWin KivoEdit kivokey)
    set(page ${PROJECT_SOURCE_DIR}/docs/${program}.1)
    set(packed ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(
        OUTPUT ${packed}
        COMMAND ${CMAKE_COMMAND} -E copy ${page} ${PROJECT_BINARY_DIR}/man/${program}.1
        COMMAND ${KIVO_GZIP} -9nf ${PROJECT_BINARY_DIR}/man/${program}.1
        DEPENDS ${page}
        VERBATIM)
    list(APPEND KIVO_MAN_PAGES ${packed})
    install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The package's change log, which Debian wants beside the copyright.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
    COMMAND ${KIVO_GZIP} -9nkf ${PROJECT_BINARY_DIR}/doc/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog
    VERBATIM)
add_custom_target(kivo_install_docs ALL
                  DEPENDS ${KIVO_MAN_PAGES} ${PROJECT_BINARY_DIR}/doc/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kivo)

# The user guide as HTML help, made from docs/user-guide.md at build time.
include(${CMAKE_CURRENT_LIST_DIR}/UserGuide.cmake)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kivo RENAME copyright)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
