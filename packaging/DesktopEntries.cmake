# Runs at install time, when the prefix is known: writes one desktop entry per program, each
# starting the program by its full path in the installed programs' folder.
#   ZALVERO_INSTALL_PROGRAMS, ZALVERO_INSTALL_APPLICATIONS   folders, relative to the prefix or not
#   ZALVERO_DESKTOP_TEMPLATE, ZALVERO_DESKTOP_STAGING        the template, a scratch folder
foreach(dir ZALVERO_INSTALL_PROGRAMS ZALVERO_INSTALL_APPLICATIONS)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
file(REMOVE_RECURSE "${ZALVERO_DESKTOP_STAGING}")

# The tools keep entries of their own rather than becoming actions of the main entry: each is a
# program with its own window that users start directly, and menus search entries by name and
# keywords but show actions only in a context menu, if at all. Each names what it does, not the
# suite: only the main program's entry says "Zalvero".
function(zalvero_desktop_entry file PROGRAM NAME GENERIC_NAME COMMENT KEYWORDS)
  set(EXEC "${ZALVERO_INSTALL_PROGRAMS}/${PROGRAM}")
  set(ICON "${file}")
  if(EXEC MATCHES "[ \"$`\\\\]")
    message(FATAL_ERROR "The programs' folder must not hold blanks, quotes, $, ` or \\: ${EXEC}")
  endif()
  configure_file("${ZALVERO_DESKTOP_TEMPLATE}" "${ZALVERO_DESKTOP_STAGING}/${file}.desktop" @ONLY)
endfunction()

zalvero_desktop_entry(zalvero Dorvantis "Zalvero" "Lotto-Statistik 6 aus 49"
  "Ziehungen, Statistiken, Favoriten und Tipps für Lotto 6 aus 49"
  "Lotto;6 aus 49;Lottozahlen;Ziehungen;Statistik;Tipp;Favoriten;Systemtipp;")
zalvero_desktop_entry(zalvero-morquell Morquell "Trefferprüfung" "Lotto-Trefferprüfung"
  "Prüft jeden Tipp einer Tippliste gegen eine einzelne Ziehung (Morquell)"
  "Lotto;Treffer;Gewinn;Prüfen;Tippliste;Ziehung;")
zalvero_desktop_entry(zalvero-sendravik Sendravik "Garantiesysteme" "Lotto-Garantiesysteme"
  "Macht aus zwei eingebauten Garantiesystemen (2er- und 3er-Garantie) eine Tippliste (Sendravik)"
  "Lotto;Garantie;System;Systemtipp;Tippliste;")
zalvero_desktop_entry(zalvero-plovenna Plovenna "Tippfilter" "Lotto-Tippfilter"
  "Dünnt eine Tippliste mit sechs Filtern aus und speichert den Rest (Plovenna)"
  "Lotto;Filter;Tippliste;Ausdünnen;Tipps;")
zalvero_desktop_entry(zalvero-wistrabel Wistrabel "Komplettprüfung" "Lotto-Komplettprüfung"
  "Prüft alle Tipps einer Tippliste gegen einen ganzen Zeitraum von Ziehungen (Wistrabel)"
  "Lotto;Komplettprüfung;Treffer;Zeitraum;Tippliste;Auswertung;")
zalvero_desktop_entry(zalvero-ferunda Ferunda "Optimierte Tipps" "Lotto-Tippgenerator"
  "Erstellt acht Tipps über 48 verschiedene Zahlen und erweitert sie auf Wunsch zu 64 (Ferunda)"
  "Lotto;Optimiert;48 Zahlen;Tipps;Tippgenerator;")
zalvero_desktop_entry(zalvero-grastolin Grastolin "Zahlenkombinationen" "Lotto-Kombinationen"
  "Zählt, wie oft Zahlenpaare und Zahlendrillinge gemeinsam gezogen wurden (Grastolin)"
  "Lotto;Paare;Drillinge;Kombinationen;Statistik;")
zalvero_desktop_entry(zalvero-download Download "Ziehungen laden" "Lotto-Ziehungen laden"
  "Holt neue Ziehungen aus dem Internet und ergänzt Samstag.txt und Mittwoch.txt (Download)"
  "Lotto;Download;Ziehungen;Aktualisieren;Archiv;Lottozahlen;")

file(GLOB entries "${ZALVERO_DESKTOP_STAGING}/*.desktop")
file(INSTALL DESTINATION "${ZALVERO_INSTALL_APPLICATIONS}" TYPE FILE FILES ${entries})
