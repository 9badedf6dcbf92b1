// SPDX-License-Identifier: MIT
// Form submissions as the engine sends them: reported at once, with what was sent soon after.

// One submission in progress per task: the engine fires formdata twice for it (the second
// time without the submit button's entry), and the page's own FormData objects fire it too.
let submitting = null;
function beginSubmission(form, submitter, submitEvent) {
    const current = submitting = { form, submitter, submitEvent, reported: false };
    setTimeout(() => {
        if (submitting === current)
            submitting = null;
    }, 0);
    return current;
}
function onSubmit(event) {
    if (event.isTrusted && isElement(event.target, 'form'))
        beginSubmission(event.target, event.submitter, event);
}

// The entry list the browser sends holds the submit button's own entry. A submit input
// without a value sends its default label, which only the engine knows.
function holdsSubmitterEntry(formData, submitter) {
    if (!submitter)
        return true;
    if (submitter.type === 'image')
        return formData.has(submitter.name ? submitter.name + '.x' : 'x');
    if (!submitter.name)
        return true;
    if (isElement(submitter, 'input') && !hasAttribute.call(submitter, 'value'))
        return formData.has(submitter.name);
    return formData.getAll(submitter.name).includes(submitter.value);
}

// Where and how the form is sent when the submitter (or nothing) sends it.
function sendingOf(form, submitter) {
    const overrides = (attribute) => submitter && hasAttribute.call(submitter, attribute);
    return {
        action: sendsTo(form, submitter),
        method: (overrides('formmethod') ? submitter.formMethod : formMethod.call(form)).toLowerCase(),
        target: overrides('formtarget') ? submitter.formTarget : formTarget.call(form),
    };
}

let submissionCount = 0;
function report(form, formData, submitter) {
    const { action, method, target } = sendingOf(form, submitter);
    // A GET submission navigates to the action with the data as its query, which replaces
    // the action's own.
    const url = method === 'get' ? action.replace(/[?#].*$/s, '') : action;
    const win = form.ownerDocument.defaultView;
    const id = ++submissionCount;
    const click = submitter ? '' : clickDescription(form);
    // A form of a frame that names no other frame sends its answer into its own frame: it
    // names that one.
    const ownFrame = win !== window && (!target || target.toLowerCase() === '_self') ? text(win.name) : '';
    send('submission', { id, url, method, target: ownFrame || target, click });
    // What was sent and the form as it stood, read once the request is on its way, so it
    // waits for nothing: the engine plans the navigation in a task queued after this one's first.
    nextTask().then(nextTask).then(() => {
        const data = new URLSearchParams(formData).toString();
        const framePath = framePathOf(win) || [];
        const window = snapshot(win, framePath, 1);
        window.submittedForm = Array.prototype.indexOf.call(form.ownerDocument.forms, form);
        send('submittedWindow', { id, data, window });
    });
}

// Read at the form itself, after the page's own formdata listeners, whose additions are sent.
function onFormData(event) {
    if (!options.submissions || !event.isTrusted || !isElement(event.target, 'form'))
        return;
    const form = event.target;
    const atForm = (seen) => {
        if (seen !== event)
            return;  // another event meanwhile, perhaps one a page script made up
        form.removeEventListener('formdata', atForm);
        const submission = submitting && submitting.form === form ? submitting : beginSubmission(form, null, null);
        // The page cancelled the button's submission and sends the form itself (form.submit()
        // after its own checks), without the button: its latest entry list is the one sent.
        if (submission.submitEvent && submission.submitEvent.defaultPrevented) {
            report(form, event.formData, null);
            return;
        }
        if (submission.reported || !holdsSubmitterEntry(event.formData, submission.submitter))
            return;
        submission.reported = true;
        report(form, event.formData, submission.submitter);
    };
    form.addEventListener('formdata', atForm);
}

// The entry list a click on the submitter would send, as the engine builds it; an engine that
// takes no submitter for FormData gets the button's own entry added, as a click sends it.
function entriesOf(form, submitter) {
    const data = new FormData(form, submitter);
    if (!holdsSubmitterEntry(data, submitter)) {
        if (submitter.type === 'image') {
            const prefix = submitter.name ? submitter.name + '.' : '';
            data.append(prefix + 'x', '0');
            data.append(prefix + 'y', '0');
        } else {
            data.append(submitter.name, submitter.value);
        }
    }
    const secret = new Set(formControls(form).filter((e) => e.type === 'password').map((e) => e.name));
    const encoded = (value) => new URLSearchParams([['', value]]).toString().slice(1);
    return Array.from(data, ([name, value]) => ({
        name: encoded(name),
        value: encoded(typeof value === 'string' ? value : value.name),
        secret: secret.has(name),
    }));
}
