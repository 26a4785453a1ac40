"""The dialogs as a screen reader meets them through AT-SPI: the names it speaks, the labels it
ties to controls, the focus stops. Run by accessibility_test.sh inside a D-Bus session of its own.
Usage: accessibility_test.py QUILLMOTH"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

QUILLMOTH = sys.argv.pop(1)
STEP_1 = 'Step 1 - Enter or choose the name of a SysEx file containing MS2000 Patches'
STEP_2 = 'Step 2 - Enter or choose the name for the Patch Name Script'
NO_PATHS = ('You need to enter the name of the SysEx file to read, and the name for the script '
            'file, before I can generate anything ;-)')


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def targets(node, relation_type):
    found = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == relation_type:
            found += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return found


def labels_of(node):
    return [label.get_name() for label in targets(node, Atspi.RelationType.LABELLED_BY)]


def spoken_name(node):
    """What Orca says for a control: its name, else the labels that label it."""
    return node.get_name() or ' '.join(labels_of(node))


def with_role(window, role):
    return [node for node in descendants(window) if node.get_role() == role]


def is_focusable(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSABLE)


def key(window_title, keys):
    """Keys to the window with this title. AT-SPI's own click would open a modal box from within
    the bridge's call, which then answers no more calls until the box closes."""
    window = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name',
                             f'^{window_title}$'], capture_output=True, text=True,
                            check=True).stdout.split()[0]
    subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
    subprocess.run(['xdotool', 'key', keys], check=True)


class Quillmoth:
    """The program on the accessibility bus, found by its windows' names."""

    def __init__(self):
        self.config = tempfile.TemporaryDirectory()
        environment = dict(os.environ, XDG_CONFIG_HOME=self.config.name)
        environment.pop('NO_AT_BRIDGE', None)
        self.process = subprocess.Popen([QUILLMOTH], env=environment)

    def window(self, name, role=None, present=True):
        """Waits for the top-level window called `name` (gone, with present False)."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            found = None
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(index)
                if app is None or app.get_process_id() != self.process.pid:
                    continue
                app.clear_cache()
                for window in (app.get_child_at_index(i) for i in range(app.get_child_count())):
                    if window is not None and window.get_name() == name and (
                            role is None or window.get_role() == role):
                        found = window
            if (found is not None) == present:
                return found
            time.sleep(0.1)
        raise AssertionError(f'window {name!r} ' + ('never came' if present else 'stayed'))

    def close(self):
        self.process.terminate()
        self.process.wait(10)
        self.config.cleanup()


class DialogTest(unittest.TestCase):

    def setUp(self):
        self.app = Quillmoth()
        self.addCleanup(self.app.close)
        self.dialog = self.app.window('Quillmoth for Cubase/Sonar')

    def button(self, window, name):
        buttons = [b for b in with_role(window, Atspi.Role.PUSH_BUTTON) if b.get_name() == name]
        self.assertEqual(len(buttons), 1, f'buttons named {name!r}')
        return buttons[0]

    def test_names_each_field_for_its_step_and_each_browse_button_for_what_it_does(self):
        fields = with_role(self.dialog, Atspi.Role.TEXT)
        self.assertEqual([labels_of(field) for field in fields], [[STEP_1], [STEP_2]])
        self.assertEqual([spoken_name(b) for b in with_role(self.dialog, Atspi.Role.PUSH_BUTTON)],
                         ['Cubase', 'About', 'Exit', 'Choose the SysEx file',
                          'Choose where the patch-name file goes', 'Sonar', 'More...'])

    def test_a_message_box_is_an_alert_with_its_whole_text_in_one_label_and_a_named_icon(self):
        key('Quillmoth for Cubase/Sonar', 'alt+c')
        box = self.app.window('Quillmoth', Atspi.Role.ALERT)
        self.assertEqual([label.get_name() for label in with_role(box, Atspi.Role.LABEL)],
                         [NO_PATHS])
        self.assertEqual([icon.get_name() for icon in with_role(box, Atspi.Role.ICON)],
                         ['Warning'])
        ok = self.button(box, 'OK')
        self.assertEqual(labels_of(ok), [])
        key('Quillmoth', 'Return')
        self.app.window('Quillmoth', Atspi.Role.ALERT, present=False)

    def test_about_stops_only_at_ok_and_its_lines_label_nothing(self):
        key('Quillmoth for Cubase/Sonar', 'alt+a')
        about = self.app.window('About')
        self.assertEqual([node.get_name() for node in descendants(about) if is_focusable(node)],
                         ['OK'])
        lines = with_role(about, Atspi.Role.LABEL)
        self.assertEqual([line.get_name() for line in lines],
                         ['Quillmoth Version 1.1\n For Steinberg Cubase / Cakewalk Sonar',
                          '(C) 2026 the Quillmoth team, MIT licence', 'Feedback: the Quillmoth team'])
        for line in lines:
            self.assertEqual(targets(line, Atspi.RelationType.LABEL_FOR), [], line.get_name())
        self.assertEqual(with_role(about, Atspi.Role.SEPARATOR)[0].get_name(), '')
        key('About', 'Return')
        self.app.window('About', present=False)


if __name__ == '__main__':
    unittest.main(verbosity=2)
