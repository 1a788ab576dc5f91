; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of the three programs, built by scripts/build-windows.sh:
;   makensis -DSTAGE=<program folder> -DVERSION=<x.y.z> -DOUTFILE=<setup.exe>
;            -DICON=<its .ico> -DFILELIST=<the uninstaller's list of files> installer.nsi
; It installs the program folder (programs, help pages, Qt and the C++
; runtime) into Program Files, with Start-menu entries, the licence and an
; uninstaller registered with Windows. /S installs and uninstalls silently.
; A 64-bit installer, as the programs are: it runs where they run.
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"
!include "StrFunc.nsh"
${UnStrStr}

!define PRODUCT "Gravenmoor tools"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\GravenmoorTools"
!define WINLOGON_KEY "Software\Microsoft\Windows NT\CurrentVersion\Winlogon"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${PRODUCT} needs a 64-bit Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
FunctionEnd

Section "Programs"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Gravenmoor Options.lnk" "$INSTDIR\GRVTuner.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Gravenmoor Keymap Editor.lnk" "$INSTDIR\GRVBinder.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Gravenmoor Starter.lnk" "$INSTDIR\GRVLaunch.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Licence.lnk" "$INSTDIR\LICENSE.txt"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Uninstall ${PRODUCT}.lnk" "$INSTDIR\Uninstall.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\GRVTuner.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Uninstall"
    SetShellVarContext all
    ; A login still armed by the starter would run a program that is gone:
    ; its shell value goes first, as the starter's own undo does.
    ReadRegStr $0 HKCU "${WINLOGON_KEY}" "Shell"
    ${UnStrStr} $1 $0 "$INSTDIR\GRVLaunch.exe"
    ${If} $1 != ""
        ReadRegStr $2 HKCU "GRVLaunch\Armed" "Shell before"
        ${If} $2 != ""
            WriteRegStr HKCU "${WINLOGON_KEY}" "Shell" $2
        ${Else}
            DeleteRegValue HKCU "${WINLOGON_KEY}" "Shell"
        ${EndIf}
    ${EndIf}
    DeleteRegKey HKCU "GRVLaunch\Armed"

    Delete "$SMPROGRAMS\${PRODUCT}\*.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    !include "${FILELIST}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
