// SPDX-License-Identifier: MIT
// Page agent. Runs in the top frame's isolated world: page scripts cannot see it, call it or
// reach its channel. It tells the program when documents complete (with only what the program
// asked for), reads documents on request, reports form submissions and forms that appear later
// while recording, watches a document for a form playback waits for, and applies the edit lists
// the program sends back. Its text is the same in every document, so the engine compiles it once;
// what the program wants reported comes in __quillsetOptions, from a script of its own that may
// run before or after this one.
//
// The build joins this file and the others of agent/script, in the order agent/CMakeLists.txt
// gives, into the body of one function: they share its scope. This part starts the agent and
// talks to the program.
'use strict';
if (window.top !== window || window.__quillsetAgent)
    return;

// What the program wants reported; it says so again whenever that changes.
// whole: a record waits for the document now loading, so its completion brings it whole.
const options = window.__quillsetOptions || (window.__quillsetOptions = {});
for (const [name, value] of Object.entries({ submissions: false, forms: false, whole: false })) {
    if (!(name in options))
        options[name] = value;
}

// Messages go straight on the web channel's transport, as calls of the host's post(kind,
// message): no channel client to load and no handshake to wait for.
const invokeMethod = 6;
let messageId = 0;
const unsent = [];
function transport() {
    return typeof qt === 'object' && qt && qt.webChannelTransport;
}
function send(kind, message) {
    const call = { type: invokeMethod, object: 'quillsetAgentHost', method: 'post', args: [kind, message], id: ++messageId };
    unsent.push(JSON.stringify(call));
    flush();
}
function flush() {
    const channel = transport();
    if (!channel) {
        setTimeout(flush, 0);
        return;
    }
    for (const text of unsent.splice(0))
        channel.send(text);
}

// A task of its own, soon after this one. A message port is not throttled in a hidden or
// background view, as timers are.
function nextTask() {
    return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(null);
    });
}
// A timer of ours runs after the timers without delay that page scripts queued before it.
function nextTimer() {
    return new Promise((resolve) => setTimeout(resolve, 0));
}
