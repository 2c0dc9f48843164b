# The project's one set of compiler warnings, applied to every target it builds.
option(BRINDLEWICK_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(brindlewick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(BRINDLEWICK_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
