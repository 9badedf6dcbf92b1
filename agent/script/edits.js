// SPDX-License-Identifier: MIT
// The edit lists the program sends: values written, then, once the page has seen them, a click,
// sent to the record's site only.

function fireTyped(element) {
    element.dispatchEvent(new Event('input', { bubbles: true }));
    element.dispatchEvent(new Event('change', { bubbles: true }));
}

function elementOf(edit) {
    const doc = documentOf(windowAt(edit.framePath) || {});
    if (doc && edit.op === 'clickDescribed')
        return describedElement(doc, edit.value);
    const registry = doc && registries.get(doc);
    const element = registry && registry.list[edit.element];
    return element && element.isConnected ? element : null;
}

function write(edit, element) {
    switch (edit.op) {
    case 'value':
        element.value = edit.value;
        break;
    case 'check':
    case 'uncheck':
        // A click, as the user's, so that the page's own handlers run (some change the value).
        if (element.checked !== (edit.op === 'check'))
            element.click();
        return true;
    case 'select': {
        const option = element.options && element.options[edit.option];
        if (!option)
            return false;
        option.selected = true;
        break;
    }
    default:
        return false;
    }
    fireTyped(element);
    return true;
}

// How long a click waits for the page to enable its element, a timer turn at a time.
const enableWaitMs = 100;
// The element to click once the page enabled it (frameworks enable a submit button once their
// own state holds values, some after a timer), or null when it stayed disabled.
async function enabled(element) {
    for (const start = performance.now(); element.disabled;) {
        if (performance.now() - start > enableWaitMs)
            return null;
        await nextTimer();
    }
    return element;
}

// A filled form may be sent to the site its record was sent to and nowhere else. The page's
// own scripts run between the fill and the send, so where it goes is read as it leaves: before
// the program's click, and in the window's first submit listener of the capture phase.
const guardedOrigins = new WeakMap();  // document -> the origin its forms may be sent to
function originOf(address) {
    try {
        return new URL(address).origin;
    } catch (e) {
        return null;
    }
}
// Where the form would go, when that is not where its document's forms may go; else null.
function refusedDestination(form, submitter) {
    if (!guardedOrigins.has(form.ownerDocument))
        return null;
    const destination = withoutFragment(sendsTo(form, submitter));
    return originOf(destination) === guardedOrigins.get(form.ownerDocument) ? null : destination;
}
function refuseSending(destination) {
    send('sendRefused', { url: destination });
}
function onGuardedSubmit(event) {
    if (!event.isTrusted || !isElement(event.target, 'form'))
        return;
    const destination = refusedDestination(event.target, event.submitter);
    if (destination === null)
        return;
    event.preventDefault();
    refuseSending(destination);
}
function guardSending(framePath, action) {
    const win = windowAt(framePath);
    const doc = documentOf(win || {});
    if (!doc)
        return false;
    guardedOrigins.set(doc, originOf(action));
    // Once a window; the top window's was added before any of the page's.
    win.addEventListener('submit', onGuardedSubmit, true);
    return true;
}
// Where the program's click is about to send a guarded form elsewhere; else null.
function refusedClick(edit, element) {
    if (edit.op === 'submit')
        return element.form ? refusedDestination(element.form, null) : null;
    return isSubmitButton(element) && element.form ? refusedDestination(element.form, element) : null;
}

// Writes first, then lets the page see them (frameworks keep their own copy of the fields),
// then clicks.
async function applyEdits(edits) {
    const written = [];
    for (const edit of edits) {
        if (isClick(edit.op))
            continue;
        const element = elementOf(edit);
        if (!element || !write(edit, element))
            return 'gone';
        written.push(element);
    }
    const clicks = edits.filter((edit) => isClick(edit.op));
    if (!clicks.length)
        return 'done';
    await nextTask();
    // The page drew its form again over the values: the program fills the new one.
    if (written.some((element) => !element.isConnected))
        return 'replaced';
    for (const edit of clicks) {
        const element = elementOf(edit);
        if (!element)
            return edit.op === 'clickDescribed' ? 'missing' : 'replaced';
        if (!(await enabled(element)))
            return 'disabled';
        const refused = refusedClick(edit, element);
        if (refused !== null) {
            refuseSending(refused);
            return 'refused';
        }
        // Enter in a field: the form is sent as the engine sends it then, by its default button.
        if (edit.op === 'submit')
            element.form.requestSubmit();
        else
            element.click();
    }
    return 'done';
}
function isClick(op) {
    return op === 'click' || op === 'clickDescribed' || op === 'submit';
}
