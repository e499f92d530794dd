# What Windows shows of each program in Explorer, the task bar and the file properties: its icon,
# German description, version and licence, as a resource compiled into the .exe.
#   ZALVERO_WINDOWS_ICONS   a folder with zalvero.ico, zalvero-morquell.ico, ... drawn on the build
#                           host (./package-windows.sh); without it the programs have no icon.
set(ZALVERO_WINDOWS_ICONS "" CACHE PATH "Folder of the programs' .ico files")

# Program, icon, description: as the Linux menu entries name them (packaging/DesktopEntries.cmake).
set(ZALVERO_WINDOWS_PROGRAMS
  "Dorvantis|zalvero|Zalvero – Lotto-Statistik 6 aus 49"
  "Morquell|zalvero-morquell|Trefferprüfung"
  "Sendravik|zalvero-sendravik|Garantiesysteme"
  "Plovenna|zalvero-plovenna|Tippfilter"
  "Wistrabel|zalvero-wistrabel|Komplettprüfung"
  "Ferunda|zalvero-ferunda|Optimierte Tipps"
  "Grastolin|zalvero-grastolin|Zahlenkombinationen"
  "Download|zalvero-download|Ziehungen laden")

function(zalvero_windows_resource name)
  set(icon "")
  set(description "")
  foreach(row IN LISTS ZALVERO_WINDOWS_PROGRAMS)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 program)
    if(program STREQUAL name)
      list(GET fields 1 icon)
      list(GET fields 2 description)
    endif()
  endforeach()
  if(description STREQUAL "")
    message(FATAL_ERROR "No Windows description for ${name} in cmake/WindowsResources.cmake")
  endif()
  set(icon_line "")
  if(ZALVERO_WINDOWS_ICONS)
    if(NOT EXISTS "${ZALVERO_WINDOWS_ICONS}/${icon}.ico")
      message(FATAL_ERROR "${ZALVERO_WINDOWS_ICONS}/${icon}.ico is missing")
    endif()
    set(icon_line "1 ICON \"${ZALVERO_WINDOWS_ICONS}/${icon}.ico\"")
  endif()
  set(v ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${name}.rc")
  # 0x0407 German, 1200 Unicode; the file is UTF-8.
  file(CONFIGURE OUTPUT "${rc}" @ONLY CONTENT "#pragma code_page(65001)
#include <winver.h>
@icon_line@
VS_VERSION_INFO VERSIONINFO
FILEVERSION @v@
PRODUCTVERSION @v@
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_APP
BEGIN
  BLOCK \"StringFileInfo\"
  BEGIN
    BLOCK \"040704B0\"
    BEGIN
      VALUE \"CompanyName\", \"Zalvero\"
      VALUE \"FileDescription\", \"@description@\"
      VALUE \"FileVersion\", \"@PROJECT_VERSION@\"
      VALUE \"InternalName\", \"@name@\"
      VALUE \"LegalCopyright\", \"GNU General Public License, Version 3 oder später\"
      VALUE \"OriginalFilename\", \"@name@.exe\"
      VALUE \"ProductName\", \"Zalvero\"
      VALUE \"ProductVersion\", \"@PROJECT_VERSION@\"
    END
  END
  BLOCK \"VarFileInfo\"
  BEGIN
    VALUE \"Translation\", 0x0407, 1200
  END
END
")
  target_sources(${name} PRIVATE "${rc}")
endfunction()
