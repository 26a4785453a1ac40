# What `cmake --install` puts in place for the desktop: the program, its entry, file type,
# icons, AppStream metainfo and the help book. On Windows only the program and the help book in
# the help folder beside it, where it looks first; the installer registers the file type there
# (cmake/quillmoth_packaging.cmake).
install(TARGETS quillmoth RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
list(TRANSFORM help_pages PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
if(WIN32)
  install(FILES ${help_pages} DESTINATION help)
  return()
endif()
install(FILES ${help_pages} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmoth/help)

install(FILES desktop/org.quillmoth.Quillmoth.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/org.quillmoth.Quillmoth.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES desktop/quillmoth-syx.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

foreach(size 16 24 32 48 64 128 256)
  install(FILES resources/quillmoth-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME org.quillmoth.Quillmoth.png)
endforeach()
install(FILES resources/quillmoth.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME org.quillmoth.Quillmoth.svg)
