"""The help window beside the modal dialog under a window manager: it takes the mouse and the
keyboard, Escape closes it alone, and F1 in About brings it in front. Run by
help_window_manager_test.sh on a display of its own.
Usage: help_window_manager_test.py QUILLMOTH WINDOW_MANAGER"""
import subprocess
import sys
import unittest

from atspi_support import Atspi, Quillmoth, active_window_name, click, pressed, text_of, \
    typed, wait_until, with_role

QUILLMOTH = sys.argv.pop(1)
WINDOW_MANAGER = sys.argv.pop(1)
MAIN = 'Quillmoth for Cubase/Sonar'
HELP = 'Quillmoth Help'


def manager_runs():
    check = subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], capture_output=True,
                           text=True)
    return 'window id' in check.stdout


class HelpBesideTheDialogTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.manager = subprocess.Popen([WINDOW_MANAGER], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        cls.addClassCleanup(cls.manager.wait, 10)
        cls.addClassCleanup(cls.manager.kill)
        wait_until(manager_runs, f'{WINDOW_MANAGER} taking the display')

    def setUp(self):
        self.app = Quillmoth(QUILLMOTH)
        self.addCleanup(self.app.close)
        self.dialog = self.app.window(MAIN)
        self.dump_field = with_role(self.dialog, Atspi.Role.TEXT)[0]
        wait_until(lambda: self.dump_field.get_state_set().contains(Atspi.StateType.SHOWING),
                   'the dialog shown')
        click(self.dump_field)
        wait_until(lambda: active_window_name() == MAIN,
                   f'the dialog active, not {active_window_name()!r}')

    def only(self, window, role, name=None):
        found = [node for node in with_role(window, role) if name is None or node.get_name() == name]
        self.assertEqual(len(found), 1, f'{role.value_nick} {name!r}')
        return found[0]

    def test_typing_into_the_help_search_leaves_the_dump_field_and_escape_closes_only_help(self):
        dump_field = self.dump_field
        typed('my dump.syx')
        wait_until(lambda: text_of(dump_field) == 'my dump.syx', 'the dump path in its field')
        pressed('F1')
        help_window = self.app.window(HELP)
        click(self.only(help_window, Atspi.Role.PAGE_TAB, 'Search'))
        search = self.only(help_window, Atspi.Role.TEXT, 'Search for')
        wait_until(lambda: search.get_state_set().contains(Atspi.StateType.SHOWING),
                   'the search page shown')
        click(search)
        typed('receive')
        wait_until(lambda: text_of(search) == 'receive', 'the words in the help search')
        self.assertEqual(text_of(dump_field), 'my dump.syx')
        self.assertEqual(active_window_name(), HELP)

        pressed('Escape')
        self.app.window(HELP, present=False)
        self.assertIsNone(self.app.process.poll(), 'Escape in the help ended the program')
        self.app.window(MAIN)

    def test_f1_in_about_brings_the_help_in_front(self):
        pressed('alt+a')
        self.app.window('About')
        wait_until(lambda: active_window_name() == 'About', 'About active')
        pressed('F1')
        self.app.window(HELP)
        wait_until(lambda: active_window_name() == HELP, 'the help active')
        stacking = subprocess.run(['xprop', '-root', '_NET_CLIENT_LIST_STACKING'],
                                  capture_output=True, text=True, check=True).stdout
        top = stacking.rsplit(' ', 1)[-1].strip()
        name = subprocess.run(['xdotool', 'getwindowname', str(int(top, 16))],
                              capture_output=True, text=True, check=True).stdout.strip()
        self.assertEqual(name, HELP, 'the window on top')


if __name__ == '__main__':
    unittest.main(verbosity=2)
