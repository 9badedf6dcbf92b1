#include "playback/FormWalker.h"

#include "playback/AutoClick.h"
#include "playback/FormTags.h"
#include "records/AddressHelpers.h"

#include <optional>

namespace {

using dom::Edit;

const QString kShadowedAction = QStringLiteral("[object]");

void addEdit(WalkContext &context, const dom::Document &document, int element, Edit::Op op, const QString &value = {},
             int option = -1)
{
    context.edits.append(Edit{document.framePath, element, op, value, option});
}

// Writes the recorded value into one element; nothing is ever unchecked or deselected.
void writeElement(const dom::Document &document, int index, const QString &kind, const QString &name,
                  const QString &value, WalkContext &context)
{
    const dom::Element &element = document.elements.at(index);
    if (kind == u"select-one") {
        for (int i = 0; i < element.options.size(); ++i) {
            if (element.options.at(i).text == value) {
                addEdit(context, document, index, Edit::Op::Select, {}, i);
                break;
            }
        }
    } else if (kind == u"text" || kind == u"textarea" || kind == u"password") {
        addEdit(context, document, index, Edit::Op::Value, value);
    } else if (kind == u"radio" || kind == u"checkbox") {
        if (element.value == value)
            addEdit(context, document, index, Edit::Op::Check);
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

// Reads one element back into the field list where it differs from what was recorded.
void readElement(const dom::Element &element, const QString &kind, const QString &name, const QString &value,
                 FieldList &fields)
{
    if (kind == u"select-one") {
        for (const dom::Option &option : element.options) {
            if (option.selected) {
                if (option.text != value)
                    fields.setFieldValue(name, option.text, 0);
                break;
            }
        }
    } else if (kind == u"text" || kind == u"textarea" || kind == u"password") {
        if (element.value != value)
            fields.setFieldValue(name, element.value, 0);
    } else if (kind == u"radio") {
        if (element.checked && element.value != value)
            fields.setFieldValue(name, element.value, 0);
    } else if (kind == u"checkbox") {
        if (element.checked && element.value.toLower() != value)
            fields.setFieldValue(name, element.value, 0);
    } else if (kind == u"select-multiple") {
        int count = 0;
        for (const dom::Option &option : element.options) {
            if (option.selected)
                fields.setFieldValue(name, option.value, ++count);
        }
    }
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

// Handles every element of the form; false (and nothing handled) when its first element is not
// among the recorded fields, so the form is not the one recorded.
bool handleForm(const dom::Document &document, const dom::Form &form, bool write, WalkContext &context)
{
    for (int i = 0; i < form.elements.size(); ++i) {
        const int index = form.elements.at(i);
        const dom::Element &element = document.elements.at(index);
        const QString kind = element.type.toLower();
        const QString name = element.name.toLower();
        bool found = false;
        const QString value = context.fields.getFieldValue(name, found);
        if (i == 0 && !found)
            return false;
        if (write)
            writeElement(document, index, kind, name, value, context);
        else
            readElement(element, kind, name, value, context.fields);
    }
    return true;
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
    if (context.showStatus)
        context.showStatus(kAutoClickFailedText);
}

} // namespace

bool walkForms(const QString &mode, const dom::Document &document, QString &address, QString &postData,
               WalkContext &context)
{
    if (!context.fields.splitPostData(postData) && context.showStatus)
        context.showStatus(kFieldLimitWarning);
    const bool write = mode == kWriteMode;

    const dom::Form *match = nullptr;
    int submitter = -1;
    std::optional<FormTagIndex> tags;
    for (const dom::Form &form : document.forms) {
        if (!isSameAddress(address, formAction(form, tags, document.forms)))
            continue;
        if (handleForm(document, form, write, context)) {
            match = &form;
            break;
        }
    }
    // Today's forms often name no page in their tag (no action, "#", a button's own action):
    // where no action matches, the address the form is really sent to decides.
    for (qsizetype i = 0; !match && i < document.forms.size(); ++i) {
        const dom::Form &form = document.forms.at(i);
        const int target = matchingTarget(form, address);
        if (target >= 0 && handleForm(document, form, write, context)) {
            match = &form;
            submitter = form.targets.at(target).submitter;
        }
    }
    if (!match)
        return false;

    if (write) {
        // Before any click, so that the submission it starts is not recorded.
        context.recordingArmed = false;
        context.destination = destinationOf(*match, submitter);
        if (context.autoClick)
            clickSubmit(document, *match, submitter, context);
        return true;
    }
    postData = joinPostData(context.fields.names(), context.fields.values());
    return true;
}

bool walkFrames(const dom::Window &window, const QString &mode, QString &address, QString &postData,
                WalkContext &context)
{
    if (!window.document)
        return false;
    const dom::Document &document = *window.document;
    if (document.frames.isEmpty())
        return walkForms(mode, document, address, postData, context);
    for (const dom::Window &frame : document.frames) {
        if (frame.document && walkForms(mode, *frame.document, address, postData, context))
            return true;
    }
    return walkForms(mode, document, address, postData, context);
}
