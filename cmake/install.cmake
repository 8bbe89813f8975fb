# What a host project gets from `cmake --install`: the shared library, the headers it compiles
# against under include/dtwst2/ in their folders, and the CMake package with the imported
# target dtwst2::dtwst2.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(DTWST2_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/dtwst2)
set(DTWST2_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/dtwst2)

# The given headers and every header of the tree that they include, directly or not; paths are
# relative to the top of the tree, as the includes are.
function(dtwst2_included_headers result)
    set(pending ${ARGN})
    set(found)
    while(pending)
        list(POP_FRONT pending header)
        if(header IN_LIST found)
            continue()
        endif()
        list(APPEND found ${header})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                     ${PROJECT_SOURCE_DIR}/${header})
        file(STRINGS ${PROJECT_SOURCE_DIR}/${header} includes REGEX "^#include \"")
        foreach(line ${includes})
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
            list(APPEND pending ${included})
        endforeach()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# The host interfaces, and the points, pairs and connections through which a host reads a
# step's points and a pair's net.
file(GLOB interface_headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/swapengine/interfaces/*.h)
dtwst2_included_headers(host_headers ${interface_headers}
                        swapengine/model/CConnectionPointBase.h
                        swapengine/model/CPairConnectionPoint.h swapengine/model/CConnection.h)
foreach(header ${host_headers})
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${header} DESTINATION ${DTWST2_INSTALL_INCLUDEDIR}/${folder})
endforeach()

install(TARGETS dtwst2 EXPORT dtwst2Targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${DTWST2_INSTALL_INCLUDEDIR})
install(EXPORT dtwst2Targets NAMESPACE dtwst2:: DESTINATION ${DTWST2_INSTALL_CMAKEDIR})

list(JOIN DTWST2_BOOST_COMPONENTS " " DTWST2_BOOST_COMPONENT_WORDS)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/dtwst2Config.cmake.in
                              ${PROJECT_BINARY_DIR}/dtwst2Config.cmake
                              INSTALL_DESTINATION ${DTWST2_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/dtwst2ConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/dtwst2Config.cmake ${PROJECT_BINARY_DIR}/dtwst2ConfigVersion.cmake
        DESTINATION ${DTWST2_INSTALL_CMAKEDIR})
