# SPDX-License-Identifier: MIT
# Joins the page agent's parts into one script: cmake -P JoinAgentScript.cmake OUTPUT PART...
# The parts, in the order given, are the body of one function, so they share its scope and the
# agent's names stay out of the world's globals; their license lines become the script's one.
set(script "// SPDX-License-Identifier: MIT\n(function () {\n")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 4 ${last})
  file(READ "${CMAKE_ARGV${i}}" part)
  string(REGEX REPLACE "^// SPDX-License-Identifier: MIT\n" "" part "${part}")
  string(APPEND script "${part}")
endforeach()
string(APPEND script "})();\n")
file(WRITE "${CMAKE_ARGV3}" "${script}")
