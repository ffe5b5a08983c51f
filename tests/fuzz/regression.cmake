# The fuzz targets built without libFuzzer (any compiler): each replays its corpus
# under tests/fuzz/corpus/<target>/ once, as the ctest test fuzz/<target>-regression.
# Included from tests/CMakeLists.txt. The clang fuzz build (DUELARK_FUZZ) registers
# the same tests with the fuzzers themselves.
if(NOT DUELARK_FUZZ)
    set(duelark_fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
    foreach(target fuzz_ini fuzz_convertdate fuzz_fieldtext fuzz_langfile)
        add_executable(${target}_regression
            ${duelark_fuzz_dir}/${target}.cpp
            ${duelark_fuzz_dir}/FuzzReplay.cpp
            ${duelark_fuzz_dir}/FuzzSupport.h)
        target_link_libraries(${target}_regression PRIVATE duelark_core)
        add_dependencies(duelark_unit_tests ${target}_regression)
        add_test(NAME fuzz/${target}-regression
                 COMMAND ${target}_regression ${duelark_fuzz_dir}/corpus/${target})
        set_tests_properties(fuzz/${target}-regression PROPERTIES
            TIMEOUT 120
            LABELS fuzz
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC")
    endforeach()
endif()
