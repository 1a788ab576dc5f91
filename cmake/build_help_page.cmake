# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPAGE=page.htm -DOUTPUT=built.htm -DFRAGMENTS=a.htm|b.htm -P build_help_page.cmake
# Writes the help page with each fragment put in at its marker, a line
#   <!-- fragment: a.htm -->
# naming the fragment's file. A fragment's own licence tag line stays out, as
# the page has its own. A marker without its fragment, or a fragment whose
# marker the page lacks, stops the build: the page would be missing a part or
# the list in CMake out of date.
file(READ "${PAGE}" page)
string(REPLACE "|" ";" fragments "${FRAGMENTS}")
foreach(fragment IN LISTS fragments)
    get_filename_component(name "${fragment}" NAME)
    set(marker "<!-- fragment: ${name} -->\n")
    string(FIND "${page}" "${marker}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${PAGE} has no line \"<!-- fragment: ${name} -->\" for ${fragment}")
    endif()
    file(READ "${fragment}" text)
    string(REGEX REPLACE "^<!-- SPDX-License-Identifier: [^\n]* -->\n" "" text "${text}")
    string(REPLACE "${marker}" "${text}" page "${page}")
endforeach()
string(REGEX MATCH "<!-- fragment: [^\n]*" left "${page}")
if(left)
    message(FATAL_ERROR "${PAGE}: no fragment given for \"${left}\" (a marker takes a line of its own)")
endif()
file(WRITE "${OUTPUT}" "${page}")
