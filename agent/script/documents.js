// SPDX-License-Identifier: MIT
// Documents as they load and change: their completion, frames that load later, forms that
// appear, and the events the agent listens to.

// An agent put into a document that has completed hears of no load event.
let topCompleted = document.readyState === 'complete';
let reported = false;  // the load's report is on its way
function onLoad(event) {
    const frame = event.target;
    if (!event.isTrusted || !isElement(frame, 'iframe', 'frame') || !topCompleted)
        return;  // the top document's completion reports the frames loaded before it
    const parentPath = framePathOf(frame.ownerDocument.defaultView);
    const index = frameElements(frame.ownerDocument).indexOf(frame);
    if (parentPath && index >= 0)
        send('frameComplete', completion(frame.contentWindow, parentPath.concat(index), frameAddress(frame)));
}

// Forms that appear after a document completed: new forms to record, or the form that
// playback waits for.
let waiting = null;
const observers = new WeakMap();
function observe(doc) {
    if (observers.has(doc))
        return;
    let pending = false;
    const observer = new MutationObserver(() => {
        if (pending)
            return;
        pending = true;
        // Once the page has done what it was doing: one report for a burst of changes.
        nextTask().then(() => {
            pending = false;
            changed(doc);
        });
    });
    observer.observe(doc, { childList: true, subtree: true });
    observers.set(doc, observer);
}
const reportedForms = new WeakSet();
function changed(doc) {
    const win = doc.defaultView;
    const framePath = win && framePathOf(win);
    if (!framePath)
        return;
    if (options.forms) {
        const added = Array.from(doc.forms).filter((form) => !reportedForms.has(form));
        added.forEach((form) => reportedForms.add(form));
        if (added.length)
            send('formsAdded', {
                url: doc.URL,
                framePath,
                forms: added.map((form) => formJson(form, formControls(form), null)),
            });
    }
    if (waiting && waiting.doc === doc)
        send('documentChanged', { framePath });
}
function startObserving(doc) {
    Array.from(doc.forms).forEach((form) => reportedForms.add(form));
    observe(doc);
}
function eachDocument(visit, win = window) {
    const doc = documentOf(win);
    if (!doc)
        return;
    visit(doc);
    for (const element of frameElements(doc))
        eachDocument(visit, element.contentWindow);
}

const watched = new WeakSet();
function watch(doc) {
    if (watched.has(doc))
        return;
    watched.add(doc);
    doc.addEventListener('submit', onSubmit, true);
    doc.addEventListener('formdata', onFormData, true);
    doc.addEventListener('load', onLoad, true);
    doc.addEventListener('click', onUserAction, true);
    doc.addEventListener('keydown', onUserAction, true);
}
