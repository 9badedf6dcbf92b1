// SPDX-License-Identifier: MIT
// Page agent. Runs in the top frame's isolated world: page scripts cannot see it, call it or
// reach its channel. It tells the program when documents complete (with only what the program
// asked for), reads documents on request, reports form submissions and forms that appear later
// while recording, watches a document for a form playback waits for, and applies the edit lists
// the program sends back. Its text is the same in every document, so the engine compiles it once;
// what the program wants reported comes in __quillsetOptions, from a script of its own that may
// run before or after this one.
(function () {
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

    // The prototypes of this world cannot be changed by page scripts, and these getters are not
    // shadowed by form controls named "action", "method", "target" or "elements".
    const formGetter = (name) => Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, name).get;
    const formAction = formGetter('action');
    const formMethod = formGetter('method');
    const formTarget = formGetter('target');
    const formElements = formGetter('elements');
    const getAttribute = Element.prototype.getAttribute;
    const hasAttribute = Element.prototype.hasAttribute;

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
    // How long a click waits for the page to enable its element, a timer turn at a time.
    const enableWaitMs = 100;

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

    function withoutFragment(url) {
        const hash = url.indexOf('#');
        return hash < 0 ? url : url.slice(0, hash);
    }

    // The controls whose values a form sends, its own first, then those that join it from
    // outside with a form attribute; fieldsets, outputs and objects carry no value.
    function formControls(form) {
        const own = [];
        const outside = [];
        for (const element of formElements.call(form)) {
            if (isElement(element, 'input', 'select', 'textarea', 'button'))
                (form.contains(element) ? own : outside).push(element);
        }
        return own.concat(outside);
    }

    function isSubmitButton(element) {
        return (isElement(element, 'button') || isElement(element, 'input'))
            && (element.type === 'submit' || element.type === 'image');
    }

    // Where the engine sends the form when this submit button (or none) sends it.
    function sendsTo(form, submitter) {
        return submitter && hasAttribute.call(submitter, 'formaction') ? submitter.formAction : formAction.call(form);
    }

    // What the program knows a form by: its tag's action and id as written, and the addresses
    // the engine sends it to, by itself and by each button with an action of its own.
    function formJson(form, controls, registry) {
        const targets = [{ url: withoutFragment(formAction.call(form)), submitter: -1 }];
        for (const control of controls) {
            if (isSubmitButton(control) && hasAttribute.call(control, 'formaction'))
                targets.push({ url: withoutFragment(sendsTo(form, control)), submitter: registry ? handleOf(registry, control) : -1 });
        }
        return {
            action: typeof form.action === 'string' ? form.action : '[object]',
            actionAttribute: text(getAttribute.call(form, 'action')),
            id: text(getAttribute.call(form, 'id')),
            targets,
        };
    }

    // A text as a person reads it: spaces folded, trimmed, and not past a bound.
    function folded(value) {
        return value ? text(value).replace(/\s+/g, ' ').trim().slice(0, 200) : '';
    }
    // The text of a label or of an element that labels a control, without the text of the
    // controls inside it (a wrapping label holds its list's options).
    function ownText(node) {
        if (!node.firstElementChild)
            return node.textContent;
        let out = '';
        for (const child of node.childNodes) {
            if (child.nodeType === Node.TEXT_NODE)
                out += child.data;
            else if (child.nodeType === Node.ELEMENT_NODE
                     && !isElement(child, 'input', 'select', 'textarea', 'button', 'script', 'style'))
                out += ' ' + ownText(child);
        }
        return out;
    }
    // The label texts of a document's controls, from one pass over its labels: by the id a label
    // names in its for attribute (the control's own id finds it, no look-up a label), or by the
    // control a label without one wraps.
    function labelTexts(doc) {
        const byId = new Map();
        const byControl = new Map();
        const add = (texts, key, label) => texts.set(key, (texts.has(key) ? texts.get(key) + ' ' : '') + ownText(label));
        for (const label of doc.getElementsByTagName('label')) {
            const target = getAttribute.call(label, 'for');
            if (target)
                add(byId, target, label);
            else if (label.control)
                add(byControl, label.control, label);
        }
        return (element, id) => (id && byId.get(id)) || byControl.get(element) || '';
    }
    // What tells a control apart when the site renames it; a key without a value is left out.
    function describedJson(element, out, labels) {
        const put = (key, value) => {
            if (value)
                out[key] = value;
        };
        const id = text(getAttribute.call(element, 'id'));
        put('id', id);
        let label = labels(element, id);
        const labelledBy = label ? '' : getAttribute.call(element, 'aria-labelledby');
        if (labelledBy) {
            const doc = element.ownerDocument;
            label = labelledBy.split(/\s+/).map((ref) => doc.getElementById(ref)).filter(Boolean).map(ownText).join(' ');
        }
        put('label', folded(label));
        put('ariaLabel', folded(getAttribute.call(element, 'aria-label')));
        put('placeholder', folded(getAttribute.call(element, 'placeholder')));
        put('autocomplete', folded(getAttribute.call(element, 'autocomplete')).toLowerCase());
        return out;
    }

    function elementJson(element, labels) {
        if (!element.isConnected)
            return {};
        const out = {
            tag: element.localName,
            type: text(element.type),
            name: typeof element.name === 'string' ? element.name : text(getAttribute.call(element, 'name')),
            value: text(element.value),
            src: isElement(element, 'input') ? text(element.src) : '',
            checked: element.checked === true,
            disabled: element.matches(':disabled'),
        };
        if (isElement(element, 'select'))
            out.options = Array.from(element.options, (o) => ({ text: o.text, value: o.value, selected: o.selected }));
        // An image input sends the form it belongs to, which may not be the form it is read with.
        if (isElement(element, 'input') && element.type === 'image')
            out.sendsTo = element.form ? withoutFragment(sendsTo(element.form, element)) : '';
        return describedJson(element, out, labels);
    }

    // The frames of a document, from its frame elements: their addresses need no access to the
    // frames' own documents, which is costly from this world.
    function frameElements(doc) {
        return Array.from(doc.querySelectorAll('iframe, frame'));
    }
    function frameAddress(element) {
        if (hasAttribute.call(element, 'srcdoc'))
            return 'about:srcdoc';
        return element.src || 'about:blank';
    }

    // A completed document for the program: its address and frames, and when recording, its forms.
    function completion(win, framePath, address) {
        const doc = documentOf(win);
        if (!doc)
            return { url: address || '', framePath, reachable: false };
        watch(doc);
        const out = { url: doc.URL, framePath, reachable: true, frames: [] };
        frameElements(doc).forEach((element, i) => {
            const path = framePath.concat(i);
            if (options.forms)
                out.frames.push(completion(element.contentWindow, path, frameAddress(element)));
            else
                out.frames.push({ url: frameAddress(element), framePath: path, reachable: false });
        });
        if (options.forms) {
            out.forms = Array.from(doc.forms, (form) => formJson(form, formControls(form), null));
            startObserving(doc);
        }
        return out;
    }

    // The completed top document as the program wants it: whole when a record waits for it.
    function topCompletion() {
        if (!options.whole)
            return completion(window, [], '');
        const whole = snapshot(window, [], 1);
        if (options.forms) {
            startObserving(document);
            for (const element of frameElements(document)) {
                const doc = documentOf(element.contentWindow);
                if (doc)
                    startObserving(doc);
            }
        }
        return whole;
    }

    // The whole document as the form walker reads it, with its frames one level deep.
    function snapshot(win, framePath, depth) {
        const doc = documentOf(win);
        if (!doc)
            return { url: '', framePath, reachable: false };
        watch(doc);
        const registry = registryOf(doc);
        const forms = Array.from(doc.forms, (form) => {
            const controls = formControls(form);
            const json = formJson(form, controls, registry);
            json.elements = controls.map((e) => handleOf(registry, e));
            return json;
        });
        const inputs = Array.from(doc.getElementsByTagName('INPUT'), (e) => handleOf(registry, e));
        const labels = labelTexts(doc);
        const frames = frameElements(doc).map((element, i) => depth > 0
            ? snapshot(element.contentWindow, framePath.concat(i), depth - 1)
            : { url: frameAddress(element), framePath: framePath.concat(i), reachable: false });
        return {
            url: doc.URL,
            framePath,
            reachable: true,
            elements: registry.list.map((element) => elementJson(element, labels)),
            forms,
            inputs,
            frames,
        };
    }

    // Frames are counted by their elements in document order, in every call of the agent.
    function frameWindow(doc, index) {
        const element = frameElements(doc)[index];
        return element ? element.contentWindow : null;
    }

    function framePathOf(win) {
        const path = [];
        for (let at = win; at !== window; ) {
            let element = null;
            try {
                element = at.frameElement;
            } catch (e) {
                return null;
            }
            if (!element)
                return null;
            const index = frameElements(element.ownerDocument).indexOf(element);
            if (index < 0)
                return null;
            path.unshift(index);
            at = element.ownerDocument.defaultView;
        }
        return path;
    }

    function windowAt(framePath) {
        let win = window;
        for (const index of framePath) {
            const doc = documentOf(win);
            win = doc && frameWindow(doc, index);
            if (!win)
                return null;
        }
        return win;
    }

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

    // The user's last trusted action: a click on an element that is no field (a link, a plain
    // button, a span), or a key. A form the page's script sends without a button of its own was
    // sent because of that click, which playback then makes again.
    let lastUserAction = null;
    const buttonInputTypes = ['button', 'submit', 'reset', 'image'];
    function clickedElement(target) {
        if (!target || !target.closest)
            return null;
        const element = target.closest('a, button, input, select, textarea, label, [role=button], [onclick]') || target;
        if (isElement(element, 'select', 'textarea', 'label')
            || (isElement(element, 'input') && !buttonInputTypes.includes(element.type)))
            return null;  // a field: what it holds is filled, not clicked
        return element;
    }
    function onUserAction(event) {
        if (!event.isTrusted)
            return;
        lastUserAction = event.type === 'click' ? { element: clickedElement(event.target) } : { element: null };
    }
    // What the clicked element is found by again: its tag, id, name, text, what it holds (an
    // icon-only button has nothing else: its picture, its aria-label, title and class) and its
    // place among the elements of its tag in the document.
    function clickDescription(form) {
        const element = lastUserAction && lastUserAction.element;
        if (!element || !element.isConnected || element.ownerDocument !== form.ownerDocument)
            return '';
        const doc = element.ownerDocument;
        return new URLSearchParams(Object.assign({
            tag: element.localName,
            id: text(getAttribute.call(element, 'id')),
            name: text(getAttribute.call(element, 'name')),
            text: visibleText(element),
            index: String(Array.prototype.indexOf.call(doc.getElementsByTagName(element.localName), element)),
        }, heldKeys(element))).toString();
    }
    // The keys of what an element holds and shows beyond its text, as a description names them.
    function heldKeys(element) {
        const picture = isElement(element, 'img', 'input') ? element : element.querySelector('img');
        return {
            aria: folded(getAttribute.call(element, 'aria-label')),
            title: folded(getAttribute.call(element, 'title')),
            img: picture ? text(getAttribute.call(picture, 'src')) : '',
            alt: picture ? folded(getAttribute.call(picture, 'alt')) : '',
            class: folded(getAttribute.call(element, 'class')),
        };
    }
    function visibleText(element) {
        const shown = isElement(element, 'input') ? element.value : element.textContent;
        return text(shown).replace(/\s+/g, ' ').trim().slice(0, 100);
    }
    // The element a click description names in the document: the one that agrees with it in the
    // most of id, name, text and what it holds, at least one besides its class, the nearest to its
    // place where several do.
    function describedElement(doc, description) {
        const wanted = new URLSearchParams(description);
        const tag = wanted.get('tag') || '';
        const index = Number(wanted.get('index'));
        let best = null;
        let bestScore = 0;
        let bestDistance = Infinity;
        Array.prototype.forEach.call(doc.getElementsByTagName(tag), (element, i) => {
            let score = 0;
            if (wanted.get('id') && text(getAttribute.call(element, 'id')) === wanted.get('id'))
                score += 4;
            if (wanted.get('name') && text(getAttribute.call(element, 'name')) === wanted.get('name'))
                score += 2;
            if (wanted.get('text') && visibleText(element) === wanted.get('text'))
                score += 2;
            const held = heldKeys(element);
            for (const key of ['aria', 'title', 'img', 'alt']) {
                if (wanted.get(key) && held[key] === wanted.get(key))
                    score += 2;
            }
            // A class is shared by look-alike buttons: it tells apart those that agree otherwise.
            if (score > 0 && wanted.get('class') && held.class === wanted.get('class'))
                score += 1;
            const distance = Math.abs(i - index);
            if (score > bestScore || (score > 0 && score === bestScore && distance < bestDistance)) {
                best = element;
                bestScore = score;
                bestDistance = distance;
            }
        });
        return best;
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

    // The element to click once the page enabled it (frameworks enable a submit button once their
    // own state holds values, some after a timer), or null when it stayed disabled.
    async function enabled(element) {
        for (const start = performance.now(); element.disabled; ) {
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
})();
