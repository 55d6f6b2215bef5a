# Installing like any desktop program (cmake --install), and the Debian package (cpack -G DEB, make package).
include(GNUInstallDirs)

# The name of the menu entry, the icon and the software-centre entry, after the program's web address.
set(R5_APP_ID org.example.r5vedevedudu)

# An installed copy finds its shipped files from its own folder, in ../share/r5VedevEdudu.
file(RELATIVE_PATH r5_shipped_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/r5VedevEdudu)
if(NOT r5_shipped_from_bin STREQUAL "../share/r5VedevEdudu")
    message(FATAL_ERROR "The program looks for its shipped files in ../share/r5VedevEdudu beside its bin folder; "
                        "these CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR put them in ${r5_shipped_from_bin}.")
endif()

# The icons are drawn from the logo at build time, on the offscreen platform.
add_executable(r5icons tools/icons.cpp)
target_compile_definitions(r5icons PRIVATE QT_NO_CAST_FROM_ASCII)
target_link_libraries(r5icons PRIVATE r5gui)
set(r5_icon_files ${CMAKE_BINARY_DIR}/icons/hicolor/scalable/apps/${R5_APP_ID}.svg)
foreach(side 16 22 24 32 48 64 128 256)
    list(APPEND r5_icon_files ${CMAKE_BINARY_DIR}/icons/hicolor/${side}x${side}/apps/${R5_APP_ID}.png)
endforeach()
# Leak reports of a sanitizer build (font libraries keep caches to the end) must not fail the build.
add_custom_command(OUTPUT ${r5_icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:r5icons> ${CMAKE_BINARY_DIR}/icons
    DEPENDS r5icons
    COMMENT "Drawing the program's icons")
add_custom_target(r5icon_files ALL DEPENDS ${r5_icon_files})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS r5VedevEdudu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its plugins in ../lib/r5VedevEdudu beside its bin folder.
install(TARGETS r5sound r5liveview LIBRARY DESTINATION lib/r5VedevEdudu)
install(FILES ${CMAKE_SOURCE_DIR}/data/sx/nl.wav ${CMAKE_SOURCE_DIR}/data/sx/warn.wav DESTINATION ${CMAKE_INSTALL_DATADIR}/r5VedevEdudu/sx)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${R5_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${R5_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME r5vedevedudu)
set(CPACK_PACKAGE_VENDOR r5VedevEdudu)
set(CPACK_PACKAGE_CONTACT "r5VedevEdudu <support@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "poker tournament clock, player register and results")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "r5VedevEdudu runs a poker tournament at a club or a home game: the director\n"
    "builds the blind structure, sets buy-in, prize money and payouts, keeps a\n"
    "register of players and buys them in. During play a large clock counts each\n"
    "level down, shows the blinds and plays a sound at each new level;\n"
    "eliminations, re-buys and add-ons are recorded. At the end the results go\n"
    "into a database (Firebird, embedded) that shows per-player and\n"
    "per-tournament statistics.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/r5vedevedudu)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps where it is at hand; the database client
# library is opened when first used, the embedded database engine is a plugin the client library
# loads, and the fonts are looked up by name: none of them shows up there.
set(r5_unlinked_packages "libfbclient2 (>= 3.0), firebird3.0-server-core, fonts-dejavu-core")
find_program(R5_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(R5_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${r5_unlinked_packages}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), \
libqt6multimedia6 (>= 6.4), libqt6network6 (>= 6.4), libqt6websockets6 (>= 6.4), libqt6charts6 (>= 6.4), \
libqt6printsupport6 (>= 6.4), libqrencode4 (>= 4.0), ${r5_unlinked_packages}")
endif()
# The look's preferred fonts; the program falls back to DejaVu without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-urw-base35)
include(CPack)

# Builds the package and checks its files; skipped where the machine lacks the Debian tools.
add_test(NAME package COMMAND ${CMAKE_COMMAND} -E env CPACK=${CMAKE_CPACK_COMMAND}
         ${CMAKE_SOURCE_DIR}/tools/package-check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
