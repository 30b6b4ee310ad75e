# Installs the build into a scratch prefix and checks what the Debian package
# carries besides the program: the manual pages, the changelog and the
# copyright file, readable as installed.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DGZIP=<gzip> -P CheckInstall.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/usr
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(path
        usr/bin/velmora-config
        usr/bin/velmora-cli
        usr/share/man/man1/velmora-config.1.gz
        usr/share/man/man1/velmora-cli.1.gz
        usr/share/man/man1/velmora-config-launcher.1.gz
        usr/share/doc/velmora-config/changelog.gz
        usr/share/doc/velmora-config/copyright)
    if(NOT EXISTS ${WORK_DIR}/${path})
        message(FATAL_ERROR "missing: ${path}")
    endif()
endforeach()
execute_process(COMMAND ${GZIP} -dc ${WORK_DIR}/usr/share/man/man1/velmora-config.1.gz OUTPUT_VARIABLE page)
foreach(part ".TH VELMORA-CONFIG 1" ".SH NAME" ".SH SYNOPSIS" ".SH OPTIONS" "\\-\\-verbose" "\\-\\-help"
        "\\-\\-version" "vlconf")
    string(FIND "${page}" "${part}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the manual page lacks ${part}")
    endif()
endforeach()
execute_process(COMMAND ${GZIP} -dc ${WORK_DIR}/usr/share/man/man1/velmora-cli.1.gz OUTPUT_VARIABLE page)
foreach(part ".TH VELMORA-CLI 1" ".SH SYNOPSIS" ".SH EXIT STATUS" "VELMORA_PASSWORD" "\\-\\-password\\-file"
        "\\-\\-settings" "vlrecords.db")
    string(FIND "${page}" "${part}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the command line's manual page lacks ${part}")
    endif()
endforeach()
execute_process(COMMAND ${GZIP} -dc ${WORK_DIR}/usr/share/doc/velmora-config/changelog.gz OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^velmora-config \\(${VERSION}\\) ")
    message(FATAL_ERROR "the changelog does not start with version ${VERSION}")
endif()
file(READ ${WORK_DIR}/usr/share/doc/velmora-config/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
    message(FATAL_ERROR "the copyright file is not in the Debian format")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
