# The Windows packages: `cpack` in the build folder makes Quillmoth-VERSION-win64-setup.exe (NSIS)
# and Quillmoth-VERSION-win64.zip, both holding what `cmake --install` puts in place: the dialog,
# the command line, the help book, Quillmoth's licence and those of the libraries linked in.

# The licences scripts/windows-deps keeps beside each library, and zlib's from Debian's package.
set(licence_files)
foreach(prefix IN LISTS QUILLMOTH_MINGW_DEPS)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${prefix}/share/doc/*")
  list(APPEND licence_files ${found})
endforeach()
set(zlib_copyright /usr/share/doc/libz-mingw-w64-dev/copyright)
if(EXISTS ${zlib_copyright})
  list(APPEND licence_files ${zlib_copyright})
endif()

# The installer's licence page: Quillmoth's own licence first, then the libraries', each file
# under its name; the same texts installed as LICENSE.txt and THIRD-PARTY-LICENCES.txt. A UTF-8
# byte-order mark, so that the Unicode installer does not read the page in the code page.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE own_licence)
set(licence_text "Quillmoth ${PROJECT_VERSION}\n\nThe Quillmoth programs include these libraries, each under its own licence:\nwxWidgets, libpng, zlib and RtMidi.\n")
foreach(file IN LISTS licence_files)
  get_filename_component(folder ${file} DIRECTORY)
  get_filename_component(library ${folder} NAME)
  get_filename_component(name ${file} NAME)
  file(READ ${file} text)
  string(APPEND licence_text "\n\n==== ${library}: ${name} ====\n\n${text}")
endforeach()
set(packaging ${PROJECT_BINARY_DIR}/packaging)
file(WRITE ${packaging}/THIRD-PARTY-LICENCES.txt "${licence_text}")
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${packaging}/LICENSE.txt COPYONLY)
string(ASCII 239 187 191 bom)
file(WRITE ${packaging}/licence-page.txt
     "${bom}${own_licence}\n\n${licence_text}")
install(FILES ${packaging}/LICENSE.txt ${packaging}/THIRD-PARTY-LICENCES.txt DESTINATION .)

set(CPACK_PACKAGE_NAME Quillmoth)
set(CPACK_PACKAGE_VENDOR "The Quillmoth developers")  # the uninstall entry's Publisher
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, as the uninstall entry shows it
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quillmoth)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quillmoth)
set(CPACK_RESOURCE_FILE_LICENSE ${packaging}/licence-page.txt)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME Quillmoth-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/quillmoth_cpack_options.cmake)
set(CPACK_STRIP_FILES ON)  # the debug information stays in the build folder
# The staged files dated to the commit, so that the zip and the installer are the same for the
# same commit: SOURCE_DATE_EPOCH when set, else the commit's time when built from a clone.
set(CPACK_QUILLMOTH_SOURCE_DATE "$ENV{SOURCE_DATE_EPOCH}")
if(NOT CPACK_QUILLMOTH_SOURCE_DATE)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE CPACK_QUILLMOTH_SOURCE_DATE
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/quillmoth_cpack_dates.cmake)

# Our own installer script (cmake/nsis/NSIS.template.in) in place of CPack's: a 64-bit Unicode
# installer for all users or one, the uninstall entry Windows expects, the file type, and an
# earlier installation removed wherever it is.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
set(CPACK_NSIS_PACKAGE_NAME Quillmoth)
set(CPACK_NSIS_DISPLAY_NAME Quillmoth)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME quillmoth.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/resources/quillmoth.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/resources/quillmoth.ico)
set(CPACK_NSIS_COMPRESSOR lzma)

include(CPack)
