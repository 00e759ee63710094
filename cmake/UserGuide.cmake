# The HTML help: docs/user-guide.md and its pictures in docs/screenshots/, turned into
# help/index.html in the build tree at build time and installed beside the sample key.
# KIVO_HELP_INDEX names the page in the build tree, KIVO_INSTALL_HELP_DIR its folder below the
# prefix.

set(KIVO_GUIDE_SOURCE ${PROJECT_SOURCE_DIR}/docs/user-guide.md)
set(KIVO_HELP_DIR ${PROJECT_BINARY_DIR}/help)
set(KIVO_HELP_INDEX ${KIVO_HELP_DIR}/index.html)
set(KIVO_INSTALL_HELP_DIR ${KIVO_INSTALL_SHARE_DIR}/help)

# Debian's python3-markdown belongs to the system interpreter; look there before PATH.
find_program(KIVO_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT KIVO_PYTHON3)
    find_program(KIVO_PYTHON3 NAMES python3 REQUIRED)
endif()
execute_process(COMMAND ${KIVO_PYTHON3} -c "import markdown"
                RESULT_VARIABLE markdown_missing OUTPUT_QUIET ERROR_QUIET)
if(markdown_missing)
    message(WARNING "${KIVO_PYTHON3} has no markdown module (Debian: python3-markdown); "
                    "the HTML help is not made")
    return()
endif()

file(GLOB KIVO_GUIDE_IMAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/screenshots/*.png)
add_custom_command(
    OUTPUT ${KIVO_HELP_INDEX}
    COMMAND ${KIVO_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/guide2html.py
            ${KIVO_GUIDE_SOURCE} ${KIVO_HELP_DIR}
    DEPENDS ${KIVO_GUIDE_SOURCE} ${KIVO_GUIDE_IMAGES} ${CMAKE_CURRENT_LIST_DIR}/guide2html.py
    COMMENT "Making the HTML help from the user guide"
    VERBATIM)
add_custom_target(kivo_help ALL DEPENDS ${KIVO_HELP_INDEX})

install(DIRECTORY ${KIVO_HELP_DIR}/ DESTINATION ${KIVO_INSTALL_HELP_DIR})
