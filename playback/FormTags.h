#pragma once

#include <QString>

// Reading form start tags out of a page's HTML text. Searches ignore letter case.

enum class FormTagSearch { Found, None, Unclosed };

// Looks for the first "<form " at or after `from`. Found: `tag` is the text from "<form " through
// the first ">" after it and `next` the position just after that ">". Unclosed: a "<form " has no
// ">" after it, which callers treat as a failed read of the page.
FormTagSearch findFormTag(const QString &html, qsizetype from, QString &tag, qsizetype &next);

// The value of the tag's action attribute, empty when it has none. A value in double or single
// quotes is read whole without its quotes (the engine quotes every attribute value); an unquoted
// one runs up to the first space, else up to ">".
QString getActionFromTag(const QString &tag);

// The action of the form whose start tag carries the id (the first form tag when the id is
// empty); empty when no tag has it. Sets *unclosedTag when a "<form " has no ">" after it.
QString getActionById(const QString &html, const QString &id, bool *unclosedTag = nullptr);
