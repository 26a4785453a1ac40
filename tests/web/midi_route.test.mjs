// Receiving from the synth through a simulated Web MIDI: the request sent, answers in fragments
// among other traffic, refusals and silence, and the page's words where MIDI is not to be had.
import assert from 'node:assert/strict';
import {describe, it} from 'node:test';

import {buildDump, kCurrentProgram, kPrograms, numberedRecords, record} from './dump.mjs';
import {fakeMidi} from './fake_midi.mjs';
import {browserForTests, cliOutput, download, kFileUrl, kFormats, openPage, press, text, writeDump} from './harness.mjs';

const request = (channel, fn) => [0xf0, 0x42, 0x30 | channel, 0x58, fn, 0xf7];
// The Device Inquiry that goes first, and a Korg synth's Identity Reply as `member` of the family.
const inquiry = (channel) => [0xf0, 0x7e, channel, 0x06, 0x01, 0xf7];
const identityReply = (channel, member) =>
    [0xf0, 0x7e, channel, 0x06, 0x02, 0x42, 0x58, 0x00, member, 0x00, 0x05, 0x00, 0x01, 0x00, 0xf7];
const kRequestPrograms = 0x1c;
const kCutShort = '; a USB-MIDI interface that cannot pass long exclusive messages is a common cause of answers cut short';
const kRequestCurrent = 0x10;

// `bytes` in pieces of `size`, with a clock tick after each, as a busy cable would carry them.
function fragments(bytes, size) {
  const pieces = [];
  for (let at = 0; at < bytes.length; at += size)
    pieces.push([...bytes.subarray(at, at + size)], [0xf8]);
  return pieces;
}

const kOtherTraffic = [[0x90, 60, 100], [0xfe], [0xf0, 0x41, 0x10, 0x42, 0xf7], [0x80, 60, 0]];
const kPrograms0 = buildDump(kPrograms, numberedRecords());
const kProgramsOn5 = buildDump(kPrograms, numberedRecords(), 4);
const kCurrentOn16 = buildDump(kCurrentProgram, [record('Solo Lead')], 15);

const session = browserForTests();

// Opens the page on `scenario`, chooses channel and kind, presses Receive from synth (`presses`
// times, the later ones while the first is still at work) and waits for the outcome.
async function receive(scenario, {channel = 0, kind = 0, presses = 1} = {}) {
  const page = await openPage(session.browser, kFileUrl, {before: fakeMidi(scenario)});
  await page.evaluate(`document.getElementById('midi-channel').value = '${channel}';
                       document.getElementById('midi-kind').value = '${kind}';`);
  for (let count = 0; count < presses; ++count) await press(page, 'Receive from synth');
  await page.waitUntil(
      `document.getElementById('alert').textContent ||
                        document.getElementById('status').textContent.startsWith('Received')`,
      20000);
  return page;
}

describe('a dump received from the synth', () => {
  const cases = [
    {
      name: 'the programs on channel 5, in fragments among clock, notes and another exclusive, ' +
          'the button pressed twice',
      presses: 2,
      channel: 4,
      kind: 0,
      expect: request(4, kRequestPrograms),
      dump: kProgramsOn5,
      answer: [...kOtherTraffic, ...fragments(kProgramsOn5, 1000)],
      status: 'Received the program dump (37163 bytes).',
      file: 'ms2000-programs.syx'
    },
    {
      name: 'the current program on channel 16, whole',
      channel: 15,
      kind: 1,
      expect: request(15, kRequestCurrent),
      dump: kCurrentOn16,
      answer: [[...kCurrentOn16]],
      status: 'Received the current program dump (297 bytes).',
      file: 'ms2000-current.syx'
    },
  ];
  for (const reception of cases) {
    it(`${reception.name}: is listed, saved and written as from a file`, async () => {
      const page = await receive(reception, reception);
      assert.deepEqual(
          await page.evaluate('window.__sent'), [inquiry(reception.channel), reception.expect]);
      assert.deepEqual(await page.evaluate('window.__midiOptions'), {sysex: true});
      assert.equal(await text(page, 'status'), reception.status);
      assert.equal(await text(page, 'alert'), '');
      assert.equal(await page.evaluate(`document.getElementById('receive-progress').value`), 1);
      assert.equal(await text(page, 'programs-title'), `Programs in ${reception.file}`);

      const saved = await download(page, () => press(page, 'Save the received dump'));
      assert.equal(saved.name, reception.file);
      assert.ok(saved.bytes.equals(Buffer.from(reception.dump)));
      const path = writeDump(session.folder, reception.file, reception.dump);
      for (const format of [kFormats[0], kFormats[3]]) {
        const written = await download(page, () => press(page, format.title));
        assert.ok(written.bytes.equals(cliOutput(format, path)), `${format.title} differs`);
      }
      await page.close();
    });
  }
});

describe('the synth that answers the Device Inquiry', () => {
  it('a microKORG sets the synth choice: its labels in the table and in every download',
     async () => {
       const scenario = {
         expect: request(4, kRequestPrograms),
         answer: [[...kProgramsOn5]],
         identity: identityReply(4, 0x11),
       };
       const page = await receive(scenario, {channel: 4, kind: 0});
       assert.equal(await page.evaluate(`document.getElementById('synth').value`), 'microkorg');
       const labels = await page.evaluate(
           `[...document.querySelectorAll('#banks th[scope=row]')].map((cell) => cell.textContent)`);
       assert.deepEqual([labels[0], labels[63], labels[64], labels[127]],
                        ['A11', 'A88', 'B11', 'B88']);
       const path = writeDump(session.folder, 'ms2000-programs.syx', kProgramsOn5);
       for (const format of kFormats) {
         const written = await download(page, () => press(page, format.title));
         assert.ok(written.bytes.equals(cliOutput(format, path, 'microkorg')),
                   `${format.title} differs`);
       }
       await page.close();
     });

  it('an MS2000R leaves the MS2000 labels', async () => {
    const scenario = {
      expect: request(0, kRequestPrograms),
      answer: [[...kPrograms0]],
      identity: identityReply(0, 0x08),
    };
    const page = await receive(scenario);
    assert.equal(await page.evaluate(`document.getElementById('synth').value`), 'ms2000');
    assert.equal(await page.evaluate(`document.querySelector('#banks th[scope=row]').textContent`),
                 'A01');
    await page.close();
  });
});

describe('a reception that fails', () => {
  const half = kPrograms0.subarray(0, 20000);
  const cases = [
    {
      name: 'the synth refuses',
      expect: request(0, kRequestPrograms),
      answer: [[0xf0, 0x42, 0x30, 0x58, 0x24, 0xf7]],
      alert: 'The synth refused to send its program dump (it answered with a data load error).'
    },
    {
      name: 'the answer is cut off by another exclusive',
      expect: request(0, kRequestPrograms),
      answer: [[...half], [0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7]],
      alert: 'The synth\'s answer is incomplete or broken: file is not a valid Korg MS2000 SysEx ' +
          'file, or may be corrupt' + kCutShort + '.'
    },
    {
      name: 'the answer ends early with its F7',
      expect: request(0, kRequestPrograms),
      answer: [[...half, 0xf7]],
      alert: 'The synth\'s answer is incomplete or broken: file is not a valid Korg MS2000 SysEx ' +
          'file, or may be corrupt' + kCutShort + '.'
    },
    {
      name: 'the answer stops half way, with only clock ticks after it',
      expect: request(0, kRequestPrograms),
      answer: [[...half], [0xf8], [0xf8], [0xfe]],
      alert: 'The synth\'s answer is incomplete or broken: file is not a valid Korg MS2000 SysEx ' +
          'file, or may be corrupt' + kCutShort + '.'
    },
    {
      name: 'the synth sends another kind of dump',
      expect: request(0, kRequestPrograms),
      answer: [[...buildDump(kCurrentProgram, [record('Solo Lead')])]],
      alert: 'The synth sent a current program dump, not the program dump asked for.'
    },
    {
      name: 'the request cannot be sent',
      sendThrows: 'the port is closed',
      alert: 'Could not send the request to the synth: the port is closed'
    },
    {
      name: 'the ports cannot be opened',
      openFails: 'the port is in use by another program',
      alert: 'Could not open the MIDI ports: the port is in use by another program',
    },
    {
      name: 'the browser refuses MIDI access',
      access: 'refused',
      alert: 'The browser refused MIDI access. Allow this page to use MIDI devices, or choose a ' +
          'SysEx file instead.'
    },
    {
      name: 'there are no MIDI ports',
      ports: false,
      alert: 'No MIDI ports found: connect the synth\'s MIDI interface, then press Receive from ' +
          'synth again.'
    },
  ];
  for (const failure of cases) {
    it(`${failure.name}: says so, and leaves no dump to write`, async () => {
      const page = await receive(failure, failure);
      assert.equal(await text(page, 'alert'), failure.alert);
      assert.equal(await text(page, 'status'), '');
      assert.equal(await page.evaluate(`document.getElementById('save-dump').hidden`), true);
      await press(page, 'Cubase');
      assert.equal(await page.evaluate('window.__downloads'), 0);
      await page.close();
    });
  }

  it('silence on the wrong channel is reported, and a second try on the right one succeeds',
     async () => {
       const scenario = {expect: request(15, kRequestCurrent), answer: [[...kCurrentOn16]]};
       const page = await receive(scenario, {channel: 0, kind: 1});
       assert.equal(
           await text(page, 'alert'),
           'No complete answer from the synth: check both MIDI cables (synth OUT to the ' +
               'input chosen here, the output chosen here to synth IN), that the synth\'s ' +
               'global MIDI channel is 1, and that its MIDI filter SystemEx is set to ENA' +
               kCutShort + '.');
       await page.evaluate(`document.getElementById('midi-channel').value = '15'`);
       await press(page, 'Receive from synth');
       await page.waitUntil(`document.getElementById('status').textContent.startsWith('Received')`);
       assert.equal(await text(page, 'status'), 'Received the current program dump (297 bytes).');
       assert.equal(await text(page, 'alert'), '');
       assert.deepEqual(
           await page.evaluate('window.__sent'),
           [inquiry(0), request(0, kRequestCurrent), inquiry(15), request(15, kRequestCurrent)]);
       await page.close();
     });
});

describe('a page without Web MIDI', () => {
  const cases = [
    {
      name: 'a browser that has none',
      access: 'missing',
      expected:
          'This browser offers no Web MIDI. Save the dump with a SysEx tool and choose it as ' +
          'the SysEx file, or open this page in Chrome or Edge.'
    },
    {
      name: 'a page from an insecure address',
      access: 'insecure',
      expected: 'This page was not opened from a secure address, so the browser offers it no Web ' +
          'MIDI. Open it over https:// or from this computer (127.0.0.1), or choose a SysEx ' +
          'file instead.'
    },
  ];
  for (const {name, access, expected} of cases) {
    it(`${name}: says so beside the controls and when Receive from synth is pressed`, async () => {
      const page = await receive({access});
      assert.equal(await text(page, 'alert'), expected);
      assert.equal(await text(page, 'midi-note'), expected);
      await page.close();
    });
  }
});
