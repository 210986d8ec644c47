# Runs clang-tidy over FILES with the build's compile commands less the precompiled headers, which clang cannot load
# from gcc: each source is read with its own includes only. cmake -D BUILD=... -D RUN_CLANG_TIDY=... -D FILES=... -P
file(READ ${BUILD}/compile_commands.json commands)
string(REGEX REPLACE "-include [^ \"]*/cmake_pch\\.hxx" "" commands "${commands}")
string(REPLACE "-Winvalid-pch" "" commands "${commands}")
file(MAKE_DIRECTORY ${BUILD}/tidy)
file(WRITE ${BUILD}/tidy/compile_commands.json "${commands}")
execute_process(COMMAND ${RUN_CLANG_TIDY} -p ${BUILD}/tidy -quiet ${FILES} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-tidy found faults")
endif()
