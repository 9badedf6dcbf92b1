// SPDX-License-Identifier: MIT
// What the agent reads of documents: their forms, controls and frames, as the program's DOM model
// takes them.

// The prototypes of this world cannot be changed by page scripts, and these getters are not
// shadowed by form controls named "action", "method", "target" or "elements".
const formGetter = (name) => Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, name).get;
const formAction = formGetter('action');
const formMethod = formGetter('method');
const formTarget = formGetter('target');
const formElements = formGetter('elements');
const getAttribute = Element.prototype.getAttribute;
const hasAttribute = Element.prototype.hasAttribute;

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
            targets.push(
                { url: withoutFragment(sendsTo(form, control)), submitter: registry ? handleOf(registry, control) : -1 });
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
    for (let at = win; at !== window;) {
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
