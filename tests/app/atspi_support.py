"""Reading the dialogs through AT-SPI, as a screen reader does, and driving them with xdotool:
shared by the accessibility tests."""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402,F401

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

    def __init__(self, program, **extra_environment):
        self.config = tempfile.TemporaryDirectory()
        environment = dict(os.environ, XDG_CONFIG_HOME=self.config.name, **extra_environment)
        environment.pop('NO_AT_BRIDGE', None)
        # On a loaded machine the virtual display now and then refuses GTK's first connection
        # and answers the next moment (the dialog suite's own start tries again for the same
        # reason): a program that ends at once saying so is started again.
        for _ in range(10):
            self.errors = tempfile.TemporaryFile()
            self.process = subprocess.Popen([program], env=environment, stderr=self.errors)
            try:
                self.process.wait(1)
            except subprocess.TimeoutExpired:
                return
            said = self.said()
            if 'Unable to initialize GTK' not in said:
                raise AssertionError(f'{program} ended at once: {said}')
        raise AssertionError(f'{program} never reached the display')

    def said(self):
        """What the program wrote to its standard error."""
        self.errors.seek(0)
        return self.errors.read().decode(errors='replace')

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
        sys.stderr.write(self.said())
        self.errors.close()
        self.config.cleanup()


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def wait_until(condition, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise AssertionError(f'{what}: not within {seconds} s')


def click(node):
    """A click of the mouse in the middle of `node`, as a user's."""
    extents = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    subprocess.run(['xdotool', 'mousemove', str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), 'click', '1'], check=True)


def typed(text):
    subprocess.run(['xdotool', 'type', '--delay', '5', text], check=True)


def pressed(keys):
    """Keys to whichever window has the keyboard."""
    subprocess.run(['xdotool', 'key', keys], check=True)


def active_window_name():
    result = subprocess.run(['xdotool', 'getactivewindow', 'getwindowname'],
                            capture_output=True, text=True)
    return result.stdout.strip()
