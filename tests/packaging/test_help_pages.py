#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The help pages as the build wrote them beside the programs: every marker
replaced, each shared part there once, word for word as in help/, in its
section ("How the game is found", "Languages", "On Windows", "Licence"), and no fragment's licence tag
carried in. Then the page writer on scratch pages: a marker without its
fragment, or a fragment the page has no marker for, fails the build and names
it.

usage: test_help_pages.py <program folder> <source folder> <cmake>"""
import pathlib
import subprocess
import sys
import tempfile

programs, source, cmake = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
writer = source / "cmake" / "build_help_page.cmake"
tag = "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
failures = []


def fragment(name):
    text = (source / "help" / name).read_text(encoding="utf-8")
    return text[len(tag):] if text.startswith(tag) else text


# each shared part and the section (its heading's id) it stands in
shared = {"search-order.htm": "finding", "search-details.htm": "finding",
          "languages.htm": "languages", "windows.htm": "windows",
          "licence-terms.htm": "licence"}
for page in ("GRVTunerHelp.htm", "GRVBinderHelp.htm", "GRVLaunchHelp.htm"):
    path = programs / page
    if not path.is_file():
        failures.append(f"{path} was not written")
        continue
    built = path.read_text(encoding="utf-8")
    if "<!-- fragment:" in built:
        failures.append(f"{page} still holds a marker")
    if built.count("SPDX-License-Identifier") != 1:
        failures.append(f"{page} holds {built.count('SPDX-License-Identifier')} licence tags")
    for name, section_id in shared.items():
        start = built.find(f'<h2 id="{section_id}">')
        section = built[start:built.find("<h2", start + 1)] if start >= 0 else ""
        text = fragment(name)
        if section.count(text) != 1:
            failures.append(f"{page}: section {section_id} holds {name} "
                            f"{section.count(text)} times, not once")


def write_page(folder, page, fragments):
    (folder / "page.htm").write_text(page, encoding="utf-8")
    paths = []
    for name, text in fragments.items():
        (folder / name).write_text(text, encoding="utf-8")
        paths.append(str(folder / name))
    return subprocess.run([cmake, f"-DPAGE={folder / 'page.htm'}", f"-DOUTPUT={folder / 'out.htm'}",
                           "-DFRAGMENTS=" + "|".join(paths), "-P", str(writer)],
                          capture_output=True, text=True)


# page, fragments, what the error names (None: it succeeds)
cases = [
    ("<p>a</p>\n<!-- fragment: x.htm -->\n<p>b</p>\n", {"x.htm": tag + "<p>x</p>\n"}, None),
    ("<!-- fragment: x.htm -->\n<!-- fragment: y.htm -->\n", {"x.htm": "x\n"}, "y.htm"),
    ("<p>a</p>\n", {"x.htm": "x\n"}, "x.htm"),
    ("<p>a <!-- fragment: x.htm --> b</p>\n", {"x.htm": "x\n"}, "x.htm"),
]
for page, fragments, error in cases:
    with tempfile.TemporaryDirectory() as scratch:
        result = write_page(pathlib.Path(scratch), page, fragments)
        if error is None:
            out = pathlib.Path(scratch, "out.htm")
            if result.returncode != 0 or out.read_text() != "<p>a</p>\n<p>x</p>\n<p>b</p>\n":
                failures.append(f"{page!r} was not written as it should: {result.stderr}")
        elif result.returncode == 0 or error not in result.stderr:
            failures.append(f"{page!r} with {list(fragments)} did not fail naming {error}: "
                            f"{result.returncode} {result.stderr}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
