; The Windows installer: the installed program (tessary.exe with everything beside it) into
; Program Files\Morvek\Tessary, a Start-menu shortcut, an entry in Apps & features, and the
; interface language the user picks, written as InstallerLanguage where the program reads it.
;   makensis -INPUTCHARSET UTF8 -DSOURCE=<installed program folder> -DICON=<tessary.ico>
;            -DLICENCE=<licence summary> -DOUTFILE=<setup.exe> -DVERSION=<x.y.z> tessary.nsi
; Pages: welcome, the licences, the folder, the files, and a finish page that starts the program
; (ticked), all in the language picked first. Silent: setup.exe /S [/LANGUAGE=<code>] (en, ru, id,
; cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko; otherwise the system's language).
; The uninstaller takes /S too, and speaks the language picked at install. It keeps the user's
; settings (%APPDATA%\Morvek\tessary), as Windows programs do, unless the user ticks "remove my
; settings" on its components page.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh

!define APP_KEY "Software\Morvek\tessary"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessary"

Name "Tessary"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Morvek\Tessary"
BrandingText "Morvek"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The language dialog lists the program's sixteen languages, each in its own name.
!define MUI_LANGDLL_ALLLANGUAGES
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; "Run Tessary", ticked, in the installer's language (NSIS's own translation).
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunProgram
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; One entry per interface language: NSIS's translation, the code the program reads, and the
; uninstaller's choice to remove the user's settings.
!macro INTERFACE_LANGUAGE NSIS_NAME CODE REMOVE_SETTINGS
    !insertmacro MUI_LANGUAGE "${NSIS_NAME}"
    LangString INTERFACE_LANGUAGE ${LANG_${NSIS_NAME}} "${CODE}"
    LangString REMOVE_SETTINGS ${LANG_${NSIS_NAME}} "${REMOVE_SETTINGS}"
!macroend
!insertmacro INTERFACE_LANGUAGE English en "Remove my settings"
!insertmacro INTERFACE_LANGUAGE Russian ru "Удалить мои настройки"
!insertmacro INTERFACE_LANGUAGE Indonesian id "Hapus pengaturan saya"
!insertmacro INTERFACE_LANGUAGE Czech cs "Odebrat moje nastavení"
!insertmacro INTERFACE_LANGUAGE German de "Meine Einstellungen entfernen"
!insertmacro INTERFACE_LANGUAGE Spanish es "Quitar mi configuración"
!insertmacro INTERFACE_LANGUAGE French fr "Supprimer mes paramètres"
!insertmacro INTERFACE_LANGUAGE Italian it "Rimuovi le mie impostazioni"
!insertmacro INTERFACE_LANGUAGE Dutch nl "Mijn instellingen verwijderen"
!insertmacro INTERFACE_LANGUAGE Polish pl "Usuń moje ustawienia"
!insertmacro INTERFACE_LANGUAGE Portuguese pt "Remover minhas configurações"
!insertmacro INTERFACE_LANGUAGE Swedish sv "Ta bort mina inställningar"
!insertmacro INTERFACE_LANGUAGE Turkish tr "Ayarlarımı kaldır"
!insertmacro INTERFACE_LANGUAGE SimpChinese zh "删除我的设置"
!insertmacro INTERFACE_LANGUAGE Japanese ja "設定を削除する"
!insertmacro INTERFACE_LANGUAGE Korean ko "내 설정 제거"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Tessary"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Morvek"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Tessary setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Morvek"

; The language whose code is in $0, then on to the label "picked"; on past it for any other.
!macro PICK_LANGUAGE CODE NSIS_NAME
    StrCmp $0 "${CODE}" 0 +3
    StrCpy $LANGUAGE ${LANG_${NSIS_NAME}}
    Goto picked
!macroend
!macro PICK_ANY_LANGUAGE
    !insertmacro PICK_LANGUAGE en English
    !insertmacro PICK_LANGUAGE ru Russian
    !insertmacro PICK_LANGUAGE id Indonesian
    !insertmacro PICK_LANGUAGE cs Czech
    !insertmacro PICK_LANGUAGE de German
    !insertmacro PICK_LANGUAGE es Spanish
    !insertmacro PICK_LANGUAGE fr French
    !insertmacro PICK_LANGUAGE it Italian
    !insertmacro PICK_LANGUAGE nl Dutch
    !insertmacro PICK_LANGUAGE pl Polish
    !insertmacro PICK_LANGUAGE pt Portuguese
    !insertmacro PICK_LANGUAGE sv Swedish
    !insertmacro PICK_LANGUAGE tr Turkish
    !insertmacro PICK_LANGUAGE zh SimpChinese
    !insertmacro PICK_LANGUAGE ja Japanese
    !insertmacro PICK_LANGUAGE ko Korean
!macroend

; /LANGUAGE=<code> picks the language without the dialog.
Function .onInit
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/LANGUAGE=" $0
    IfErrors ask
    !insertmacro PICK_ANY_LANGUAGE
  ask:
    ; Shows the dialog unless the installer is silent, which keeps the system's language.
    !insertmacro MUI_LANGDLL_DISPLAY
  picked:
FunctionEnd

; The uninstaller speaks the language chosen at install, which the installer wrote for the
; program; without it, the system's.
Function un.onInit
    ReadRegStr $0 HKLM "${APP_KEY}" "InstallerLanguage"
    !insertmacro PICK_ANY_LANGUAGE
  picked:
FunctionEnd

; Started through the shell, as the signed-in user, not with the installer's elevation.
Function RunProgram
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\tessary.exe"'
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    SetShellVarContext all
    CreateShortcut "$SMPROGRAMS\Tessary.lnk" "$INSTDIR\tessary.exe"

    ; Read by the program on its first start, for every user of the machine.
    WriteRegStr HKLM "${APP_KEY}" "InstallerLanguage" "$(INTERFACE_LANGUAGE)"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tessary"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Morvek"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessary.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "-un.Program"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Tessary.lnk"

    ; Only what the installer put there: the folder may hold files of the user's.
    RMDir /r "$INSTDIR\data"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\qml"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\tessary.exe"
    Delete "$INSTDIR\tessary-report.exe"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    RMDir "$INSTDIR\.."

    DeleteRegKey HKLM "${APP_KEY}"
    DeleteRegKey /ifempty HKLM "Software\Morvek"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

; Off unless ticked: the settings belong to the user, who may install the program again.
Section /o "un.$(REMOVE_SETTINGS)"
    SetShellVarContext current
    RMDir /r "$APPDATA\Morvek\tessary"
    RMDir "$APPDATA\Morvek"
SectionEnd
