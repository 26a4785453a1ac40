// The page by keyboard alone, through the accessibility tree, at 200 % zoom and in both colour
// schemes.
import assert from 'node:assert/strict';
import {before, describe, it} from 'node:test';

import {buildDump, kCurrentProgram, kPrograms, numberedRecords, record} from './dump.mjs';
import {fakeMidi} from './fake_midi.mjs';
import {browserForTests, chooseFile, cliOutput, download, kFileUrl, kFormats, openPage, press, text, waitForMessage, writeDump} from './harness.mjs';

const session = browserForTests();
let dumpPath;
before(() => {
  dumpPath = writeDump(session.folder, 'bank.syx', buildDump(kPrograms, numberedRecords()));
});

const kKeys = {
  Tab: {key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9},
  Enter: {key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r'},
  Space: {key: ' ', code: 'Space', windowsVirtualKeyCode: 32, text: ' '},
};

async function key(page, name) {
  const {text: typed, ...rest} = kKeys[name];
  await page.send(
      'Input.dispatchKeyEvent', {type: 'keyDown', ...rest, ...(typed ? {text: typed} : {})});
  await page.send('Input.dispatchKeyEvent', {type: 'keyUp', ...rest});
}

// What has the focus: a control's id, or a button's text.
const kFocused = `(() => {
  const element = document.activeElement;
  return element.id || element.textContent;
})()`;

// Tabs until `target` has the focus; the controls passed on the way.
async function tabTo(page, target) {
  const passed = [];
  for (let presses = 0; presses < 30; ++presses) {
    await key(page, 'Tab');
    const focused = await page.evaluate(kFocused);
    passed.push(focused);
    if (focused === target) return passed;
  }
  throw new Error(`${target} never got the focus; passed ${passed.join(', ')}`);
}

describe('by keyboard alone', () => {
  it('reaches every control in the order of the steps', async () => {
    const page = await openPage(session.browser, kFileUrl);
    assert.deepEqual(await tabTo(page, 'CSV'), [
      'sysex',
      'midi-in',
      'midi-out',
      'midi-channel',
      'midi-kind',
      'receive',
      'synth',
      ...kFormats.map((format) => format.title),
    ]);
    await page.close();
  });

  it('downloads a format with Enter and another with Space', async () => {
    const page = await openPage(session.browser, kFileUrl);
    await chooseFile(page, dumpPath);
    await waitForMessage(page);
    await tabTo(page, 'REAPER');
    const reaper = await download(page, () => key(page, 'Enter'));
    assert.ok(reaper.bytes.equals(cliOutput(kFormats[2], dumpPath)));
    await tabTo(page, 'JSON');
    const json = await download(page, () => key(page, 'Space'));
    assert.ok(json.bytes.equals(cliOutput(kFormats[5], dumpPath)));
    await page.close();
  });

  it('receives from the synth with Enter on Receive from synth', async () => {
    const current = buildDump(kCurrentProgram, [record('Solo Lead')]);
    const scenario = {expect: [0xf0, 0x42, 0x30, 0x58, 0x10, 0xf7], answer: [[...current]]};
    const page = await openPage(session.browser, kFileUrl, {before: fakeMidi(scenario)});
    await tabTo(page, 'midi-kind');
    // A select takes the arrow keys; Down moves from Programs to Current program.
    await page.send(
        'Input.dispatchKeyEvent',
        {type: 'keyDown', key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40});
    await page.send(
        'Input.dispatchKeyEvent',
        {type: 'keyUp', key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40});
    await tabTo(page, 'receive');
    await key(page, 'Enter');
    await page.waitUntil(`document.getElementById('status').textContent.startsWith('Received')`);
    assert.equal(await text(page, 'status'), 'Received the current program dump (297 bytes).');
    await page.close();
  });
});

describe('for assistive technology', () => {
  it('has the status and alert regions in the tree, empty and out of sight, before any text',
     async () => {
       const page = await openPage(session.browser, kFileUrl);
       const {nodes} = await page.send('Accessibility.getFullAXTree');
       const live = nodes.filter((node) => !node.ignored)
                        .map((node) => ({
                               role: node.role.value,
                               live: node.properties?.find((p) => p.name === 'live')?.value.value,
                               name: node.name?.value ?? '',
                             }))
                        .filter((node) => node.role === 'status' || node.role === 'alert');
       assert.deepEqual(live, [
         {role: 'status', live: 'polite', name: ''},
         {role: 'alert', live: 'assertive', name: ''},
       ]);
       const heights = await page.evaluate(
           `['status', 'alert'].map((id) => document.getElementById(id).offsetHeight)`);
       assert.deepEqual(heights, [0, 0]);
       await page.close();
     });

  it('names every control as the user knows it and speaks through status and alert', async () => {
    const page = await openPage(session.browser, kFileUrl);
    await press(page, 'Sonar');  // no dump yet: a failure in the alert
    const {nodes} = await page.send('Accessibility.getFullAXTree');
    const named = nodes.filter((node) => !node.ignored && node.name?.value)
                      .map((node) => `${node.role.value}: ${node.name.value}`);
    for (const expected
             of ['button: SysEx file',
                 'button: Receive from synth',
                 'combobox: MIDI input (from synth OUT)',
                 'combobox: MIDI output (to synth IN)',
                 'combobox: Global MIDI channel',
                 'combobox: Dump',
                 'progressbar: Received',
                 ...kFormats.map((format) => `button: ${format.title}`),
    ]) {
      assert.ok(named.includes(expected), `${expected} missing`);
    }
    const roles = nodes.filter((node) => !node.ignored).map((node) => node.role.value);
    assert.ok(roles.includes('alert'));
    assert.equal(
        await page.evaluate(`document.getElementById('status').getAttribute('role')`), 'status');
    await page.close();
  });
});

// The WCAG contrast ratio of each element's text against the background it is drawn on.
const kContrasts = `(() => {
  const rgb = (text) => text.match(/[\\d.]+/g).map(Number);
  const luminance = ([r, g, b]) => {
    const linear = (value) => {
      const c = value / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const background = (element) => {
    for (let at = element; at; at = at.parentElement) {
      const colour = rgb(getComputedStyle(at).backgroundColor);
      if (colour.length < 4 || colour[3] > 0) return colour;
    }
    return [255, 255, 255];
  };
  const ratio = (element) => {
    const a = luminance(rgb(getComputedStyle(element).color));
    const b = luminance(background(element));
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  };
  const samples = {
    heading: 'h1', hint: '.hint', label: 'label[for=sysex]', button: '#formats button',
    alert: '#alert', status: '#status', program: '#banks td', caption: '#banks caption',
  };
  return Object.fromEntries(Object.entries(samples).map(
      ([name, selector]) => [name, ratio(document.querySelector(selector))]));
})()`;

describe('to the eye', () => {
  for (const scheme of ['light', 'dark']) {
    it(`keeps every text readable in the ${scheme} scheme`, async () => {
      const page = await openPage(
          session.browser, kFileUrl, {media: [{name: 'prefers-color-scheme', value: scheme}]});
      await chooseFile(page, dumpPath);
      await waitForMessage(page);
      await page.evaluate(`document.getElementById('alert').textContent = 'x'`);
      const body = await page.evaluate(`getComputedStyle(document.body).backgroundColor`);
      assert.equal(body, scheme === 'dark' ? 'rgb(22, 23, 26)' : 'rgb(247, 247, 249)');
      for (const [name, ratio] of Object.entries(await page.evaluate(kContrasts))) {
        assert.ok(ratio >= 4.5, `${name}: contrast ${ratio.toFixed(2)} below 4.5`);
      }
      await page.close();
    });
  }

  // 200 % of a 1280 and of a 1024 pixel wide window.
  for (const width of [640, 512]) {
    it(`fits ${width} CSS pixels, as at 200 % zoom, without scrolling sideways`, async () => {
      const page = await openPage(session.browser, kFileUrl);
      await page.send(
          'Emulation.setDeviceMetricsOverride',
          {width, height: 900, deviceScaleFactor: 2, mobile: false});
      await chooseFile(page, dumpPath);
      await waitForMessage(page);
      const layout = await page.evaluate(`({
        scrollWidth: document.documentElement.scrollWidth,
        viewport: document.documentElement.clientWidth,
        beyond: [...document.querySelectorAll('button, select, input, table, progress')]
            .filter((element) => !element.hidden &&
                                 element.getBoundingClientRect().right > innerWidth)
            .map((element) => element.id || element.textContent.slice(0, 20)),
      })`);
      assert.equal(layout.viewport, width);
      assert.ok(layout.scrollWidth <= width, `page is ${layout.scrollWidth} pixels wide`);
      assert.deepEqual(layout.beyond, []);
      await page.close();
    });
  }
});
