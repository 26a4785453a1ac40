"""The dialogs as a screen reader meets them through AT-SPI: the names it speaks, the labels it
ties to controls, the focus stops. Run by accessibility_test.sh inside a D-Bus session of its own.
Usage: accessibility_test.py QUILLMOTH"""
import os
import pathlib
import sys
import tempfile
import unittest

from gi.repository import Gio, GLib

from atspi_support import Atspi, Quillmoth, descendants, is_focusable, key, labels_of, \
    spoken_name, targets, wait_until, with_role

QUILLMOTH = sys.argv.pop(1)
STEP_1 = 'Step 1 - Enter or choose the name of a SysEx file containing MS2000 Patches'
STEP_2 = 'Step 2 - Enter or choose the name for the Patch Name Script'
NO_PATHS = ('You need to enter the name of the SysEx file to read, and the name for the script '
            'file, before I can generate anything ;-)')


class DialogTest(unittest.TestCase):

    def setUp(self):
        self.app = Quillmoth(QUILLMOTH)
        self.addCleanup(self.app.close)
        self.dialog = self.app.window('Quillmoth for Cubase/Sonar')

    def test_names_each_field_for_its_step_and_each_browse_button_for_what_it_does(self):
        fields = with_role(self.dialog, Atspi.Role.TEXT)
        self.assertEqual([labels_of(field) for field in fields], [[STEP_1], [STEP_2]])
        self.assertEqual([field.get_name() for field in fields], [STEP_1, STEP_2])
        self.assertEqual([spoken_name(b) for b in with_role(self.dialog, Atspi.Role.PUSH_BUTTON)],
                         ['Cubase', 'About', 'Exit', 'Choose the SysEx file',
                          'Choose where the patch-name file goes', 'Sonar'])

    def test_a_message_box_is_an_alert_with_its_whole_text_in_one_label_and_a_named_icon(self):
        key('Quillmoth for Cubase/Sonar', 'alt+c')
        box = self.app.window('Quillmoth', Atspi.Role.ALERT)
        self.assertEqual([label.get_name() for label in with_role(box, Atspi.Role.LABEL)],
                         [NO_PATHS])
        self.assertEqual([icon.get_name() for icon in with_role(box, Atspi.Role.ICON)],
                         ['Warning'])
        self.assertEqual([labels_of(b) for b in with_role(box, Atspi.Role.PUSH_BUTTON)], [[]])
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


def set_screen_reader(running):
    """What Orca tells the accessibility bus when it starts and stops."""
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        'org.a11y.Bus', '/org/a11y/bus', 'org.freedesktop.DBus.Properties', 'Set',
        GLib.Variant('(ssv)', ('org.a11y.Status', 'ScreenReaderEnabled',
                               GLib.Variant('b', running))),
        None, Gio.DBusCallFlags.NONE, 5000)


class HelpTest(unittest.TestCase):

    def test_names_every_button_of_the_help_window_and_its_search_field(self):
        app = Quillmoth(QUILLMOTH)
        self.addCleanup(app.close)
        app.window('Quillmoth for Cubase/Sonar')
        key('Quillmoth for Cubase/Sonar', 'F1')
        help_window = app.window('Quillmoth Help')
        buttons = [spoken_name(b) for b in with_role(help_window, Atspi.Role.PUSH_BUTTON)]
        self.assertIn('Go back', buttons)
        self.assertNotIn('', buttons)
        self.assertEqual([spoken_name(field) for field in with_role(help_window, Atspi.Role.TEXT)],
                         ['Search for'])

    def test_with_a_screen_reader_f1_opens_the_topic_in_the_browser(self):
        # A stand-in for the desktop's xdg-open, which writes down what it was asked to open.
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        opened = pathlib.Path(folder.name, 'opened')
        opener = pathlib.Path(folder.name, 'xdg-open')
        opener.write_text(f'#!/bin/sh\nprintf %s "$1" > "{opened}.part" && mv "{opened}.part" "{opened}"\n')
        opener.chmod(0o755)
        set_screen_reader(True)
        self.addCleanup(set_screen_reader, False)
        app = Quillmoth(QUILLMOTH, PATH=f'{folder.name}:{os.environ["PATH"]}')
        self.addCleanup(app.close)
        app.window('Quillmoth for Cubase/Sonar')
        key('Quillmoth for Cubase/Sonar', 'F1')
        wait_until(opened.exists, 'the browser asked to open the page')
        address = opened.read_text()
        self.assertRegex(address, r'^file:.*/help/main-dialog\.html$')
        self.assertIn('Step 1', pathlib.Path(GLib.filename_from_uri(address)[0]).read_text())
        app.window('Quillmoth Help', present=False)


if __name__ == '__main__':
    unittest.main(verbosity=2)
