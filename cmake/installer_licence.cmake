# The installer's licence page: the program, and each component it ships with its licence, from
# the licences page's index (name, licence and text file per line, separated by tabs).
# Variables: INDEX (index.tsv), VERSION, OUT (the text file to write).
file(STRINGS "${INDEX}" lines)
set(text "Tessary ${VERSION}, by Morvek.\r\n\r\n")
string(APPEND text "Tessary ships these components, each under its own licence. Their full texts are "
                   "installed in data\\ui_assets\\licenses and shown in the program's about dialog "
                   "(View licenses).\r\n\r\n")
foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 name)
    list(GET fields 1 licence)
    string(APPEND text "- ${name}: ${licence}\r\n")
endforeach()
file(WRITE "${OUT}" "${text}")
