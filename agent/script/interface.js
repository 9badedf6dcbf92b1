// SPDX-License-Identifier: MIT
// What the program calls, and the agent's start in its document.

window.__quillsetAgent = {
    setOptions(next) {
        const wasListing = options.forms;
        Object.assign(options, next);
        if (!options.forms || wasListing)
            return;
        // Recording from now on in a completed document: it is listed as its completion
        // would have listed it, a frameset by its own address; in a document still loading,
        // the forms already there join the list like those that appear.
        if (topCompleted)
            send('documentListed', completion(window, [], ''));
        else
            eachDocument((doc) => {
                changed(doc);
                watch(doc);
                observe(doc);
            });
    },
    // The completed top document (JSON text), as the program asked for it when its own report
    // had not come; true when that report is on its way.
    completion() {
        if (reported)
            return true;
        topCompleted = true;
        return JSON.stringify(topCompletion());
    },
    // The window at the frame path and its frames one level deep, read whole (JSON text).
    read(framePath) {
        const win = windowAt(framePath);
        return JSON.stringify(win ? snapshot(win, framePath, 1) : { url: '', framePath, reachable: false });
    },
    // Tells when the document at the frame path changes, until stopped or told to wait for another.
    watch(framePath) {
        const doc = documentOf(windowAt(framePath) || {});
        waiting = doc ? { doc } : null;
        if (!doc)
            return false;
        observe(doc);
        // What changed since the program last read it counts too.
        nextTask().then(() => changed(doc));
        return true;
    },
    stopWatching() {
        waiting = null;
    },
    // What a click on the submit element at the frame path and handle would send, without
    // sending it (JSON text): the method, the address as it stands now and the entries; null
    // when it sends no form.
    // Without an element, the document's form of that index by itself.
    wouldSend(framePath, handle, formIndex) {
        const doc = documentOf(windowAt(framePath) || {});
        const registry = doc && registries.get(doc);
        // The button clicked sends the form with it; Enter in a field sends the field's form alone.
        const element = registry && registry.list[handle];
        const form = element ? (element.isConnected ? element.form : null) : (doc && doc.forms[formIndex]) || null;
        if (!form)
            return JSON.stringify(null);
        const submitter = isSubmitButton(element) ? element : null;
        const sending = sendingOf(form, submitter);
        return JSON.stringify({
            method: sending.method,
            action: withoutFragment(sending.action),
            entries: entriesOf(form, submitter),
        });
    },
    // The document at the frame path is about to be filled from a record sent to the action:
    // its forms are sent to that origin only.
    guardSending(framePath, action) {
        return guardSending(framePath, action);
    },
    // Applies the edits and reports the outcome as editsApplied (ticket, result): "done";
    // "gone", an element to write is gone; "replaced", the written form was drawn again before
    // the click; "disabled", the element to click is disabled; "missing", no element of the
    // page fits the description of the element to click; "refused", the click would have sent
    // the form elsewhere (sendRefused says where).
    applyEdits(ticket, edits) {
        applyEdits(edits).catch(() => 'gone').then((result) => send('editsApplied', { ticket, result }));
    },
};

// Before its load, only a recording hears the page: a submission may come that early. An
// agent put into a complete document hears it from now on.
if (options.submissions || topCompleted)
    watch(document);
window.addEventListener('submit', onGuardedSubmit, true);
window.addEventListener('load', (event) => {
    if (!event.isTrusted || topCompleted)
        return;
    topCompleted = true;
    reported = true;
    send('documentLoaded', topCompletion());
});
