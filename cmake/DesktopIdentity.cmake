# Each window program carries its application icon as a Qt resource (":/icons/SIZE/apps/NAME.png")
# and knows its desktop entry's id as KIVO_DESKTOP_ID, for platform::SetDesktopIdentity.

find_package(Qt6 REQUIRED COMPONENTS Core)

function(kivo_desktop_identity target id icon_base)
    file(GLOB pngs ${KIVO_DATA_DIR}/icons/hicolor/*/apps/${icon_base}.png)
    if(pngs)
        qt_add_resources(${target} ${target}_icons PREFIX /icons
                         BASE ${KIVO_DATA_DIR}/icons/hicolor FILES ${pngs})
    endif()
    target_compile_definitions(${target} PRIVATE KIVO_DESKTOP_ID="${id}")
endfunction()

kivo_desktop_identity(KivoWin ${KIVO_WIN_ID} kivo)
kivo_desktop_identity(kivowin-screenshots ${KIVO_WIN_ID} kivo)
kivo_desktop_identity(KivoEdit ${KIVO_EDIT_ID} kivo-edit)
kivo_desktop_identity(kivoedit-screenshots ${KIVO_EDIT_ID} kivo-edit)
