# What `cmake --install` puts in place for the desktop: the program and its man page, its entry,
# file type, icons, AppStream metainfo and the help book; then the desktop's caches. On Windows
# only the program and the help book in the help folder beside it, where it looks first; the
# installer registers the file type there (cmake/quillmoth_packaging.cmake).
install(TARGETS quillmoth RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The book as configured for this platform (app/CMakeLists.txt).
list(TRANSFORM help_pages PREPEND ${CMAKE_CURRENT_BINARY_DIR}/)
if(WIN32)
  install(FILES ${help_pages} DESTINATION help)
  return()
endif()
install(FILES quillmoth.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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

# The MIME, desktop and icon caches of the prefix, so that file managers offer Quillmoth for .syx
# files at once. Not under DESTDIR: a package is staged there, and its installation on the
# target updates the caches (dpkg triggers, for one); nor when QUILLMOTH_UPDATE_DESKTOP_CACHES is
# off, for a packager who stages without DESTDIR. A missing tool is skipped.
if(NOT QUILLMOTH_UPDATE_DESKTOP_CACHES)
  return()
endif()
install(CODE "set(quillmoth_datadir \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
  # The prefix of this installation, which --prefix may have changed since configuring.
  if(NOT IS_ABSOLUTE "${quillmoth_datadir}")
    set(quillmoth_datadir "${CMAKE_INSTALL_PREFIX}/${quillmoth_datadir}")
  endif()
  if("$ENV{DESTDIR}" STREQUAL "")
    find_program(quillmoth_update_mime update-mime-database)
    find_program(quillmoth_update_desktop update-desktop-database)
    find_program(quillmoth_update_icons gtk-update-icon-cache)
    if(quillmoth_update_mime)
      execute_process(COMMAND ${quillmoth_update_mime} "${quillmoth_datadir}/mime")
    endif()
    if(quillmoth_update_desktop)
      execute_process(COMMAND ${quillmoth_update_desktop} -q "${quillmoth_datadir}/applications")
    endif()
    if(quillmoth_update_icons)
      execute_process(COMMAND ${quillmoth_update_icons} -q -t -f
                              "${quillmoth_datadir}/icons/hicolor")
    endif()
  endif()
]])
