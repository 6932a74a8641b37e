# cmake -DBUILD_DIR=... -DAPP_ID=... -DVERSION=... -DHISTORY=... -DQUIT_PLUGIN=...
#       -DSCREENSHOT_METAINFO=... -P check_install.cmake
#
# Installs the build into a temporary prefix and checks it as a user meets it:
#  1. only mirelk and mirelk-cli land in bin/;
#  2. the installed mirelk, run offscreen from its read-only bin/ with an empty
#     temporary HOME, answers --version, starts, writes the bundled history into
#     the per-user data location, says so in its status line and exits cleanly
#     when its window is closed; a second start finds the history and keeps it;
#  3. desktop-file-validate and appstreamcli validate --no-net pass, the menu
#     entry names an installed program and icon, and the manual pages format
#     without a warning;
#  4. cpack builds the .deb, with its dependencies from dpkg-shlibdeps,
#     dpkg-deb --contents lists every installed file, and the unpacked package
#     passes appstreamcli validate-tree --no-net; lintian prints nothing for it.
# Root may write anywhere, so as root the read-only case runs as the user
# "nobody", and root itself then checks that an installed copy it could write to
# still keeps its data per user.

cmake_minimum_required(VERSION 3.21)

foreach(var BUILD_DIR APP_ID VERSION HISTORY QUIT_PLUGIN SCREENSHOT_METAINFO)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install.cmake needs -D${var}=...")
  endif()
endforeach()

set(failures 0)
macro(fail text)
  message(SEND_ERROR "${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

function(require_program var name)
  find_program(${var} ${name})
  if(NOT ${var})
    message(FATAL_ERROR "${name} is missing; tools/dev.sh installs it")
  endif()
endfunction()
require_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
require_program(APPSTREAMCLI appstreamcli)
require_program(DPKG_DEB dpkg-deb)
require_program(LINTIAN lintian)
require_program(GROFF groff)
require_program(ENV_PROGRAM env)

# A fresh scratch folder outside the build tree, which "nobody" may not reach.
execute_process(COMMAND mktemp -d -t mirelk-install-check.XXXXXX
  OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot make a scratch folder")
endif()
file(CHMOD ${scratch} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(prefix ${scratch}/prefix)
set(home ${scratch}/home)
set(plugins ${scratch}/plugins)
message(STATUS "scratch folder: ${scratch}")

# ---------------------------------------------------------------- 1. install
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
file(GLOB installed_programs RELATIVE ${prefix}/bin ${prefix}/bin/*)
list(SORT installed_programs)
if(NOT installed_programs STREQUAL "mirelk;mirelk-cli")
  fail("bin/ holds '${installed_programs}', expected mirelk and mirelk-cli only")
endif()

# ------------------------------------------------- 2. run the installed program
file(MAKE_DIRECTORY ${plugins}/generic)
file(COPY ${QUIT_PLUGIN} DESTINATION ${plugins}/generic)
# Read-only as under /usr: nobody but root may write there.
execute_process(COMMAND chmod -R a-w ${prefix})
set(mirelk ${prefix}/bin/mirelk)
file(STRINGS ${HISTORY} history_lines REGEX ":")
list(LENGTH history_lines history_count)

# The runs below have no time limit to meet; the guard only ends a run that
# never stops, so that a broken start-up fails the check instead of hanging CI.
set(hang_guard 900)

# run_mirelk(<result prefix> <home> <runner...> -- <arguments...>): runs the
# installed mirelk offscreen with `home` as HOME and nothing else of the caller's
# environment, through the runner command (empty, or one that changes the user).
function(run_mirelk result home)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "AS;ARGS;ENV")
  execute_process(
    COMMAND ${ARG_AS} ${ENV_PROGRAM} -i HOME=${home} PATH=/usr/bin:/bin LANG=C.UTF-8
            QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=${plugins} XDG_RUNTIME_DIR=${home}/.runtime
            ${ARG_ENV} ${mirelk} ${ARG_ARGS}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${hang_guard})
  set(${result}_rc "${rc}" PARENT_SCOPE)
  set(${result}_out "${out}" PARENT_SCOPE)
  set(${result}_err "${err}" PARENT_SCOPE)
endfunction()

# check_starts(<who> <owner uid or empty> <runner...>): --version, a first start
# that writes the bundled history into the per-user data location and a second
# one that finds it, for one user with a fresh HOME.
macro(check_starts who owner)
  set(runner ${ARGN})
  set(home ${scratch}/home-${who})
  set(data_dir ${home}/.local/share/Velto/Mirelk)
  file(MAKE_DIRECTORY ${home}/.runtime)
  file(CHMOD ${home}/.runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  if(NOT "${owner}" STREQUAL "")
    execute_process(COMMAND chown -R ${owner}:${owner} ${home})
  endif()

  run_mirelk(version ${home} AS ${runner} ARGS --version)
  if(NOT version_rc EQUAL 0 OR NOT version_out MATCHES "Mirelk V${VERSION}")
    fail("${who}: mirelk --version: status ${version_rc}, output '${version_out}' ${version_err}")
  endif()

  run_mirelk(first ${home} AS ${runner} ENV QT_QPA_GENERIC_PLUGINS=mirelkquit)
  message(STATUS "${who}: first start, status ${first_rc}:\n${first_out}")
  if(NOT first_rc EQUAL 0 OR NOT first_out MATCHES "window: Mirelk — 双色球\n")
    fail("${who}: the first start showed no window or failed (status ${first_rc}): ${first_err}")
  endif()
  if(NOT first_out MATCHES "status: 已写入内置开奖数据，已载入 ${history_count} 期")
    fail("${who}: the first start did not report the bundled history of ${history_count} draws")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${HISTORY} ${data_dir}/his.xml RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("${who}: ${data_dir}/his.xml is missing or differs from the bundled history")
  endif()
  foreach(folder 导出的投注结果 复式选号方案 update)
    if(NOT IS_DIRECTORY ${data_dir}/${folder})
      fail("${who}: the folder ${folder} was not made in ${data_dir}")
    endif()
  endforeach()
  file(GLOB_RECURSE in_bin LIST_DIRECTORIES true RELATIVE ${prefix}/bin ${prefix}/bin/*)
  list(SORT in_bin)
  if(NOT in_bin STREQUAL "mirelk;mirelk-cli")
    fail("${who}: the program wrote into its installation: ${in_bin}")
  endif()

  if(EXISTS ${data_dir}/his.xml)
    file(SHA256 ${data_dir}/his.xml before)
    run_mirelk(second ${home} AS ${runner} ENV QT_QPA_GENERIC_PLUGINS=mirelkquit)
    file(SHA256 ${data_dir}/his.xml after)
    if(NOT second_rc EQUAL 0 OR NOT second_out MATCHES "window: Mirelk — 双色球\n")
      fail("${who}: the second start: status ${second_rc}, output '${second_out}' ${second_err}")
    endif()
    if(second_out MATCHES "已写入内置开奖数据" OR NOT before STREQUAL after)
      fail("${who}: the second start wrote the bundled history again")
    endif()
  endif()
endmacro()

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  # Root may write anywhere: the read-only case is met as the user "nobody", and
  # root itself checks that an installed copy it could write to stays clean.
  require_program(SETPRIV setpriv)
  check_starts(nobody 65534 ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
  check_starts(root "")
else()
  check_starts(user "")
endif()

# ------------------------------------------- 3. desktop entry, metainfo, manual
set(desktop ${prefix}/share/applications/${APP_ID}.desktop)
set(metainfo ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  fail("desktop-file-validate ${desktop}:\n${out}")
endif()
foreach(file ${metainfo} ${SCREENSHOT_METAINFO})
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color ${file}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("appstreamcli validate --no-net ${file}:\n${out}")
  endif()
endforeach()
file(READ ${SCREENSHOT_METAINFO} with_screenshots)
if(NOT with_screenshots MATCHES "<caption>")
  fail("${SCREENSHOT_METAINFO} lists no screenshot")
endif()

# The entry starts an installed program with an installed icon.
file(STRINGS ${desktop} exec_line REGEX "^Exec=")
file(STRINGS ${desktop} icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_name "${exec_line}")
string(REGEX REPLACE "^Icon=" "" icon_name "${icon_line}")
if(NOT EXISTS ${prefix}/bin/${exec_name})
  fail("the menu entry starts '${exec_name}', which is not installed")
endif()
if(NOT EXISTS ${prefix}/share/icons/hicolor/scalable/apps/${icon_name}.svg)
  fail("the menu entry's icon '${icon_name}' is not installed")
endif()
file(READ ${metainfo} metainfo_text)
if(NOT metainfo_text MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
   OR NOT metainfo_text MATCHES "<release version=\"${VERSION}\"")
  fail("the metainfo does not name the menu entry and the release ${VERSION}")
endif()

foreach(page mirelk mirelk-cli)
  set(gz ${prefix}/share/man/man1/${page}.1.gz)
  if(NOT EXISTS ${gz})
    fail("the manual page ${page}.1.gz is not installed")
    continue()
  endif()
  execute_process(COMMAND gzip -dc ${gz} OUTPUT_FILE ${scratch}/${page}.1)
  execute_process(COMMAND ${ENV_PROGRAM} LC_ALL=C.UTF-8 ${GROFF} -man -ww -K utf8 -Tutf8 ${scratch}/${page}.1
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE warnings)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    fail("the manual page ${page}.1 does not format cleanly:\n${warnings}")
  endif()
  file(READ ${scratch}/${page}.1 source)
  foreach(section NAME SYNOPSIS OPTIONS "EXIT STATUS" FILES)
    if(NOT source MATCHES "\n\\.SH \"?${section}\"?\n")
      fail("the manual page ${page}.1 has no ${section} section")
    endif()
  endforeach()
endforeach()

# ------------------------------------------------------------ 4. Debian package
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${scratch}/package
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${scratch}/package/*.deb)
if(NOT rc EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack -G DEB failed:\n${out}")
endif()
list(GET debs 0 deb)
execute_process(COMMAND ${DPKG_DEB} --contents ${deb} OUTPUT_VARIABLE contents)
execute_process(COMMAND ${DPKG_DEB} --field ${deb} Depends OUTPUT_VARIABLE depends)
file(SIZE ${deb} deb_size)
message(STATUS "${deb}: ${deb_size} bytes\nDepends: ${depends}${contents}")
foreach(path
    usr/bin/mirelk
    usr/bin/mirelk-cli
    usr/share/applications/${APP_ID}.desktop
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/man/man1/mirelk.1.gz
    usr/share/man/man1/mirelk-cli.1.gz
    usr/share/doc/mirelk/copyright)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    fail("the package does not hold /${path}")
  endif()
endforeach()
# The package's own tree: the metainfo and the menu entry it names, together.
execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${scratch}/unpacked)
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --no-color ${scratch}/unpacked
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("appstreamcli validate-tree --no-net on the unpacked package:\n${out}")
endif()
# Debian's own package check: every tag it prints (error, warning, info) is a fault.
execute_process(COMMAND ${LINTIAN} --info ${deb} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  fail("lintian on ${deb}:\n${out}${err}")
endif()
# Found by dpkg-shlibdeps from the programs, not written by hand.
if(NOT depends MATCHES "libqt6widgets6" OR NOT depends MATCHES "libc6")
  fail("the package's dependencies were not found by dpkg-shlibdeps: ${depends}")
endif()

# ------------------------------------------------------------------ clean up
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} install check(s) failed; the scratch folder ${scratch} is kept")
endif()
execute_process(COMMAND chmod -R u+w ${scratch})
file(REMOVE_RECURSE ${scratch})
