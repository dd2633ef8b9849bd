# Installs BUILD_DIR into a fresh PREFIX and checks what a desktop looks for.
cmake_minimum_required(VERSION 3.25)
set(id io.github.quibo.Quibo)

# desktop-file-validate exits 0 after warnings and hints too, so with QUIET any
# output fails as well.
function(validate)
  cmake_parse_arguments(PARSE_ARGV 0 arg QUIET "" "")
  execute_process(COMMAND ${arg_UNPARSED_ARGUMENTS}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR (arg_QUIET AND NOT out STREQUAL ""))
    string(REPLACE ";" " " command "${arg_UNPARSED_ARGUMENTS}")
    message(SEND_ERROR "${command}: exit ${result}\n${out}")
  endif()
endfunction()

function(expect_file path)
  if(NOT EXISTS ${PREFIX}/${path})
    message(SEND_ERROR "not installed: ${path}")
  endif()
endfunction()

# The signature, then the IHDR chunk with the width and the height.
function(expect_png path size)
  expect_file(${path})
  if(EXISTS ${PREFIX}/${path})
    file(READ ${PREFIX}/${path} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 32 magic)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT magic STREQUAL "89504e470d0a1a0a0000000d49484452" OR NOT width EQUAL size
       OR NOT height EQUAL size)
      message(SEND_ERROR "${path}: not a ${size}x${size} PNG (header ${header})")
    endif()
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The installed programs start: nothing they need was left in the build tree.
execute_process(COMMAND ${PREFIX}/bin/quibo --version OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PREFIX}/bin/quibo-cli --help OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PREFIX}/bin/quibo-plot --version OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

expect_file(share/applications/${id}.desktop)
expect_file(share/metainfo/${id}.metainfo.xml)
foreach(size IN LISTS ICON_SIZES)
  expect_png(share/icons/hicolor/${size}x${size}/apps/${id}.png ${size})
endforeach()
if(NOT EXISTS ${PREFIX}/share/applications/${id}.desktop
   OR NOT EXISTS ${PREFIX}/share/metainfo/${id}.metainfo.xml)
  return()
endif()

# The menu entry starts the installed program with the installed icon.
file(STRINGS ${PREFIX}/share/applications/${id}.desktop entry)
foreach(line "Exec=quibo" "Icon=${id}")
  if(NOT line IN_LIST entry)
    message(SEND_ERROR "${id}.desktop lacks ${line}")
  endif()
endforeach()

# appstreamcli takes any rating attribute; a misspelt one would leave the game
# rated as free of gambling.
file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml metainfo)
string(CONCAT rating "<content_rating type=\"oars-1.1\">[^/]*"
                     "<content_attribute id=\"money-gambling\">(mild|moderate|intense)<")
if(NOT metainfo MATCHES "${rating}")
  message(SEND_ERROR "${id}.metainfo.xml does not rate the gambling")
endif()

validate(QUIET ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${id}.desktop)
validate(${APPSTREAMCLI} validate --no-net --strict ${PREFIX}/share/metainfo/${id}.metainfo.xml)
# The whole tree as a software centre reads it: the launchable entry must be there.
validate(${APPSTREAMCLI} validate-tree --no-net --strict ${PREFIX})
