// SPDX-License-Identifier: MIT
#include "playback/FormWalker.h"

#include "playback/AutoClick.h"
#include "playback/FormTags.h"
#include "records/AddressHelpers.h"
#include "records/Logging.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <optional>
#include <tuple>

namespace {

using dom::Edit;

const QString kShadowedAction = QStringLiteral("[object]");

void addEdit(WalkContext &context, const dom::Document &document, int element, Edit::Op op, const QString &value = {},
             int option = -1)
{
    context.edits.append(Edit{document.framePath, element, op, value, option});
}

bool isButton(const QString &kind)
{
    return kind == u"submit" || kind == u"reset" || kind == u"button" || kind == u"image";
}

bool isBox(const QString &kind)
{
    return kind == u"checkbox" || kind == u"radio";
}

// A control that the engine leaves out of what a form sends.
bool sendsNothing(const dom::Element &element)
{
    return element.name.isEmpty() || element.disabled;
}

// A control that sends one entry of its name whenever the form is sent: the n-th such control
// of a name holds the n-th recorded value of that name. Boxes send only when ticked, buttons
// only when they send the form, and a multiple choice list one entry a selected option.
bool takesOneValue(const QString &kind)
{
    return !isBox(kind) && !isButton(kind) && kind != u"select-multiple";
}

// The decoded recorded values of each name, in text order, looked up once per walk.
class RecordedValues {
public:
    explicit RecordedValues(const FieldList &fields) : m_fields(fields) {}
    const QStringList &of(const QString &name)
    {
        auto values = m_values.find(name);
        if (values == m_values.end()) {
            QStringList found;
            m_fields.getFieldValues(name, found);
            values = m_values.insert(name, found);
        }
        return *values;
    }

private:
    const FieldList &m_fields;
    QHash<QString, QStringList> m_values;
};

// Which recorded fields the fill gave a control. The n-th field of a name goes to the n-th control
// of that name that takes one value; boxes take those left, a multiple choice list all of them,
// a button one of its name.
class FieldPairing {
public:
    explicit FieldPairing(const FieldList &fields) : m_fields(fields), m_paired(fields.count(), false) {}
    // The field that holds the occurrence-th value of the name (from 0); -1 when there is none.
    int field(const QString &name, int occurrence) const { return m_fields.fieldsOf(name).value(occurrence, -1); }
    void pair(int field)
    {
        if (field >= 0)
            m_paired[field] = true;
    }
    void pairAll(const QString &name)
    {
        for (int field : m_fields.fieldsOf(name))
            m_paired[field] = true;
    }
    void pairFirstFree(const QString &name)
    {
        for (int field : m_fields.fieldsOf(name)) {
            if (!m_paired.at(field)) {
                m_paired[field] = true;
                return;
            }
        }
    }
    QList<int> unpaired() const
    {
        QList<int> fields;
        for (int i = 0; i < m_paired.size(); ++i) {
            if (!m_paired.at(i))
                fields.append(i);
        }
        return fields;
    }

private:
    const FieldList &m_fields;
    QList<bool> m_paired;
};

// The option a single-choice list was recorded with: of those of the recorded text, the one of
// the value the record kept (two options may share a text), else the first.
int recordedOption(const dom::Element &element, const QString &text, const FieldDescription &description)
{
    const bool byValue = description.kind == FieldDescription::Kind::List;
    int first = -1;
    for (int i = 0; i < element.options.size(); ++i) {
        const dom::Option &option = element.options.at(i);
        if (option.text != text)
            continue;
        if (!byValue || option.value == description.optionValue)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

// Writes the recorded value into a control that takes one value; `description` tells what the
// value came from.
void writeElement(const dom::Document &document, int index, const QString &kind, const QString &name, const QString &value,
                  const FieldDescription &description, WalkContext &context)
{
    const dom::Element &element = document.elements.at(index);
    if (kind == u"select-one") {
        if (const int option = recordedOption(element, value, description); option >= 0)
            addEdit(context, document, index, Edit::Op::Select, {}, option);
    } else if (kind == u"text" || kind == u"textarea" || kind == u"password") {
        addEdit(context, document, index, Edit::Op::Value, value);
    } else if (kind == u"select-multiple") {
        QStringList values;
        if (!context.fields.getFieldValues(name, values))
            return;
        for (const QString &wanted : values) {
            for (int i = 0; i < element.options.size(); ++i) {
                if (element.options.at(i).value == wanted)
                    addEdit(context, document, index, Edit::Op::Select, {}, i);
            }
        }
    }
}

// Reads a control back into its field (the occurrence-th of its name, from 1) where it differs
// from what was recorded there.
void readElement(const dom::Element &element, const QString &kind, const QString &name, const QString &value, int occurrence,
                 FieldList &fields)
{
    if (kind == u"select-one") {
        for (const dom::Option &option : element.options) {
            if (option.selected) {
                if (option.text != value)
                    fields.setFieldValue(name, option.text, occurrence);
                break;
            }
        }
    } else if (kind == u"text" || kind == u"textarea" || kind == u"password") {
        if (element.value != value)
            fields.setFieldValue(name, element.value, occurrence);
    } else if (kind == u"radio") {
        if (element.value != value)
            fields.setFieldValue(name, element.value, occurrence);
    } else if (kind == u"checkbox") {
        if (element.value.toLower() != value)
            fields.setFieldValue(name, element.value, occurrence);
    } else if (kind == u"select-multiple") {
        int count = 0;
        for (const dom::Option &option : element.options) {
            if (option.selected)
                fields.setFieldValue(name, option.value, ++count);
        }
    }
}

// The boxes of one name: the values recorded for them are those of the name that its other
// controls did not take. A box whose value is one of them is ticked; a value that no box holds
// (a page script changes the box's value on click) goes to the box at its place. Other boxes of
// a recorded name are unticked; boxes of a name not recorded keep their state. A radio group
// sends one value. Tells which of the values went to a box.
QList<bool> writeBoxes(const dom::Document &document, const QList<int> &boxes, const QStringList &values,
                       WalkContext &context)
{
    if (values.isEmpty())
        return {};
    const bool radios = document.elements.at(boxes.constFirst()).type.toLower() == u"radio";
    const QStringList wanted = radios ? values.first(1) : values;
    QList<bool> used(wanted.size(), false);
    QList<bool> ticked(boxes.size(), false);
    for (int b = 0; b < boxes.size(); ++b) {
        const QString &value = document.elements.at(boxes.at(b)).value;
        for (int v = 0; v < wanted.size(); ++v) {
            if (!used.at(v) && wanted.at(v) == value) {
                used[v] = ticked[b] = true;
                break;
            }
        }
    }
    for (int v = 0; v < wanted.size(); ++v) {
        if (!used.at(v) && v < boxes.size() && !ticked.at(v))
            used[v] = ticked[v] = true;
    }
    for (int b = 0; b < boxes.size(); ++b) {
        const int index = boxes.at(b);
        if (ticked.at(b))
            addEdit(context, document, index, Edit::Op::Check);
        else if (!radios && document.elements.at(index).checked)
            addEdit(context, document, index, Edit::Op::Uncheck);
    }
    return used;
}

// The action the form is matched by: a shadowed action is looked up among the document's form
// tags by the form's id.
QString formAction(const dom::Form &form, std::optional<FormTagIndex> &tags, const QList<dom::Form> &forms)
{
    if (form.action != kShadowedAction)
        return form.action;
    if (!tags)
        tags.emplace(forms);
    const QString byId = tags->actionById(form.id);
    return byId.isEmpty() ? form.action : byId;
}

// Where a form that its action does not match may still be sent: the engine's own address for
// it, or a submit button's.
int matchingTarget(const dom::Form &form, const QString &address)
{
    for (int i = 0; i < form.targets.size(); ++i) {
        if (isSameTarget(address, form.targets.at(i).url))
            return i;
    }
    return -1;
}

// How well a form holds the record: the recorded names among its controls, and how many of its
// hidden fields hold their recorded value (two forms alike but for those are told apart so).
// None when the first of its controls that sends something is not recorded, or none is: the form
// is not the one recorded. A button or box whose name is not recorded sent nothing and does not
// count as first.
struct FormScore {
    qsizetype names = 0;
    int agreeingHidden = 0;
};

std::optional<FormScore> scoreForm(const dom::Document &document, const dom::Form &form, RecordedValues &recorded,
                                   const RenamedFields &renamed)
{
    QSet<QString> held;
    QHash<QString, int> taken;
    FormScore score;
    bool firstSeen = false;
    for (int index : form.elements) {
        const dom::Element &element = document.elements.at(index);
        if (sendsNothing(element))
            continue;
        const QString kind = element.type.toLower();
        const QString name = renamed.nameOf(index, element);
        const QStringList &values = recorded.of(name);
        if (!firstSeen) {
            if (!values.isEmpty())
                firstSeen = true;
            else if (!isButton(kind) && !isBox(kind))
                return std::nullopt;
        }
        if (!values.isEmpty())
            held.insert(name);
        if (takesOneValue(kind)) {
            const int slot = taken[name]++;
            if (kind == u"hidden" && slot < values.size() && values.at(slot) == element.value)
                ++score.agreeingHidden;
        }
    }
    // A form that holds controls but none that sent a recorded value is not the one.
    if (!firstSeen && !form.elements.isEmpty())
        return std::nullopt;
    score.names = held.size();
    return score;
}

// The names a control sends, by `name` (its own, or the recorded one it stands for): an image
// button its click's coordinates.
QStringList sentNames(const dom::Element &element, const QString &name)
{
    if (element.type.toLower() != u"image")
        return {name};
    const QString prefix = name.isEmpty() ? name : name + u'.';
    return {prefix + u'x', prefix + u'y'};
}

// Fills every control of the form (Write), pairing the recorded fields with them, or reads it
// back into the field list.
void handleForm(const dom::Document &document, const dom::Form &form, bool write, RecordedValues &recorded,
                const RenamedFields &renamed, FieldPairing &pairing, WalkContext &context)
{
    QHash<QString, int> taken;
    QList<QString> boxNames;
    QHash<QString, QList<int>> boxesOfName;
    QList<int> buttons;
    for (int index : form.elements) {
        const dom::Element &element = document.elements.at(index);
        const QString kind = element.type.toLower();
        // A page may enable its button only once the form holds values: a disabled one is there.
        if (isButton(kind)) {
            buttons.append(index);
            continue;
        }
        if (sendsNothing(element))
            continue;
        const QString name = renamed.nameOf(index, element);
        if (isBox(kind)) {
            if (!boxesOfName.contains(name))
                boxNames.append(name);
            boxesOfName[name].append(index);
            continue;
        }
        const QStringList &values = recorded.of(name);
        const int slot = takesOneValue(kind) ? taken[name]++ : 0;
        const QString value = slot < values.size() ? values.at(slot) : QString();
        if (!write) {
            readElement(element, kind, name, value, slot + 1, context.fields);
            continue;
        }
        const int field = pairing.field(name, slot);
        writeElement(document, index, kind, name, value, context.descriptions.value(field), context);
        if (kind == u"select-multiple")
            pairing.pairAll(name);
        else
            pairing.pair(field);
    }
    for (const QString &name : boxNames) {
        const QList<int> &boxes = boxesOfName.value(name);
        const int first = taken.value(name);
        const QStringList values = recorded.of(name).mid(first);
        if (write) {
            const QList<bool> placed = writeBoxes(document, boxes, values, context);
            for (int v = 0; v < placed.size(); ++v) {
                if (placed.at(v))
                    pairing.pair(pairing.field(name, first + v));
            }
            continue;
        }
        // The n-th ticked box sent the n-th of these values.
        int sent = taken.value(name);
        for (int index : boxes) {
            const dom::Element &box = document.elements.at(index);
            if (box.checked) {
                const int slot = sent++;
                const QStringList &all = recorded.of(name);
                readElement(box, box.type.toLower(), name, slot < all.size() ? all.at(slot) : QString(), slot + 1,
                            context.fields);
            }
        }
    }
    if (!write)
        return;
    // A button sends its name only when it sends the form: one field of the name is its.
    for (int index : std::as_const(buttons)) {
        const dom::Element &button = document.elements.at(index);
        for (const QString &name : sentNames(button, button.name.toLower())) {
            if (!name.isEmpty())
                pairing.pairFirstFree(name);
        }
    }
}

// Where the form goes when `submitter` sends it (-1: the form by itself).
QString destinationOf(const dom::Form &form, int submitter)
{
    for (const dom::FormTarget &target : form.targets) {
        if (target.submitter == submitter)
            return target.url;
    }
    return form.targets.isEmpty() ? QString() : form.targets.constFirst().url;
}

// Where a user may send the filled form: by itself, or by any of its buttons. One that leaves the
// origin of the address the form was found by is the one to tell, as it decides for all.
QString anyDestination(const dom::Form &form, int submitter, const QString &address)
{
    const QString own = destinationOf(form, submitter);
    if (isSameOrigin(own, address)) {
        for (const dom::FormTarget &target : form.targets) {
            if (!isSameOrigin(target.url, address))
                return target.url;
        }
    }
    return own;
}

// Enter in a field sends a form without a submit button only when it has one such field.
int implicitSubmissionField(const dom::Document &document, const dom::Form &form)
{
    int field = -1;
    for (int index : form.elements) {
        const dom::Element &element = document.elements.at(index);
        const QString kind = element.type.toLower();
        if (kind == u"text" || kind == u"password") {
            if (field >= 0)
                return -1;
            field = index;
        }
    }
    return field;
}

// The click that sends the filled form: the button the engine sends it to the address with; the
// element whose click made the page's script send it; the form's first submit button; an image
// input after a recorded text box; Enter in its only field. Otherwise the click is the user's.
void clickSubmit(const dom::Document &document, const dom::Form &form, int submitter, WalkContext &context)
{
    if (submitter >= 0) {
        addEdit(context, document, submitter, Edit::Op::Click);
        context.destination = destinationOf(form, submitter);
        return;
    }
    if (!context.recordedClick.isEmpty()) {
        addEdit(context, document, -1, Edit::Op::ClickDescribed, context.recordedClick);
        return;
    }
    for (int index : form.elements) {
        if (document.elements.at(index).type.toLower() == u"submit") {
            addEdit(context, document, index, Edit::Op::Click);
            context.destination = destinationOf(form, index);
            return;
        }
    }
    if (clickImageInput(document, context.fields.names(), context))
        return;
    if (const int field = implicitSubmissionField(document, form); field >= 0) {
        addEdit(context, document, field, Edit::Op::Submit);
        return;
    }
    if (context.showStatus && !context.checkOnly)
        context.showStatus(autoClickFailedText());
}

// Kinds that a page always sends and the walk always writes: the record knows every one it was
// sent with. Check boxes, radio buttons and multiple lists send nothing when nothing is chosen.
bool isAlwaysSent(const QString &kind)
{
    return kind == u"text" || kind == u"textarea" || kind == u"password" || kind == u"select-one";
}

// The decoded names of those fields, once each, letter case aside.
QStringList namesOf(const FieldList &fields, const QList<int> &indexes)
{
    QStringList names;
    QSet<QString> seen;
    for (int i : indexes) {
        const QString name = decodeUrlText(fields.names().at(i));
        if (!name.isEmpty() && !seen.contains(name.toLower())) {
            seen.insert(name.toLower());
            names.append(name);
        }
    }
    return names;
}

// Of the fields that found no control, those the user gave. A hidden field or a button is the
// page's own, and sites rotate their names: its loss is told in the log only. A field the record
// says nothing of (a record made before it kept descriptions, a page script's addition) counts
// when it holds a value.
QStringList missingGivenFields(const WalkContext &context)
{
    QList<int> given;
    for (int field : context.unpairedFields) {
        const FieldDescription description = context.descriptions.value(field);
        const bool known = description.kind != FieldDescription::Kind::Unknown;
        if (known ? description.isGiven() : !context.fields.values().at(field).isEmpty())
            given.append(field);
        else if (known)
            qCDebug(lcPlayer) << "not on the page, and no reason to stop: the recorded hidden field or button"
                              << decodeUrlText(context.fields.names().at(field));
    }
    return namesOf(context.fields, given);
}

// Turns the edits of a write into how the form fits the record, and drops them.
void describeFit(const dom::Document &document, const dom::Form &form, const RenamedFields &renamed, WalkContext &context)
{
    FormFit &fit = context.fit;
    fit = FormFit();
    fit.framePath = document.framePath;
    fit.form = context.form;
    for (const dom::Edit &edit : std::as_const(context.edits)) {
        if (edit.sends()) {
            fit.clicks = true;
            fit.clickTarget = edit.element;
        }
    }
    // The page's scripts see the fill happen as it would, but get no text of the record.
    context.edits.removeIf([](const dom::Edit &edit) { return edit.sends(); });
    for (dom::Edit &edit : context.edits) {
        if (edit.op == Edit::Op::Value)
            edit.value.clear();
    }
    fit.renamed = context.renamed;
    fit.found = context.pageDescriptions;
    fit.missingFields = namesOf(context.fields, context.unpairedFields);
    for (int index : form.elements) {
        const dom::Element &element = document.elements.at(index);
        const QString sent = renamed.nameOf(index, element);
        bool known = false;
        context.fields.getFieldValue(sent, known);
        if (!known && !element.name.isEmpty() && isAlwaysSent(element.type.toLower())
            && !fit.newFields.contains(element.name))
            fit.newFields.append(element.name);
    }
}

// A list's option is the one selected, or in a fill, the one whose text is the value written.
FieldDescription describeControl(const dom::Element &element, FieldDescription::Kind kind, int place, bool write,
                                 const QString &value)
{
    FieldDescription description{kind};
    description.id = element.id;
    description.label = element.label;
    description.ariaLabel = element.ariaLabel;
    description.placeholder = element.placeholder;
    description.autocomplete = element.autocomplete;
    description.place = place;
    if (kind == FieldDescription::Kind::List) {
        for (const dom::Option &option : element.options) {
            if (write ? option.text == value : option.selected) {
                description.optionValue = option.value;
                break;
            }
        }
    }
    return description;
}

// What each field of the post data came from: the n-th field of a name is the n-th entry that the
// form's controls of that name send, in form order, as the fill pairs them; of buttons, which send
// only when they sent the form, the one of the field's value. A field that no control sends (a
// page script's addition) stays unknown. A fill describes the form before its writes: each box
// and option may send, and the box of the field's value is the one.
QList<FieldDescription> describeFields(const dom::Document &document, const dom::Form &form, const FieldList &fields,
                                       const RenamedFields &renamed, bool write)
{
    QHash<QString, QList<int>> sendersOfName;
    QHash<int, int> placeOf;
    QHash<FieldDescription::Kind, int> controlsOfKind;
    for (int index : form.elements) {
        const dom::Element &element = document.elements.at(index);
        const QString kind = element.type.toLower();
        placeOf.insert(index, controlsOfKind[fieldKindOf(kind)]++);
        if (sendsNothing(element) || (isBox(kind) && !element.checked && !write))
            continue;
        const QString name = renamed.nameOf(index, element);
        if (kind == u"select-multiple") {
            for (const dom::Option &option : element.options) {
                if (option.selected || write)
                    sendersOfName[name].append(index);
            }
            continue;
        }
        for (const QString &sent : sentNames(element, name))
            sendersOfName[sent].append(index);
    }
    QList<FieldDescription> descriptions;
    descriptions.reserve(fields.count());
    QHash<QString, int> seen;
    for (int i = 0; i < fields.count(); ++i) {
        const QString name = decodeUrlText(fields.names().at(i)).toLower();
        const QList<int> senders = sendersOfName.value(name);
        const int occurrence = seen[name]++;
        int sender = occurrence < senders.size() ? senders.at(occurrence) : -1;
        const QString value = decodeUrlText(fields.values().at(i));
        for (int index : senders) {
            const QString kind = document.elements.at(index).type.toLower();
            if ((isButton(kind) || (write && isBox(kind))) && document.elements.at(index).value == value) {
                sender = index;
                break;
            }
        }
        if (sender < 0) {
            descriptions.append(FieldDescription());
            continue;
        }
        const dom::Element &element = document.elements.at(sender);
        const FieldDescription::Kind kind = fieldKindOf(element.type.toLower());
        descriptions.append(describeControl(element, kind, placeOf.value(sender), write, value));
    }
    return descriptions;
}

}  // namespace

bool walkForms(WalkMode mode, const dom::Document &document, QString &address, QString &postData, WalkContext &context)
{
    context.fields.splitPostData(postData);
    const bool write = mode == WalkMode::Write;
    RecordedValues recorded(context.fields);

    const dom::Form *match = nullptr;
    RenamedFields renamed;
    int submitter = -1;
    if (!write && document.submittedForm >= 0 && document.submittedForm < document.forms.size()) {
        // The agent saw which form was sent.
        match = &document.forms.at(document.submittedForm);
    } else {
        // Of the forms sent to the address, by their action or (today's forms often name no page
        // in their tag: no action, "#", a button's own action) by where the engine sends them,
        // the one that holds the record best; where two hold it alike, one matched by its action,
        // then the earlier.
        std::optional<FormTagIndex> tags;
        FormScore best;
        bool bestByAction = false;
        for (const dom::Form &form : document.forms) {
            const bool byAction = isSameAddress(address, formAction(form, tags, document.forms));
            const int target = byAction ? -1 : matchingTarget(form, address);
            if (!byAction && target < 0)
                continue;
            RenamedFields found =
                write ? findRenamedFields(document, form, context.fields, context.descriptions) : RenamedFields();
            const std::optional<FormScore> score = scoreForm(document, form, recorded, found);
            if (!score)
                continue;
            if (match
                && std::tuple(score->names, score->agreeingHidden, byAction)
                       <= std::tuple(best.names, best.agreeingHidden, bestByAction))
                continue;
            match = &form;
            renamed = std::move(found);
            submitter = byAction ? -1 : form.targets.at(target).submitter;
            best = *score;
            bestByAction = byAction;
        }
    }
    if (!match)
        return false;
    FieldPairing pairing(context.fields);
    handleForm(document, *match, write, recorded, renamed, pairing, context);

    if (write) {
        context.form = int(match - document.forms.constData());
        context.renamed = renamed.renamed;
        if (!renamed.isEmpty() || context.descriptions.isEmpty())
            context.pageDescriptions = describeFields(document, *match, context.fields, renamed, true);
        context.destination = anyDestination(*match, submitter, address);
        context.unpairedFields = pairing.unpaired();
        context.missingGiven = missingGivenFields(context);
        const bool fits = context.missingGiven.isEmpty() || context.sendAnyway;
        if ((context.autoClick && fits) || context.checkOnly)
            clickSubmit(document, *match, submitter, context);
        if (context.checkOnly)
            describeFit(document, *match, renamed, context);
        return true;
    }
    postData = joinPostData(context.fields.names(), context.fields.values());
    context.descriptions = describeFields(document, *match, context.fields, renamed, false);
    return true;
}

bool walkFrames(const dom::Window &window, WalkMode mode, QString &address, QString &postData, WalkContext &context)
{
    if (!window.document)
        return false;
    const dom::Document &document = *window.document;
    // A recorded submission's document knows which of its forms was sent.
    if (document.frames.isEmpty() || (mode == WalkMode::Read && document.submittedForm >= 0))
        return walkForms(mode, document, address, postData, context);
    for (const dom::Window &frame : document.frames) {
        if (frame.document && walkForms(mode, *frame.document, address, postData, context))
            return true;
    }
    return walkForms(mode, document, address, postData, context);
}
