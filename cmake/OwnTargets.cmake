# Warnings are errors in our own targets; third-party headers come in as system headers.
function(oblakan_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
