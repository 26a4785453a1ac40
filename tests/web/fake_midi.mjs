// A simulated Web MIDI with an MS2000 behind it, installed in the page ahead of its scripts.
// The synth answers only the request it expects, with the MIDI messages the test gives, each
// delivered as one event, so answers can come in fragments with other bytes between them.

// `scenario`: {access: 'granted' | 'refused' | 'missing' | 'insecure', ports: true | false,
//   expect: the request's bytes, answer: [[byte...], ...], sendThrows: text, openFails: text,
//   identity: the Identity Reply's bytes for a Device Inquiry, none when absent}
export function fakeMidi(scenario) {
  return `(${install.toString()})(${JSON.stringify(scenario)});`;
}

function install(scenario) {
  window.__sent = [];
  if (scenario.access === 'insecure') {
    Object.defineProperty(window, 'isSecureContext', {value: false});
  }
  if (scenario.access === 'missing' || scenario.access === 'insecure') {
    delete Navigator.prototype.requestMIDIAccess;
    return;
  }
  const port = (id, name, type) => ({
    id,
    name,
    type,
    manufacturer: '',
    state: 'connected',
    connection: 'closed',
    onmidimessage: null,
    open() {
      if (scenario.openFails)
        return Promise.reject(new DOMException(scenario.openFails, 'InvalidAccessError'));
      this.connection = 'open';
      return Promise.resolve(this);
    },
  });
  const through = {
    input: port('in-0', 'Midi Through Port-0', 'input'),
    output: port('out-0', 'Midi Through Port-0', 'output')
  };
  const synth = {
    input: port('in-1', 'UM-ONE MIDI 1', 'input'),
    output: port('out-1', 'UM-ONE MIDI 1', 'output')
  };
  // One message per task, as a driver hands them over.
  const deliver = (input, messages) => {
    const event = (bytes) => ({data: Uint8Array.from(bytes), timeStamp: performance.now()});
    for (const [index, bytes] of messages.entries()) {
      setTimeout(() => input.onmidimessage?.(event(bytes)), index);
    }
  };
  through.output.send = (data) => deliver(through.input, [[...data]]);
  synth.output.send = (data) => {
    if (scenario.sendThrows) throw new TypeError(scenario.sendThrows);
    // A closed input drops what arrives, as a real one does.
    if (synth.input.connection !== 'open') return;
    window.__sent.push([...data]);
    if (JSON.stringify([...data]) === JSON.stringify(scenario.expect)) {
      deliver(synth.input, scenario.answer || []);
    }
    const inquiry = data.length === 6 && data[0] === 0xf0 && data[1] === 0x7e && data[3] === 0x06 &&
        data[4] === 0x01;
    if (inquiry && scenario.identity) deliver(synth.input, [scenario.identity]);
  };
  const ports = scenario.ports === false ? [] : [through, synth];
  const access = {
    sysexEnabled: true,
    onstatechange: null,
    inputs: new Map(ports.map(({input}) => [input.id, input])),
    outputs: new Map(ports.map(({output}) => [output.id, output])),
  };
  Navigator.prototype.requestMIDIAccess = function(options) {
    window.__midiOptions = options;
    if (scenario.access === 'refused') {
      return Promise.reject(new DOMException('Permission denied', 'NotAllowedError'));
    }
    return Promise.resolve(access);
  };
}
