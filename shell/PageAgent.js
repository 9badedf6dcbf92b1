// Page agent. Runs in the top frame's isolated world, after qwebchannel.js: page scripts cannot
// see it, call it or reach its channel. It reads the top document and every same-origin frame,
// reports form submissions as they happen, and applies the edit lists the program sends back.
(function () {
    'use strict';
    if (window.top !== window || window.__quillsetAgent)
        return;

    // The prototypes of this world cannot be changed by page scripts, and these getters are not
    // shadowed by form controls named "action", "method", "target" or "elements".
    const formGetter = (name) => Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, name).get;
    const formAction = formGetter('action');
    const formMethod = formGetter('method');
    const formTarget = formGetter('target');
    const formElements = formGetter('elements');

    let host = null;
    const unsent = [];
    function send(method, json) {
        if (host)
            host[method](json);
        else
            unsent.push([method, json]);
    }
    function connect() {
        if (typeof qt === 'undefined' || !qt.webChannelTransport) {
            setTimeout(connect, 0);
            return;
        }
        new QWebChannel(qt.webChannelTransport, (channel) => {
            host = channel.objects.quillsetAgentHost;
            for (const [method, json] of unsent.splice(0))
                host[method](json);
        });
    }

    // Element handles: an element keeps its index in its document for the document's lifetime,
    // so an edit list made from an earlier snapshot still names the same elements.
    const registries = new WeakMap();
    function registryOf(doc) {
        let registry = registries.get(doc);
        if (!registry) {
            registry = { list: [], index: new Map() };
            registries.set(doc, registry);
        }
        return registry;
    }
    function handleOf(registry, element) {
        let handle = registry.index.get(element);
        if (handle === undefined) {
            handle = registry.list.length;
            registry.list.push(element);
            registry.index.set(element, handle);
        }
        return handle;
    }

    function documentOf(win) {
        try {
            return win.document || null;
        } catch (e) {
            return null;  // another site's frame
        }
    }

    // Frames have interface objects of their own, so instanceof fails across them: go by tag.
    function isElement(node, ...localNames) {
        return !!node && node.namespaceURI === 'http://www.w3.org/1999/xhtml' && localNames.includes(node.localName);
    }

    function text(value) {
        return typeof value === 'string' ? value : '';
    }

    function elementJson(element) {
        if (!element.isConnected)
            return {};
        const out = {
            type: text(element.type),
            name: typeof element.name === 'string' ? element.name : text(element.getAttribute('name')),
            value: text(element.value),
            src: isElement(element, 'input') ? text(element.src) : '',
            checked: element.checked === true,
        };
        if (isElement(element, 'select'))
            out.options = Array.from(element.options, (o) => ({ text: o.text, value: o.value, selected: o.selected }));
        return out;
    }

    function snapshot(win, framePath) {
        const doc = documentOf(win);
        if (!doc)
            return { url: '', framePath, reachable: false };
        watch(doc);
        const registry = registryOf(doc);
        const forms = Array.from(doc.forms, (form) => ({
            action: typeof form.action === 'string' ? form.action : '[object]',
            id: text(form.getAttribute('id')),
            elements: Array.from(formElements.call(form), (e) => handleOf(registry, e)),
        }));
        const inputs = Array.from(doc.getElementsByTagName('INPUT'), (e) => handleOf(registry, e));
        const frames = [];
        for (let i = 0; i < win.frames.length; ++i)
            frames.push(snapshot(win.frames[i], framePath.concat(i)));
        return {
            url: doc.URL,
            framePath,
            reachable: true,
            html: doc.documentElement ? doc.documentElement.innerHTML : '',
            elements: registry.list.map(elementJson),
            forms,
            inputs,
            frames,
        };
    }

    function framePathOf(target, win = window, path = []) {
        if (target === win)
            return path;
        for (let i = 0; i < win.frames.length; ++i) {
            if (!documentOf(win.frames[i]))
                continue;
            const found = framePathOf(target, win.frames[i], path.concat(i));
            if (found)
                return found;
        }
        return null;
    }

    function windowAt(framePath) {
        let win = window;
        for (const index of framePath) {
            if (!win || index < 0 || index >= win.frames.length)
                return null;
            win = win.frames[index];
        }
        return win;
    }

    // One submission in progress per task: the engine fires formdata twice for it (the second
    // time without the submit button's entry), and the page's own FormData objects fire it too.
    let submitting = null;
    function beginSubmission(form, submitter) {
        const current = submitting = { form, submitter, reported: false };
        setTimeout(() => {
            if (submitting === current)
                submitting = null;
        }, 0);
        return current;
    }
    function onSubmit(event) {
        if (event.isTrusted && isElement(event.target, 'form'))
            beginSubmission(event.target, event.submitter);
    }

    // The entry list the browser sends holds the submit button's own entry.
    function holdsSubmitterEntry(formData, submitter) {
        if (!submitter)
            return true;
        if (submitter.type === 'image')
            return formData.has(submitter.name ? submitter.name + '.x' : 'x');
        return !submitter.name || formData.getAll(submitter.name).includes(submitter.value);
    }

    function submissionOf(form, formData, submitter) {
        const overrides = (attribute) => submitter && submitter.hasAttribute(attribute);
        const action = overrides('formaction') ? submitter.formAction : formAction.call(form);
        const method = (overrides('formmethod') ? submitter.formMethod : formMethod.call(form)).toLowerCase();
        const target = overrides('formtarget') ? submitter.formTarget : formTarget.call(form);
        const data = new URLSearchParams(formData).toString();
        // A GET submission navigates to the action with the data as its query.
        const url = method === 'get' ? action.replace(/[?#].*$/s, '') + '?' + data : action;
        const win = form.ownerDocument.defaultView;
        const framePath = framePathOf(win) || [];
        return { url, method, target, data, window: snapshot(win, framePath) };
    }

    // Read at the form itself, after the page's own formdata listeners, whose additions are sent.
    function onFormData(event) {
        if (!event.isTrusted || !isElement(event.target, 'form'))
            return;
        const form = event.target;
        const atForm = (seen) => {
            if (seen !== event)
                return;  // another event meanwhile, perhaps one a page script made up
            form.removeEventListener('formdata', atForm);
            const submission = submitting && submitting.form === form ? submitting : beginSubmission(form, null);
            if (submission.reported || !holdsSubmitterEntry(event.formData, submission.submitter))
                return;
            submission.reported = true;
            send('submission', JSON.stringify(submissionOf(form, event.formData, submission.submitter)));
        };
        form.addEventListener('formdata', atForm);
    }

    let topCompleted = false;
    function onLoad(event) {
        const frame = event.target;
        if (!event.isTrusted || !isElement(frame, 'iframe', 'frame'))
            return;
        const doc = documentOf(frame.contentWindow);
        if (!doc)
            return;
        watch(doc);
        if (!topCompleted)
            return;  // the top document's completion reports it
        const framePath = framePathOf(frame.contentWindow);
        if (framePath)
            send('frameComplete', JSON.stringify(snapshot(frame.contentWindow, framePath)));
    }

    const watched = new WeakSet();
    function watch(doc) {
        if (watched.has(doc))
            return;
        watched.add(doc);
        doc.addEventListener('submit', onSubmit, true);
        doc.addEventListener('formdata', onFormData, true);
        doc.addEventListener('load', onLoad, true);
    }

    function fireTyped(element) {
        element.dispatchEvent(new Event('input', { bubbles: true }));
        element.dispatchEvent(new Event('change', { bubbles: true }));
    }

    function applyEdit(edit) {
        const doc = documentOf(windowAt(edit.framePath) || {});
        const registry = doc && registries.get(doc);
        const element = registry && registry.list[edit.element];
        if (!element || !element.isConnected)
            return false;
        switch (edit.op) {
        case 'value':
            element.value = edit.value;
            break;
        case 'check':
            element.checked = true;
            break;
        case 'select': {
            const option = element.options && element.options[edit.option];
            if (!option)
                return false;
            option.selected = true;
            break;
        }
        case 'click':
            element.click();
            return true;
        default:
            return false;
        }
        fireTyped(element);
        return true;
    }

    window.__quillsetAgent = {
        // The completed top document and its frames, as one snapshot (JSON text).
        completeSnapshot() {
            topCompleted = true;
            return JSON.stringify(snapshot(window, []));
        },
        // Applies the edits in order; false at the first that cannot be made.
        applyEdits(edits) {
            try {
                return edits.every(applyEdit);
            } catch (e) {
                return false;
            }
        },
    };

    watch(document);
    connect();
})();
