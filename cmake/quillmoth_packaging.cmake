# The Windows packages: `cpack` in the build folder makes Quillmoth-VERSION-win64-setup.exe (NSIS)
# and Quillmoth-VERSION-win64.zip, both holding what `cmake --install` puts in place: the dialog,
# the command line, the help book and the licences of the libraries linked into them.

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

# One text for the installer's licence page and the licences folder, each file under its name.
set(licence_text "Quillmoth ${PROJECT_VERSION}\n\nThe Quillmoth programs include these libraries, each under its own licence:\nwxWidgets, libpng, zlib and RtMidi.\n")
foreach(file IN LISTS licence_files)
  get_filename_component(folder ${file} DIRECTORY)
  get_filename_component(library ${folder} NAME)
  get_filename_component(name ${file} NAME)
  file(READ ${file} text)
  string(APPEND licence_text "\n\n==== ${library}: ${name} ====\n\n${text}")
endforeach()
set(licence_page ${PROJECT_BINARY_DIR}/packaging/THIRD-PARTY-LICENCES.txt)
file(WRITE ${licence_page} "${licence_text}")
install(FILES ${licence_page} DESTINATION .)

set(CPACK_PACKAGE_NAME Quillmoth)
set(CPACK_PACKAGE_VENDOR Quillmoth)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, as the uninstall entry shows it
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quillmoth)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quillmoth)
set(CPACK_PACKAGE_EXECUTABLES quillmoth Quillmoth)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_RESOURCE_FILE_LICENSE ${licence_page})
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME Quillmoth-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/quillmoth_cpack_options.cmake)

set(CPACK_NSIS_PACKAGE_NAME Quillmoth)
set(CPACK_NSIS_DISPLAY_NAME Quillmoth)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME quillmoth.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/resources/quillmoth.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/resources/quillmoth.ico)
set(CPACK_NSIS_COMPRESSOR lzma)
set(CPACK_STRIP_FILES ON)  # the debug information stays in the build folder
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# "Open with Quillmoth" for .syx dumps, for the context the installer runs in (SHCTX: the
# machine's classes when installed for all users, the user's own otherwise).
set(CPACK_VERBATIM_VARIABLES ON)
set(progid "Software\\Classes\\Quillmoth.syx")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr SHCTX '${progid}' '' 'MS2000 SysEx dump'
  WriteRegStr SHCTX '${progid}\\DefaultIcon' '' '$INSTDIR\\quillmoth.exe,0'
  WriteRegStr SHCTX '${progid}\\shell\\open' '' 'Open with Quillmoth'
  WriteRegStr SHCTX '${progid}\\shell\\open\\command' '' '\"$INSTDIR\\quillmoth.exe\" \"%1\"'
  WriteRegStr SHCTX 'Software\\Classes\\.syx\\OpenWithProgids' 'Quillmoth.syx' ''
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX '${progid}'
  DeleteRegValue SHCTX 'Software\\Classes\\.syx\\OpenWithProgids' 'Quillmoth.syx'
  DeleteRegKey /ifempty SHCTX 'Software\\Classes\\.syx\\OpenWithProgids'
  DeleteRegKey /ifempty SHCTX 'Software\\Classes\\.syx'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")

# CPack's own NSIS script, with four changes: a 64-bit Unicode installer (the default stub is
# 32-bit, which a 64-bit-only Wine cannot run), elevation only for administrators so that a
# standard user installs for themselves, such a per-user install under %LOCALAPPDATA%\Programs
# as Windows expects rather than in Documents, and the vendor's registry key removed with the
# product's when nothing else is left in it.
set(nsis_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${nsis_template} script)
set(vendor_key "DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@")
foreach(change IN ITEMS
        "RequestExecutionLevel admin|Unicode true\n  Target amd64-unicode\n  RequestExecutionLevel highest"
        "$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@|$LOCALAPPDATA\\Programs\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
        "${vendor_key}\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"|${vendor_key}\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n  ${vendor_key}\"")
  string(FIND "${change}" "|" bar)
  string(SUBSTRING "${change}" 0 ${bar} from)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${change}" ${after} -1 to)
  string(FIND "${script}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${nsis_template} no longer holds \"${from}\": update cmake/quillmoth_packaging.cmake")
  endif()
  string(REPLACE "${from}" "${to}" script "${script}")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/packaging/nsis/NSIS.template.in "${script}")
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/packaging/nsis)

include(CPack)
