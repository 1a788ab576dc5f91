#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says as a player goes through the programs by
keyboard alone, compared with what each flow must say.

    orca_flows.py --programs DIR --game DIR [--stand-in FILE] PROGRAM [--record]

PROGRAM is GRVTuner, GRVBinder or GRVLaunch; its flows run one after the
other under one Orca. Each step sends keys and waits until every text it
names has been spoken, in order; a flow fails on a text it must never say.
--record checks nothing and prints what was said, step by step. A flow with
a running game has the stand-in gm.exe (--stand-in) in its game folder,
kept running by a gm-stay.txt beside it until a step takes it away. Exits 77
(a skip) when Orca cannot start, with the reason.
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orca_session  # noqa: E402


class Step:
    # repeat: the keys are pressed up to that many times, until all is said.
    # act: done to the flow's game folder instead of pressing keys.
    def __init__(self, keys, says=(), typed=None, repeat=1, act=None):
        self.keys = keys.split() if keys else []
        self.typed = typed
        self.says = list(says)
        self.repeat = repeat
        self.act = act

    def label(self):
        if self.act:
            return self.act.__doc__
        return f"type {self.typed!r}" if self.typed else " ".join(self.keys) or "start"


def key(keys, *says):
    return Step(keys, says)


def typed(text, *says):
    return Step(None, says, typed=text)


def until(keys, limit, *says):
    return Step(keys, says, repeat=limit)


def game_ends(*says):
    def end(game):
        """the game ends"""
        os.remove(os.path.join(game, "gm-stay.txt"))
    return Step(None, says, act=end)


class Flow:
    # found: whether the registry names the game folder; game: whether the
    # stand-in gm.exe is there, running once started until a step ends it.
    def __init__(self, name, start_says, steps, never=(), found=True, game=False):
        self.name = name
        self.steps = [Step(None, start_says)] + steps
        self.never = list(never)
        self.found = found
        self.game = game


# Noise a player must never hear in any flow.
NEVER = ["layered pane", "filler"]

TO_VIDEO_PAGE = [key("Down", "System optimizations"), key("Down", "Video configuration")]

FLOWS = {
    "GRVLaunch": [
        Flow("Tab round, no game folder known",
             ["Gravenmoor Starter dialog", "Set GRV folder push button",
              "Start Gravenmoor is off: set the GRV folder first."],
             [key("Tab", "Help push button"),
              key("Tab", "Set GRV folder push button")],
             found=False),
        Flow("Tab round, the game found",
             ["Gravenmoor Starter dialog", "Start Gravenmoor push button",
              "at the next login"],
             [key("Tab", "Set GRV folder push button"),
              key("Tab", "Help push button"),
              key("Tab", "Start Gravenmoor push button")],
             never=["is off"]),
    ],
    "GRVTuner": [
        Flow("Tab round of the first page",
             ["Gravenmoor Game Options & Tweaks - v.0.6 - by the Gravenmoor tools team frame",
              "Options pages", "Configuration"],
             [key("Tab", "Configuration panel", "Gravenmoor folder : text"),
              key("Tab", "Browse for the Gravenmoor folder push button"),
              key("Tab", "Choose among the game's installs push button"),
              key("Tab", "Tools panel", "Backup INI file push button"),
              key("Tab", "http://grvtools.example.org/ link"),
              key("Tab", "grvtools@example.org link"),
              key("Tab", "Licence read only text", "GRVTuner, part of the Gravenmoor tools."),
              key("Down", "Copyright (C) 2026 The Gravenmoor tools developers"),
              key("Tab", "Save and exit push button"),
              key("Tab", "Changes\u2026 push button"),
              key("Tab", "Try in game push button",
                  "Saves as Save and exit does and starts the game"),
              key("Tab", "Exit push button"),
              key("Tab", "Help push button"),
              # Orca 43 says nothing when the search field takes the focus.
              key("Tab"),
              key("Tab", "Options pages", "Configuration")]),
        Flow("finding an option, changing it and listing the change",
             ["Options pages", "Configuration"],
             [key("shift+Tab"),
              typed("trees", "s"),
              key("Down", "Options found", "Trees shadows, Video configuration: Lighting"),
              key("Return", "Trees shadows check box", "Video configuration: Lighting"),
              key("space", "not checked"),
              key("Tab", "Reset to defaults push button"),
              key("Tab", "Save and exit push button"),
              key("Tab", "Changes\u2026 push button"),
              key("space", "Changes dialog", "Trees shadows: on \u2192 off"),
              key("Delete", "No changes."),
              key("Escape", "Changes\u2026 push button")]),
        Flow("Tab round of the video page",
             ["Options pages", "Configuration"],
             TO_VIDEO_PAGE +
             [key("Tab", "General page tab"),
              key("Right", "Engine options page tab"),
              key("Left", "General page tab"),
              key("Tab", "General panel", "Graphics presets panel", "Graphics presets",
                  "combo box"),
              key("Tab", "Preset notes and changes read only text"),
              key("Tab", "Save... push button"),
              key("Tab", "Renderer panel", "Rasterizer :", "combo box",
                  "DirectX 7 (recommended)"),
              key("Down", "Glide (for 3dfx cards)"),
              key("shift+Tab", "Save... push button"),
              key("shift+Tab", "Preset notes and changes read only text"),
              key("shift+Tab", "Graphics presets", "combo box"),
              key("shift+Tab", "General page tab")],
             never=["check box checked"]),
        Flow("choosing a preset and reading the memo",
             ["Options pages", "Configuration"],
             TO_VIDEO_PAGE +
             [key("Tab", "General page tab"),
              key("Tab", "Graphics presets", "combo box"),
              key("Down", "Best looking"),
              key("Down", "Fastest"),
              key("Tab", "Preset notes and changes", "For slow machines"),
              # Line by line with the caret, down to what a Load would change.
              until("Down", 10, "Would change:"),
              key("Down", "\u2192"),
              key("Tab", "Load push button"),
              key("space", "Fastest loaded: 22 options changed."),
              key("shift+Tab", "Preset notes and changes"),
              key("shift+Tab", "Graphics presets", "combo box", "Fastest")]),
        # What the window says while the game runs and when it ends: the
        # question, how the game went, and No offered first after a quick end.
        Flow("trying the settings in the game",
             ["Options pages", "Configuration"],
             [until("Tab", 20, "Try in game push button"),
              key("space", "Gravenmoor is running with the settings you are trying. When it "
                  "ends, you can keep them or get the old ones back."),
              game_ends("The game ended after", "Keep the settings you just tried?",
                        "No push button"),
              key("space", "options.ini is back as it was before the try.")],
             game=True),
        Flow("the close question",
             ["Options pages", "Configuration"],
             [key("Down", "System optimizations"), key("Down", "Video configuration"),
              key("Down", "Sound configuration"), key("Down", "Keyboard"),
              key("Tab", "Keymap file : text"),
              typed("x", "x"),
              key("alt+F4", "Save the changes to options.ini?", "Yes push button"),
              key("Escape", "Keymap file : text"),
              # Where am I: the field's help, its game default on a line of its own.
              key("KP_Enter", "Keymap file : text",
                  "edits default.kmp.\nGame default: default.kmp.")]),
    ],
    "GRVBinder": [
        Flow("a binding row",
             ["GRV Keymap Editor frame", "Section :", "combo box", "Movement"],
             [key("Tab", "Find key… push button"),
              key("Tab", "Hotkey, Action", "w, forward"),
              key("Down", "s, backward"),
              key("shift+Tab", "Find key… push button"),
              key("shift+Tab", "Section :", "Movement"),
              # The chosen section's bindings are shown, and the focus goes there.
              key("Down", "Hotkey, Action", "e, activate_hand")]),
        Flow("composing a hotkey in use",
             ["GRV Keymap Editor frame", "Section :", "Movement"],
             [key("Tab", "Find key… push button"),
              key("Tab", "Hotkey, Action", "w, forward"),
              key("Tab", "Add new push button"),
              key("space", "Add / modify hotkey dialog", "Choose hotkey :",
                  "A, In use in [Movement]: sidestep_left"),
              typed("w", "W, In use in [Movement]: forward"),
              key("shift+Tab", "Alt", "w: In use in [Movement]: forward"),
              key("space", "alt+w: Free"),
              key("Tab", "Choose hotkey :", "W, alt+w: Free"),
              key("Tab", "Free keys only check box"),
              key("Tab", "Groups push button"),
              key("space", "Movement"),
              key("Down", "Interaction"),
              key("Return", "Choose action :", "activate_hand"),
              key("Escape", "GRV Keymap Editor frame", "Add new push button")]),
    ],
}


def prepare_home(session, game_files, number, flow, stand_in):
    """A game folder of its own for each flow, and the registry naming it."""
    found = flow.found
    game = os.path.join(session.home, f"game{number}")
    os.makedirs(game)
    for name in ("options.ini", "default.kmp"):
        shutil.copy(os.path.join(game_files, name), game)
    if flow.game:
        if not stand_in:
            raise SystemExit(f"{flow.name}: --stand-in is needed")
        shutil.copy(stand_in, os.path.join(game, "gm.exe"))
        open(os.path.join(game, "gm-stay.txt"), "w").close()
    config = os.path.join(session.env["XDG_CONFIG_HOME"], "gravenmoor-tools")
    if os.path.exists(config):
        shutil.rmtree(config)
    os.makedirs(config)
    with open(os.path.join(config, "registry.ini"), "w") as f:
        if found:
            f.write("[Software\\Talvenor\\Gravenmoor]\nInstall Path=%s\n" % game)
    return game


def run_flow(session, program, flow, record, game):
    """Runs one flow; returns the failure, or None."""
    transcript = []
    failure = None
    session.drain()
    session.start_program(program, {})
    for step in flow.steps:
        if step.act:
            step.act(game)
        elif step.typed:
            session.type(step.typed)
        elif step.keys:
            session.keys(*step.keys)
        if step.repeat > 1 and not record:
            heard = []
            for _ in range(step.repeat):
                session.keys(*step.keys)
                heard += session.wait_for([], quiet=0.6)
                if all(any(text in line for line in heard) for text in step.says):
                    break
            transcript.append((step.label(), heard))
            missing = [t for t in step.says if not any(t in line for line in heard)]
            if missing:
                failure = f"{step.label()}: not heard: {missing[0]!r}"
                break
            continue
        try:
            if record:
                heard = session.wait_for([], quiet=1.0 if step.keys or step.typed else 3.0)
            else:
                # What a new window says first comes in no fixed order.
                heard = session.wait_for(step.says,
                                         ordered=bool(step.keys or step.typed or step.act))
        except AssertionError as missing:
            transcript.append((step.label(), [str(missing)]))
            failure = f"{step.label()}: {missing}"
            break
        transcript.append((step.label(), heard))
    session.end_program()
    print(f"--- {flow.name}")
    for label, lines in transcript:
        for line in lines or [""]:
            # A line break Orca said stays visible under the step's label.
            print(f"  [{label}] " + line.replace("\n", "\n" + " " * (len(label) + 5)))
    if failure or record:
        return failure
    spoken = [line for _, lines in transcript for line in lines]
    for text in NEVER + flow.never:
        said = [line for line in spoken if text in line]
        if said:
            return f"said {text!r}: {said[0]!r}"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--programs", required=True)
    parser.add_argument("--game", required=True, help="folder of options.ini and default.kmp")
    parser.add_argument("--stand-in", help="the stand-in gm.exe, for the flows with a game")
    parser.add_argument("--record", action="store_true")
    parser.add_argument("--keep-debug", help="where to copy Orca's debug log")
    parser.add_argument("program", choices=sorted(FLOWS))
    args = parser.parse_args()

    if orca_session.INNER not in os.environ:
        try:
            return orca_session.run_inside([os.path.abspath(__file__)] + sys.argv[1:])
        except orca_session.CannotStart as reason:
            print(f"SKIP: Orca cannot start: {reason}")
            return 77

    session = orca_session.Session()
    try:
        try:
            session.start()
        except orca_session.CannotStart as reason:
            print(f"SKIP: Orca cannot start: {reason}")
            return 77
        failures = []
        for number, flow in enumerate(FLOWS[args.program]):
            game = prepare_home(session, args.game, number, flow, args.stand_in)
            failure = run_flow(session, os.path.join(args.programs, args.program), flow,
                               args.record, game)
            if failure:
                failures.append(f"{flow.name}: {failure}")
        for failure in failures:
            print(f"FAIL {failure}")
        return 1 if failures else 0
    finally:
        session.stop(args.keep_debug)


if __name__ == "__main__":
    sys.exit(main())
