# Writes a header and a source that hold the bytes of INPUT as a std::string_view named VARIABLE.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")

file(WRITE "${HEADER}" "#pragma once\n#include <string_view>\n\nextern const std::string_view ${VARIABLE};\n")
get_filename_component(header_name "${HEADER}" NAME)
file(WRITE "${SOURCE}" "#include \"${header_name}\"\n\nnamespace {\nconstexpr char bytes[] = {\n    ${bytes}'\\0'};\n}\n\nconst std::string_view ${VARIABLE}(bytes, ${size});\n")
