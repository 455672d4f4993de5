# Run by `cmake --install` before it copies anything: stops when the build lacks a file it would
# install, and otherwise lists every file it is about to put in place where the uninstall target
# reads them, so that a copy that fails half-way (a full disk) can be taken back too. `sources`,
# `destinations` (relative to the prefix) and `manifest` come from install-check-list.cmake.
set(missing)
foreach(source IN LISTS sources)
    if(NOT EXISTS "${source}")
        list(APPEND missing "${source}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "Nothing was installed: the build lacks\n  ${missing}\n"
        "Build everything first (scripts/build), then install.")
endif()
list(TRANSFORM destinations PREPEND "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/")
list(JOIN destinations "\n" listed)
file(WRITE "${manifest}" "${listed}\n")
