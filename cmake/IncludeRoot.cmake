# kivo_include_root(TARGET FOLDER [PUBLIC|PRIVATE]) gives TARGET an include root that holds
# FOLDER's own headers (not those of its subfolders) as FOLDER/Name.h. Every library publishes
# only its own root, so a unit finds the headers of the libraries it links and no others, and
# every include names its folder ("kivowin/engine/Util.h"). The root is a folder of links in the
# build tree; the headers are found again whenever one is added or removed.
function(kivo_include_root target folder)
    set(scope PUBLIC)
    if(ARGC GREATER 2)
        set(scope ${ARGV2})
    endif()
    string(REPLACE "/" "_" root_name ${folder})
    set(root ${PROJECT_BINARY_DIR}/include-roots/${root_name})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()
