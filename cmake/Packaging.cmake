# The program finds its content and its video module relative to itself, so these folders are fixed
# and any prefix works.
install(TARGETS veskora DESTINATION bin)
install(TARGETS veskora_video DESTINATION lib/veskora)
install(DIRECTORY build/content/builtin build/content/bundles DESTINATION share/veskora/content)
# The content compiler lists what only the tests read, such as the story that is never shelved.
install(CODE "set(content_list \"${PROJECT_SOURCE_DIR}/build/content/test-only.txt\")")
install(CODE [[
  set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/veskora/content")
  file(STRINGS "${content_list}" test_only)
  foreach(file IN LISTS test_only)
    file(REMOVE "${installed}/${file}")
    cmake_path(GET file PARENT_PATH folder)
    while(folder AND IS_DIRECTORY "${installed}/${folder}")
      file(GLOB left "${installed}/${folder}/*")
      if(left)
        break()
      endif()
      file(REMOVE_RECURSE "${installed}/${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
]])
install(FILES packaging/veskora.desktop DESTINATION share/applications)
install(FILES packaging/veskora.svg DESTINATION share/icons/hicolor/scalable/apps)

set(documents share/doc/veskora)
install(FILES docs/credits.md docs/settings.md DESTINATION ${documents})

# The fonts, word lists and voices ask that their licences travel with them.
foreach(package aglfn festival festvox-us-slt-hts fonts-open-sans fonts-quicksand fonts-sil-andika
                libflite1 python-matplotlib-data scowl)
  install(FILES /usr/share/doc/${package}/copyright
          DESTINATION ${documents}/licences RENAME ${package}.txt)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veskora)
set(CPACK_PACKAGE_CONTACT "The Veskora project")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A student picks a story, hears it read while each word lights up, practises
its words and writes an opinion about it, by touch or with one or two
switches. Teachers manage students and print their results.")

# dpkg-shlibdeps adds the libraries. These are for HTTPS, for letters that our fonts lack, and for
# opening a report.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ca-certificates, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "evince | pdf-viewer")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS zenity)
include(CPack)
