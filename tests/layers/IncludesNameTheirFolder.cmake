# Fails when a C++ file of the project includes a project header by its bare name: every
# include names its folder ("kivowin/engine/Util.h"), which the include roots rely on.
# Run as: cmake -DSOURCE_DIR=... -P IncludesNameTheirFolder.cmake
set(bare)
foreach(room keyformat platform kivowin kivoedit tools tests bench)
    file(GLOB_RECURSE units ${SOURCE_DIR}/${room}/*.cpp ${SOURCE_DIR}/${room}/*.h)
    foreach(unit IN LISTS units)
        file(STRINGS ${unit} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+\"")
        foreach(line IN LISTS includes)
            file(RELATIVE_PATH name ${SOURCE_DIR} ${unit})
            list(APPEND bare "${name}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(bare)
    list(JOIN bare "\n" shown)
    message(FATAL_ERROR "includes that do not name their folder:\n${shown}")
endif()
