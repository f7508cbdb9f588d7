# The network tests talk to a real HTTP server that each test starts on 127.0.0.1.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
foreach(program test_net test_services)
    if(TARGET ${program})
        target_link_libraries(${program} PRIVATE PkgConfig::HTTPLIB)
    endif()
endforeach()
