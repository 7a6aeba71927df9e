# cmake -DPROGRAM=<file> -DOBJDUMP=<objdump> -DOUT=<file> -P needed_libraries.cmake
# Writes OUT, a linker response file naming each library PROGRAM loads at its start (-l:<file>),
# so a program linked with it (and --no-as-needed) loads exactly the same ones.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "NEEDED +[^\n]+" lines "${dump}")
set(args "")
foreach(line ${lines})
  string(REGEX REPLACE "NEEDED +" "" library "${line}")
  string(STRIP "${library}" library)
  string(APPEND args "-l:${library}\n")
endforeach()
file(WRITE ${OUT}.new "${args}")
# Left alone when unchanged, so the empty program is not linked again for nothing.
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
