# Included at install time. The install prefix is known only then (cmake --install --prefix, or
# /usr when CPack stages the Debian package), so files that name installed folders are written
# here rather than at configure time.

# Writes `template` to `output` with @BIN_DIR@ and @EXAMPLES_DIR@ replaced by the absolute folders
# of this install, gzips it when GZIP follows, and installs it into `destination`. The folders and
# the destination may be relative to the prefix.
function(install_with_paths template output destination bin_dir examples_dir)
  cmake_path(ABSOLUTE_PATH bin_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE BIN_DIR)
  cmake_path(ABSOLUTE_PATH examples_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
             OUTPUT_VARIABLE EXAMPLES_DIR)
  configure_file("${template}" "${output}" @ONLY)
  if(ARGN STREQUAL "GZIP")
    # -n leaves out the name and time stamp, so the same page always gives the same bytes.
    execute_process(COMMAND gzip -9 -n -f "${output}" COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND output ".gz")
  endif()
  cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
  file(INSTALL "${output}" DESTINATION "${destination}")
endfunction()
