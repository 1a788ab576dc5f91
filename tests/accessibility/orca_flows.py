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
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orca_session  # noqa: E402


class Step:
    # repeat: the keys are pressed up to that many times, until all is said.
    # never: texts this step must not say.
    # act: done to the flow's game folder instead of pressing keys.
    def __init__(self, keys, says=(), typed=None, repeat=1, never=(), act=None):
        self.keys = keys.split() if keys else []
        self.typed = typed
        self.says = list(says)
        self.repeat = repeat
        self.never = list(never)
        self.act = act

    def label(self):
        if self.act:
            return self.act.__doc__
        return f"type {self.typed!r}" if self.typed else " ".join(self.keys) or "start"


def key(keys, *says, never=()):
    return Step(keys, says, never=never)


def typed(text, *says):
    return Step(None, says, typed=text)


def until(keys, limit, *says):
    return Step(keys, says, repeat=limit)


def game_ends(*says):
    def end(game):
        """the game ends"""
        os.remove(os.path.join(game, "gm-stay.txt"))
    return Step(None, says, act=end)


def changed_elsewhere():
    def write(game):
        """another program writes options.ini"""
        with open(os.path.join(game, "options.ini"), "a") as f:
            f.write("; changed by another program\r\n")
    return Step(None, (), act=write)


class Flow:
    # found: whether the registry names the game folder; game: whether the
    # stand-in gm.exe is there, running once started until a step ends it;
    # installs: whether two Wine prefixes hold the game, the first in use.
    def __init__(self, name, start_says, steps, never=(), found=True, game=False, installs=False):
        self.name = name
        self.steps = [Step(None, start_says)] + steps
        self.never = list(never)
        self.found = found
        self.game = game
        self.installs = installs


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
        Flow("arming the next login",
             ["Gravenmoor Starter dialog", "Start Gravenmoor push button"],
             # What is armed, said before the question, which does not say it.
             [key("space", "Armed: ", "/game2/gm.exe starts at the next login.", "Reboot now ?",
                  "No push button"),
              key("Escape")],
             game=True),
    ],
    "GRVTuner": [
        Flow("Tab round of the first page",
             ["Gravenmoor Game Options & Tweaks - v.0.6 - by the Gravenmoor tools team frame",
              "Options pages", "Configuration"],
             [key("Tab", "Configuration panel", "Gravenmoor folder : text", "/game0/ selected"),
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
              key("Tab", "Find an option text"),
              key("Tab", "Options pages", "Configuration")]),
        Flow("finding an option, changing it and listing the change",
             ["Options pages", "Configuration"],
             [key("shift+Tab", "Find an option text"),
              typed("trees", "s"),
              key("Down", "Options found", "Trees shadows, Video configuration: Lighting"),
              key("Return", "Trees shadows check box", never=["notification"]),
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
              key("Tab", "Preset notes and changes",
                  "For slow machines: every video option at its fastest."),
              # A paragraph a Down, down to what a Load would change: a change each.
              until("Down", 6, "Would change:"),
              key("Down", "Resolution: 800x600 \u2192 640x480"),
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
        Flow("the hard disk tab",
             ["Options pages", "Configuration"],
             [key("Down", "System optimizations"),
              key("Tab", "Hard disk page tab"),
              # Only what is about the whole tab, then what the focus meets.
              key("Tab", "Hard disk panel", "You should activate DMA for all your hard disks",
                  "Scan and defrag your HD regularly :", "Launch Scandisk push button",
                  never=["Decrease values", "restart", "Recommended for your setup"]),
              key("Tab", "Launch Defrag push button"),
              key("Tab", "HD Cache", "Decrease values to gain memory, increase to gain HD performance.",
                  "These changes will need a restart to take effect.", "Chunk size : 256 spin button",
                  never=["DMA"]),
              key("Tab", "Recommended for your setup : Chunk size : read only text", "512 selected"),
              key("Tab", "Max disk cache : 256 spin button"),
              key("Tab", "Recommended for your setup : Max disk cache : read only text")]),
        Flow("undoing changes in Changes…",
             ["Options pages", "Configuration"],
             [key("shift+Tab", "Find an option text"),
              typed("terrain", "n"),
              key("Down", "Terrain clipping distance (far), Video configuration: Engine options"),
              # Where it is was read with the match; the control is read once.
              key("Return", "Terrain clipping distance (far) : 3500 spin button",
                  never=["notification"]),
              typed("2000", "0"),
              key("Tab", "Dungeon clipping distance : 3500 spin button"),
              typed("2000", "0"),
              until("Tab", 10, "Changes\u2026 push button"),
              key("space", "Changes dialog", "Terrain clipping distance (far): 3500 \u2192 2000"),
              # What was undone, then the line the focus is on now, each once.
              key("Delete", "Undone: Terrain clipping distance (far) back to 3500. "
                  "Dungeon clipping distance: 3500 \u2192 2000.",
                  never=["List with", "notification Dungeon"]),
              # The next key proves the focus is in the list.
              key("Tab", "Undo this change push button"),
              key("Escape", "Changes\u2026 push button"),
              # Nothing of the last opening is said again.
              key("space", "Changes dialog", "Dungeon clipping distance: 3500 \u2192 2000",
                  never=["Undone", "notification"]),
              key("Delete", "Undone: Dungeon clipping distance back to 3500. No changes."),
              key("Escape", "Changes\u2026 push button")]),
        Flow("a value moved to and from its default, and reset",
             ["Options pages", "Configuration"],
             [key("ctrl+f", "Find an option text", "Ctrl+F"),
              typed("trees", "s"),
              key("Down", "Trees shadows, Video configuration: Lighting"),
              key("Return", "Trees shadows check box", never=["notification"]),
              key("space", "not checked", "Differs from the game's default: on."),
              key("space", "checked", "The game's default."),
              key("space", "not checked", "Differs from the game's default: on."),
              key("Tab", "Reset to defaults push button"),
              key("space", "Reset to defaults: Trees shadows to on.")]),
        Flow("choosing among the installs",
             ["Options pages", "Configuration"],
             [key("Tab", "Gravenmoor folder : text", "/.wine/drive_c/Games/GM/ selected"),
              key("Tab", "Browse for the Gravenmoor folder push button"),
              key("Tab", "Choose among the game's installs push button"),
              # The install in use, read on opening with the columns' names.
              key("space", "Choose the game's folder dialog", "Manager: Wine",
                  "Game folder: ", "/.wine/drive_c/Games/GM", never=["column header"]),
              key("Down", "Manager: Lutris", "Game folder: ", "/Games/gravenmoor/drive_c/Games/GM"),
              key("Return", "Choose among the game's installs push button"),
              key("shift+Tab", "Browse for the Gravenmoor folder push button"),
              # The row read is the one taken.
              key("shift+Tab", "Gravenmoor folder : text",
                  "/Games/gravenmoor/drive_c/Games/GM/ selected")],
             installs=True),
        Flow("a save, and a reload after another program's change",
             ["Options pages", "Configuration"],
             [key("shift+Tab", "Find an option text"),
              typed("trees", "s"),
              key("Down", "Trees shadows, Video configuration: Lighting"),
              key("Return", "Trees shadows check box"),
              key("space", "not checked"),
              until("Tab", 4, "Save and exit push button"),
              key("space", "Saved at"),
              key("shift+Tab"),
              key("shift+Tab", "Trees shadows check box"),
              key("space", "checked"),
              changed_elsewhere(),
              until("Tab", 4, "Save and exit push button"),
              key("space", "options.ini was changed by another program since it was loaded."),
              key("n", "Nothing saved: options.ini was loaded again as the other program left it")]),
        Flow("the close question",
             ["Options pages", "Configuration"],
             [key("Down", "System optimizations"), key("Down", "Video configuration"),
              key("Down", "Sound configuration"), key("Down", "Keyboard"),
              key("Tab", "Keymap file : text"),
              typed("x", "x"),
              key("alt+F4", "Save the changes to options.ini?", "Yes push button"),
              key("Escape", "Keymap file : text"),
              # Where am I: the field's help, its game default on a line of its own
              # with the mark that stands for it.
              key("KP_Enter", "Keymap file : text",
                  "edits default.kmp.\n\u2022 Differs from the game's default: default.kmp.")]),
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
        Flow("taking a hotkey for an action of this section",
             ["GRV Keymap Editor frame", "Section :", "Movement"],
             [key("Down", "Hotkey, Action", "e, activate_hand"),
              key("Tab", "Add new push button"),
              key("space", "Add / modify hotkey dialog", "Choose hotkey :"),
              typed("s", "S, In use in [Movement]: backward"),
              key("Tab", "Free keys only check box"),
              key("Tab", "Take it push button"),
              # The action the list started on, heard before it is bound.
              key("space", "Remove s from [Movement] (backward) and bind it to activate_hand here?"),
              key("y", "Add new push button",
                  "s bound to activate_hand in [Interface] and removed from [Movement] (backward).")]),
        Flow("undoing in the editor",
             ["GRV Keymap Editor frame", "Section :", "Movement"],
             [key("ctrl+z", "Nothing to undo."),
              key("Tab", "Find key… push button"),
              key("Tab", "Hotkey, Action", "w, forward"),
              key("Down", "s, backward"),
              key("Tab", "Add new push button"),
              key("Tab", "Modify action push button"),
              key("Tab", "Delete hotkey push button"),
              key("space", "Do you really want to delete this keystroke?\n\ns\nbackward",
                  "OK push button"),
              # The focus is back on the button, not on the list.
              key("Return", "Delete hotkey push button", never=["sidestep_left"]),
              key("ctrl+z", "Undone: s back to backward in [Movement].", never=["Hotkey, Action"]),
              # The next key proves where the focus is: among the buttons.
              key("Down", "Help push button"),
              key("ctrl+z", "Nothing to undo.")]),
        Flow("finding a key by its action",
             ["GRV Keymap Editor frame", "Section :", "Movement"],
             [key("Tab", "Find key… push button"),
              key("space", "Find key dialog", "Press a hotkey :"),
              key("Tab", "Or type part of an action :  text"),
              typed("jump", "p"),
              key("shift+Tab", "Press a hotkey :"),
              # Arriving by Tab selects the text, read whole.
              key("Tab", "Or type part of an action :  text", "jump selected")]),
    ],
}


def make_prefix(folder, game_files, seconds_ago):
    """A Wine prefix holding the game in C:\\Games\\GM, changed seconds_ago."""
    game = os.path.join(folder, "drive_c", "Games", "GM")
    os.makedirs(game)
    os.makedirs(os.path.join(folder, "dosdevices"))
    os.symlink("../drive_c", os.path.join(folder, "dosdevices", "c:"))
    shutil.copy(os.path.join(game_files, "options.ini"), game)
    with open(os.path.join(folder, "system.reg"), "w") as f:
        f.write("WINE REGISTRY Version 2\n")
    user_reg = os.path.join(folder, "user.reg")
    with open(user_reg, "w") as f:
        f.write("WINE REGISTRY Version 2\n\n[Software\\\\Talvenor\\\\Gravenmoor] 1\n"
                "\"Install Path\"=\"C:\\\\Games\\\\GM\"\n")
    when = time.time() - seconds_ago
    os.utime(user_reg, (when, when))
    return game


def prepare_home(session, game_files, number, flow, stand_in):
    """A game folder of its own for each flow, and the registry naming it;
    with installs, two Wine prefixes that hold the game, the first in use.
    Returns the game folder."""
    for old in (".wine", "Games"):
        shutil.rmtree(os.path.join(session.home, old), ignore_errors=True)
    game = os.path.join(session.home, f"game{number}")
    if flow.installs:
        game = make_prefix(os.path.join(session.home, ".wine"), game_files, 3000)
        make_prefix(os.path.join(session.home, "Games", "gravenmoor"), game_files, 100)
    os.makedirs(game, exist_ok=True)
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
        if flow.found:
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
        said = [line for line in heard for text in step.never if text in line]
        if said and not record:
            failure = f"{step.label()}: said {said[0]!r}"
            break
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
    parser.add_argument("--record", action="store_true")
    parser.add_argument("--keep-debug", help="where to copy Orca's debug log")
    parser.add_argument("--stand-in", help="the stand-in gm.exe, for the flows with a game")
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
