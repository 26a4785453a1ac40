# The dialog program's Windows resources (app/windows/quillmoth.rc): icon 128, the version resource
# generated from project(VERSION), and the manifest (common controls 6, per-monitor DPI awareness).
set(QUILLMOTH_RC_FOLDER ${PROJECT_SOURCE_DIR}/app/windows)
configure_file(${QUILLMOTH_RC_FOLDER}/quillmoth_version_rc.h.in
               ${PROJECT_BINARY_DIR}/include/quillmoth_version_rc.h @ONLY)

# quillmoth_add_windows_resources(target [WX]): WX adds wxWidgets' own resources (wx/msw/wx.rc).
function(quillmoth_add_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WX" "" "")
  target_sources(${target} PRIVATE ${QUILLMOTH_RC_FOLDER}/quillmoth.rc)
  # The resource compiler reads these too; CMake does not see them in the script.
  set_source_files_properties(${QUILLMOTH_RC_FOLDER}/quillmoth.rc PROPERTIES OBJECT_DEPENDS
    "${QUILLMOTH_RC_FOLDER}/quillmoth.manifest;${PROJECT_SOURCE_DIR}/app/resources/quillmoth.ico")
  target_include_directories(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:RC>:${PROJECT_BINARY_DIR}/include;${QUILLMOTH_RC_FOLDER};${PROJECT_SOURCE_DIR}/app/resources>)
  if(arg_WX)
    target_compile_definitions(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:QUILLMOTH_WX_RC>)
  endif()
  if(MSVC)
    # The linker writes a manifest of its own and merges this one into it.
    target_sources(${target} PRIVATE ${QUILLMOTH_RC_FOLDER}/quillmoth.manifest)
  else()
    target_compile_definitions(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:QUILLMOTH_EMBED_MANIFEST>)
  endif()
endfunction()
