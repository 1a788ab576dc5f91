# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, as JSON, what a screen reader gets from the process whose pid is the
first argument: every object below its application with role, name,
description, states, relations and, for text, the caret and the line at it."""
import json
import sys
import time

import pyatspi
from gi.repository import Atspi


def application(pid, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    raise SystemExit(f"process {pid} is not on the accessibility bus")


def label(acc):
    return {"role": acc.getRoleName(), "name": acc.name or ""}


def describe(acc):
    node = label(acc)
    node["description"] = acc.description or ""
    node["states"] = sorted(pyatspi.stateToString(s) for s in acc.getState().getStates())
    node["relations"] = []
    for relation in acc.getRelationSet():
        kind = Atspi.RelationType(relation.getRelationType()).value_nick
        targets = [label(relation.getTarget(i)) for i in range(relation.getNTargets())]
        node["relations"].append({"type": kind, "targets": targets})
    try:
        text = acc.queryText()
    except NotImplementedError:
        text = None
    if text is not None:
        node["caret"] = text.caretOffset
        line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
        node["line"] = line[0]
    return node


def walk(acc, out):
    out.append(describe(acc))
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, out)


nodes = []
walk(application(int(sys.argv[1])), nodes)
json.dump(nodes, sys.stdout)
