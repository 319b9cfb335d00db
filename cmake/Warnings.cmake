# The warnings every build of ours uses; CI makes them errors (VARNO_WERROR).
set(VARNO_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VARNO_WERROR)
  list(APPEND VARNO_WARNINGS -Werror)
endif()
