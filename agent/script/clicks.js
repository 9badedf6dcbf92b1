// SPDX-License-Identifier: MIT
// The user's clicks that sent a form through the page's script, and the element such a click
// is found by again.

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
    const description = {
        tag: element.localName,
        id: text(getAttribute.call(element, 'id')),
        name: text(getAttribute.call(element, 'name')),
        text: visibleText(element),
        index: String(Array.prototype.indexOf.call(doc.getElementsByTagName(element.localName), element)),
    };
    return new URLSearchParams(Object.assign(description, heldKeys(element))).toString();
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
