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

function(zalvero_desktop_entry file PROGRAM NAME GENERIC_NAME COMMENT)
  set(EXEC "${ZALVERO_INSTALL_PROGRAMS}/${PROGRAM}")
  if(EXEC MATCHES "[ \"$`\\\\]")
    message(FATAL_ERROR "The programs' folder must not hold blanks, quotes, $, ` or \\: ${EXEC}")
  endif()
  configure_file("${ZALVERO_DESKTOP_TEMPLATE}" "${ZALVERO_DESKTOP_STAGING}/${file}.desktop" @ONLY)
endfunction()

zalvero_desktop_entry(zalvero Dorvantis "Zalvero" "Lotto-Statistik 6 aus 49"
  "Ziehungen, Statistiken, Favoriten und Tipps für Lotto 6 aus 49")
zalvero_desktop_entry(zalvero-morquell Morquell "Zalvero Morquell" "Trefferprüfung"
  "Prüft jeden Tipp einer Tippliste gegen eine einzelne Ziehung")
zalvero_desktop_entry(zalvero-sendravik Sendravik "Zalvero Sendravik" "Garantiesysteme"
  "Macht aus zwei eingebauten Garantiesystemen (2er- und 3er-Garantie) eine Tippliste")
zalvero_desktop_entry(zalvero-plovenna Plovenna "Zalvero Plovenna" "Tippfilter"
  "Dünnt eine Tippliste mit sechs Filtern aus und speichert den Rest")
zalvero_desktop_entry(zalvero-wistrabel Wistrabel "Zalvero Wistrabel" "Komplettprüfung"
  "Prüft alle Tipps einer Tippliste gegen einen ganzen Zeitraum von Ziehungen")
zalvero_desktop_entry(zalvero-ferunda Ferunda "Zalvero Ferunda" "Optimierte Tipps"
  "Erstellt acht Tipps über 48 verschiedene Zahlen und erweitert sie auf Wunsch zu 64 Tipps")
zalvero_desktop_entry(zalvero-grastolin Grastolin "Zalvero Grastolin" "Zahlenkombinationen"
  "Zählt, wie oft Zahlenpaare und Zahlendrillinge gemeinsam gezogen wurden")
zalvero_desktop_entry(zalvero-download Download "Zalvero Download" "Ziehungen laden"
  "Holt neue Ziehungen aus dem Internet und ergänzt Samstag.txt und Mittwoch.txt")

file(GLOB entries "${ZALVERO_DESKTOP_STAGING}/*.desktop")
file(INSTALL DESTINATION "${ZALVERO_INSTALL_APPLICATIONS}" TYPE FILE FILES ${entries})
