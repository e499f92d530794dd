; The Windows installer, made by ./package-windows.sh:
;   makensis -DVERSION=7.70 -DSTAGE=<folder> -DICON=<zalvero.ico> -DOUTFILE=<setup.exe> Zalvero.nsi
; STAGE holds the installed layout: libexec\zalvero (programs, Qt, runtime), share\zalvero (the data
; each user's %APPDATA%\Zalvero is filled from), share\doc\zalvero (licences, provenance).
Unicode true
; A 32-bit stub fails under a 64-bit-only Wine while wine64 still exits 0.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

Name "Zalvero ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zalvero"
InstallDirRegKey HKLM "Software\Zalvero" "InstallDir"
BrandingText "Zalvero ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zalvero"
!define PROGRAMS "$INSTDIR\libexec\zalvero"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "${PROGRAMS}\Dorvantis.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Zalvero starten"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\share\doc\zalvero\LIZENZ.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Zalvero"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Zalvero ${VERSION} – Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GNU General Public License, Version 3 oder später"

!macro Shortcut NAME PROGRAM
  CreateShortcut "$SMPROGRAMS\Zalvero\${NAME}.lnk" "${PROGRAMS}\${PROGRAM}.exe" "" \
    "${PROGRAMS}\${PROGRAM}.exe" 0
!macroend

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Zalvero"
  ; An earlier version's programs and data go; each user's data folder is never touched.
  RMDir /r "$INSTDIR\libexec\zalvero"
  RMDir /r "$INSTDIR\share\zalvero"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"

  CreateDirectory "$SMPROGRAMS\Zalvero"
  !insertmacro Shortcut "Zalvero" Dorvantis
  !insertmacro Shortcut "Trefferprüfung" Morquell
  !insertmacro Shortcut "Garantiesysteme" Sendravik
  !insertmacro Shortcut "Tippfilter" Plovenna
  !insertmacro Shortcut "Komplettprüfung" Wistrabel
  !insertmacro Shortcut "Optimierte Tipps" Ferunda
  !insertmacro Shortcut "Zahlenkombinationen" Grastolin
  !insertmacro Shortcut "Ziehungen laden" Download
  CreateShortcut "$SMPROGRAMS\Zalvero\Zalvero deinstallieren.lnk" "$INSTDIR\Deinstallieren.exe"

  WriteRegStr HKLM "Software\Zalvero" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zalvero ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Zalvero"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "${PROGRAMS}\Dorvantis.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there; %APPDATA%\Zalvero, the user's draws, tip lists and
; settings, stays.
Section "Uninstall"
  RMDir /r "$INSTDIR\libexec\zalvero"
  RMDir "$INSTDIR\libexec"
  RMDir /r "$INSTDIR\share\zalvero"
  RMDir /r "$INSTDIR\share\doc\zalvero"
  RMDir "$INSTDIR\share\doc"
  RMDir "$INSTDIR\share"
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR"
  RMDir /r "$SMPROGRAMS\Zalvero"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Zalvero"
SectionEnd
