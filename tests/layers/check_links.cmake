# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by ctest: fails when the link line of PROBE names one of the Qt
# libraries in FORBID or one of the program's own libraries in FORBID_OWN
# (each comma-separated), or does not name the library under guard (ARCHIVE)
# at all, which would mean the line read is not the probe's.
string(REPLACE "," ";" FORBID "${FORBID}")
string(REPLACE "," ";" FORBID_OWN "${FORBID_OWN}")
if(GENERATOR STREQUAL "Ninja")
  file(READ "${BUILD_NINJA}" ninja)
  # The probe's link statement: from its "build" line to the blank line after it.
  string(REGEX MATCH "\nbuild ([^\n:]*/)?${PROBE}: [^\n]*\n([^\n]+\n)*" line "${ninja}")
elseif(GENERATOR MATCHES "Makefiles")
  if(EXISTS "${LINK_TXT}")
    file(READ "${LINK_TXT}" line)
  endif()
else()
  message(FATAL_ERROR "No link line to read for the generator ${GENERATOR}")
endif()
if(line STREQUAL "")
  message(FATAL_ERROR "The link line of ${PROBE} was not found")
endif()
string(FIND "${line}" "${ARCHIVE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The link line of ${PROBE} does not name ${ARCHIVE}:\n${line}")
endif()

set(found)
foreach(qt IN LISTS FORBID)
  if(line MATCHES "(lib|-l)Qt6${qt}([. \n]|$)")
    list(APPEND found Qt6::${qt})
  endif()
endforeach()
foreach(own IN LISTS FORBID_OWN)
  if(line MATCHES "(lib|-l)${own}([. \n]|$)")
    list(APPEND found ${own})
  endif()
endforeach()
if(found)
  list(JOIN found ", " found)
  message(FATAL_ERROR "${ARCHIVE} links ${found}:\n${line}")
endif()
message(STATUS "${ARCHIVE} links none of: ${FORBID} ${FORBID_OWN}")
