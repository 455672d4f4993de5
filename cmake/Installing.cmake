# Installs that never stop half-way: every file is installed through these functions, so that
# `cmake --install` first checks that the build made all of them and lists them all for the
# uninstall target, and only then copies any (cmake/install-check.cmake).

# Installs `source` (an absolute path) as `directory`/`name`.
function(tobrelk_install_file source directory name)
    install(FILES ${source} DESTINATION ${directory} RENAME ${name})
    set_property(GLOBAL APPEND PROPERTY TOBRELK_INSTALL_SOURCES ${source})
    set_property(GLOBAL APPEND PROPERTY TOBRELK_INSTALL_DESTINATIONS ${directory}/${name})
endfunction()

# Installs the program `target` into `directory`.
function(tobrelk_install_program target directory)
    install(TARGETS ${target} RUNTIME DESTINATION ${directory})
    set_property(GLOBAL APPEND PROPERTY TOBRELK_INSTALL_SOURCES $<TARGET_FILE:${target}>)
    set_property(GLOBAL APPEND PROPERTY TOBRELK_INSTALL_DESTINATIONS
        ${directory}/$<TARGET_FILE_NAME:${target}>)
endfunction()

# The check runs before every other install rule; it reads the list that
# tobrelk_write_install_check writes once every file is known.
set(TOBRELK_INSTALL_CHECK ${CMAKE_BINARY_DIR}/install-check-list.cmake)
install(SCRIPT ${TOBRELK_INSTALL_CHECK})

function(tobrelk_write_install_check)
    get_property(sources GLOBAL PROPERTY TOBRELK_INSTALL_SOURCES)
    get_property(destinations GLOBAL PROPERTY TOBRELK_INSTALL_DESTINATIONS)
    file(GENERATE OUTPUT ${TOBRELK_INSTALL_CHECK} CONTENT "\
set(sources \"${sources}\")
set(destinations \"${destinations}\")
set(manifest \"${CMAKE_BINARY_DIR}/install_manifest.txt\")
include(\"${PROJECT_SOURCE_DIR}/cmake/install-check.cmake\")
")
endfunction()
