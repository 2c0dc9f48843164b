# The project's one set of compiler warnings, applied to every target it builds.
option(BRINDLEWICK_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(brindlewick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(BRINDLEWICK_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC's sanitizers raise false -Wmaybe-uninitialized warnings (inside std::regex, for one), and its
    # manual advises against -Werror with them: in the sanitized build those stay warnings.
    if(BRINDLEWICK_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
    endif()
  endif()
endfunction()
