# Desktop integration and Debian package tests. Only registers tests; they need a
# built tree (the program and the icon bitmaps) and run the tools a packager would.
set(duelark_packaging_test "${CMAKE_CURRENT_LIST_DIR}/test_packaging.py")
set(duelark_packaging_env
    "DUELARK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "DUELARK_BUILD_DIR=${CMAKE_BINARY_DIR}"
    "LC_ALL=C.UTF-8"
    "PYTHONDONTWRITEBYTECODE=1")

foreach(case IN ITEMS Metadata Install Package)
    string(TOLOWER "${case}" name)
    add_test(NAME packaging/${name}
             COMMAND /usr/bin/python3 "${duelark_packaging_test}" -v "${case}Test")
    set_tests_properties(packaging/${name} PROPERTIES
        LABELS "packaging"
        TIMEOUT 600
        ENVIRONMENT "${duelark_packaging_env}")
endforeach()
set_tests_properties(packaging/metadata PROPERTIES TIMEOUT 60)
set_tests_properties(packaging/install PROPERTIES TIMEOUT 120)
