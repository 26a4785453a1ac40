// SPDX-License-Identifier: MIT
// Receiving the dump from the synth through Web MIDI. The core decides when the answer is
// complete, broken or overdue; this script only moves the bytes and keeps the time.
'use strict';

(() => {
  const quillmoth = window.quillmoth;
  const inputs = document.getElementById('midi-in');
  const outputs = document.getElementById('midi-out');
  const channel = document.getElementById('midi-channel');
  const kind = document.getElementById('midi-kind');
  const receiveButton = document.getElementById('receive');
  const progress = document.getElementById('receive-progress');
  const saveButton = document.getElementById('save-dump');
  let dumpNames = [];
  let access = null;
  let reception = null;
  let received = null;

  for (let number = 1; number <= 16; ++number) channel.add(new Option(String(number), number - 1));
  // The kinds of dump as the core lists them, numbered in its order.
  quillmoth.ready.then((core) => {
    const kinds = core.dumpKinds();
    kinds.forEach((entry, index) => kind.add(new Option(entry.title, index)));
    dumpNames = kinds.map((entry) => `ms2000-${entry.word}.syx`);
  });

  function listPorts(select, ports) {
    const chosen = select.value;
    select.replaceChildren();
    for (const port of ports.values()) select.add(new Option(port.name, port.id));
    if ([...ports.keys()].includes(chosen)) {
      select.value = chosen;
    } else {
      // "Midi Through" and its kind are never the synth.
      const likely = [...ports.values()].find((port) => !/through/i.test(port.name));
      if (likely) select.value = likely.id;
    }
  }

  function listAllPorts() {
    listPorts(inputs, access.inputs);
    listPorts(outputs, access.outputs);
  }

  function finish(now) {
    const {receiver, input, timer} = reception;
    clearInterval(timer);
    input.onmidimessage = null;
    reception = null;
    progress.value = receiver.progress(now);
    document.getElementById('step2').parentElement.removeAttribute('aria-busy');
    if (receiver.received()) {
      received = {bytes: receiver.dump(), name: dumpNames[Number(kind.value)]};
      quillmoth.chooseSynth(receiver.synth());
      saveButton.hidden = false;
      if (quillmoth.useDump(received.bytes, received.name))
        quillmoth.showStatus(receiver.message());
    } else {
      quillmoth.showAlert(receiver.message());
    }
    receiver.delete();
  }

  // Whatever the receiver has to send: the dump request, and before it the Device Inquiry.
  function sendPending() {
    const {receiver, output} = reception;
    for (let message; (message = receiver.nextMessage()) !== null;) {
      try {
        output.send(message);
      } catch (error) {
        receiver.sendFailed(String(error.message || error), performance.now());
      }
    }
  }

  function check() {
    sendPending();
    const now = performance.now();
    if (reception.receiver.poll(now)) {
      finish(now);
    } else {
      progress.value = reception.receiver.progress(now);
    }
  }

  function start(core, input, output) {
    const receiver =
        new core.Receiver(Number(kind.value), Number(channel.value), performance.now());
    reception = {receiver, input, output, timer: setInterval(check, 50)};
    document.getElementById('step2').parentElement.setAttribute('aria-busy', 'true');
    progress.value = 0;
    quillmoth.showStatus('Asked the synth for its dump, waiting for the answer.');
    input.onmidimessage = (event) => {
      reception.receiver.feed(event.data, performance.now());
      check();
    };
    check();
  }

  // Why there is no Web MIDI: an insecure page, or a browser without it.
  const missingMidi = (texts) =>
      (window.isSecureContext ? texts.noWebMidi : texts.midiNeedsSecurePage);

  // Waits for the core and for MIDI access, then sends the request, or says why it cannot.
  async function prepareAndStart() {
    const core = await quillmoth.ready;
    const texts = quillmoth.texts();
    if (!navigator.requestMIDIAccess) {
      quillmoth.showAlert(missingMidi(texts));
      return;
    }
    if (!access) {
      try {
        access = await navigator.requestMIDIAccess({sysex: true});
      } catch {
        quillmoth.showAlert(texts.midiRefused);
        return;
      }
      access.onstatechange = listAllPorts;
      listAllPorts();
    }
    const input = access.inputs.get(inputs.value);
    const output = access.outputs.get(outputs.value);
    if (!input || !output) {
      quillmoth.showAlert(texts.noPorts);
      return;
    }
    // Opened before the request goes out, so that no byte of a quick answer is missed.
    try {
      await Promise.all([input.open(), output.open()]);
    } catch (error) {
      quillmoth.showAlert(texts.cannotOpenPorts + (error.message || String(error)));
      return;
    }
    start(core, input, output);
  }

  // One request at a time: presses while one is being prepared or answered are ignored.
  let preparing = false;
  receiveButton.addEventListener('click', async () => {
    if (preparing || reception) return;
    preparing = true;
    try {
      await prepareAndStart();
    } finally {
      preparing = false;
    }
  });

  saveButton.addEventListener('click', () => quillmoth.download(received.bytes, received.name));

  if (!navigator.requestMIDIAccess) {
    quillmoth.ready.then(() => {
      document.getElementById('midi-note').textContent = missingMidi(quillmoth.texts());
    });
  }
})();
