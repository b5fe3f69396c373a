# Helpers that give every target of the project the same warnings and layering.
#
# Logic libraries never see Qt: they link no Qt target, so a Qt include in them
# fails to compile. Qt libraries get KDE's strict macros.

set(VELL_WARNINGS -Wall -Wextra -Wpedantic -Wsuggest-override -Wnon-virtual-dtor
    -Wimplicit-fallthrough)

function(vell_apply_options target)
    target_compile_options(${target} PRIVATE ${VELL_WARNINGS})
    if(VELL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(VELL_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                                 -fno-omit-frame-pointer -fno-sanitize-recover=all)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# vell_logic_library(NAME SOURCES... [DEPENDS libs...])
function(vell_logic_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    vell_apply_options(${name})
endfunction()

# vell_qt_library(NAME SOURCES... [DEPENDS libs...])
function(vell_qt_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Qt6::Widgets)
    target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII)
    vell_apply_options(${name})
endfunction()

# vell_test(NAME SOURCES... DEPENDS libs... [QT])
# One executable per folder; Qt tests run on the offscreen platform.
function(vell_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} vell_test_support GTest::gtest)
    vell_apply_options(${name})
    set(env "")
    if(ARG_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII)
        target_link_libraries(${name} PRIVATE vell_qt_test_main Qt6::Test)
        set(env "QT_QPA_PLATFORM=offscreen")
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${env}" DISCOVERY_TIMEOUT 60
                         DISCOVERY_MODE PRE_TEST)
endfunction()
